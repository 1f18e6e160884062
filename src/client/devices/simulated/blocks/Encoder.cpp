/*
 * Translates between the streams of a device's profile and the encode records that a client reads
 * and writes. factoryFormat() turns a profile stream into the nearest record, which
 * factorySettings() hands out as the starting entry. encoding() goes the other way: it starts from
 * the profile's stream and lays over it what a changed entry says. Both canEncode() overloads test
 * against the same size masks that ability() announces, so a mask changed here changes the offer
 * and the check together.
 */
#include "Encoder.h"

#include "devices/simulated/Unit.h"

namespace halden::sim::encoder {

namespace {

// Both masks hold CIF. nearestResolution() starts from it and would otherwise be able to return a
// size that is not offered.
constexpr std::uint32_t kExtraSizes = resolutionMask(RESOLUTION_QCIF, RESOLUTION_CIF, RESOLUTION_D1);
constexpr std::uint32_t kMainSizes =
    resolutionMask(RESOLUTION_CIF, RESOLUTION_D1, RESOLUTION_960H, RESOLUTION_720P, RESOLUTION_960P, RESOLUTION_1080P);
constexpr std::uint32_t kCompressions = 1U << COMPRESSION_H264 | 1U << COMPRESSION_H265;
constexpr int kFullRate = 25;
constexpr int kMainKilobits = 2048;
constexpr int kExtraKilobits = 512;

std::int64_t pixelsOf(int resolution)
{
    return kResolutionSizes[resolution].pixels(false);
}

// Compares by pixel count, not by shape. The comparison is strict, so of two sizes equally near
// the one found first stays.
int nearestResolution(std::uint32_t offered, std::int64_t pixels)
{
    int nearest = RESOLUTION_CIF;
    for (int resolution = 0; resolution < kResolutionCount; ++resolution) {
        if ((offered & resolutionMask(resolution))
            && std::abs(pixelsOf(resolution) - pixels) < std::abs(pixelsOf(nearest) - pixels))
            nearest = resolution;
    }
    return nearest;
}

SDK_MEDIA_FORMAT factoryFormat(const Profile& profile, StreamKind kind)
{
    const bool isMain = kind == StreamKind::Main;
    const Encoding& stream = isMain ? profile.main : profile.extra;
    // An extra stream counts as no larger than the main one. For the main stream itself the
    // minimum changes nothing.
    const int pixels = std::min(stream.width * stream.height, profile.main.width * profile.main.height);

    SDK_MEDIA_FORMAT format{};
    format.Video.Compression = stream.codec == VideoCodec::H265 ? COMPRESSION_H265 : COMPRESSION_H264;
    format.Video.Resolution = nearestResolution(isMain ? kMainSizes : kExtraSizes, pixels);
    format.Video.BitRateControl = BITRATE_CBR;
    format.Video.Quality = 4;
    format.Video.FPS = std::min(stream.frameRate, kFullRate);
    // A profile rate of 0 leaves the choice to these defaults: 2048 for the main stream, 512 for
    // the extra one.
    format.Video.BitRate = stream.kilobits > 0 ? stream.kilobits : (isMain ? kMainKilobits : kExtraKilobits);
    format.Video.GOP = stream.keySeconds;
    format.VideoEnable = true;
    format.AudioEnable = stream.hasAudio;
    return format;
}

bool canEncode(const SDK_VIDEO_FORMAT& video, std::uint32_t sizes)
{
    // The index check has to come before the mask and any table lookup, because the resolution may
    // come straight from a client's record.
    return (video.Compression == COMPRESSION_H264 || video.Compression == COMPRESSION_H265)
           && records::isIndexOf(video.Resolution, kResolutionSizes) && (sizes & resolutionMask(video.Resolution))
           && video.FPS >= 1 && video.FPS <= 30 && video.GOP >= 1 && video.GOP <= 12 && video.BitRate >= 0;
}

} // namespace

void ability(const Settings& settings, CONFIG_EncodeAbility& ability)
{
    // Room for every channel at its largest; a device of very many runs into the size of the field.
    const std::int64_t perChannel = (pixelsOf(RESOLUTION_1080P) + pixelsOf(RESOLUTION_D1)) * 30;
    // A device without analog channels still announces the power of one.
    const int channels = std::max(settings.analogChannels(), 1);
    ability.MaxEncodePower = std::min<std::int64_t>(perChannel * channels, std::numeric_limits<std::uint32_t>::max());
    ability.MaxBitrate = 10240 * channels;
    ability.RemoteCompressionMask = kCompressions;
    ability.EncodeInfo[ENCODE_MAIN] = ability.EncodeInfo[kSnapshotAbility] = {kCompressions, kMainSizes, {}};
    ability.EncodeInfo[ENCODE_EXTRA] = {kCompressions, kExtraSizes, {}};
    std::fill_n(ability.ImageSizePerChannel, kAbilityChannels, kMainSizes);
    for (auto& byMainSize : ability.ExtraImageSize)
        std::fill_n(byMainSize, kResolutionCount, kExtraSizes);
}

void profiles(const Settings&, std::int32_t& mask)
{
    mask = 0b111;
}

void staticParameters(const Settings& settings, STATIC_ENCODER_PARAM (&parameters)[kConfigChannels])
{
    // Other devices leave the whole table as the caller passed it.
    if (settings.isCamera())
        parameters[0] = {2, 41, {}}; // the main profile
}

void factorySettings(const Settings& settings, int, SDK_CONFIG_ENCODE& entry)
{
    // Only the first format of each array is filled, and snapshots share the main stream's. The
    // channel plays no part: each starts alike.
    entry.MainFormat[0] = entry.SnapFormat[0] = factoryFormat(settings.profile(), StreamKind::Main);
    entry.ExtraFormat[0] = factoryFormat(settings.profile(), StreamKind::Extra);
}

bool canEncode(const SIMPLE_ENCODE& formats)
{
    return canEncode(formats.main.Video, kMainSizes) && canEncode(formats.extra.Video, kExtraSizes);
}

// A value that still is the factory's stands for the site file's, which the records may have no way to say.
Encoding encoding(const Settings& settings, int channel, StreamKind kind)
{
    const Profile& profile = settings.profile();
    const auto* entry = settings.changed<SDK_CONFIG_ENCODE>(DeviceBlock::Encode, channel);
    // An entry with one unusable format is ignored as a whole, and the channel falls back to the
    // profile's streams.
    if (entry && !canEncode(records::simpleView(*entry)))
        entry = nullptr;
    // With the extra stream switched off, whoever asks for it gets the main one. This must come
    // before the lines below, which choose stream, format and factory values by kind.
    if (entry && !entry->ExtraFormat[0].VideoEnable)
        kind = StreamKind::Main;
    Encoding stream = kind == StreamKind::Main ? profile.main : profile.extra;
    if (!entry)
        return stream;

    const SDK_MEDIA_FORMAT& format = kind == StreamKind::Main ? entry->MainFormat[0] : entry->ExtraFormat[0];
    const SDK_VIDEO_FORMAT& video = format.Video;
    const SDK_VIDEO_FORMAT factory = factoryFormat(profile, kind).Video;
    if (video.Resolution != factory.Resolution) {
        // A null block means the factory's video standard, which counts as PAL here.
        const auto* general = settings.changed<GENERAL_BLOCK>(DeviceBlock::General);
        stream.width = kResolutionSizes[video.Resolution].width;
        stream.height =
            kResolutionSizes[video.Resolution].height(general && general->videoStandard != VIDEO_STANDARD_PAL);
    }
    // A profile at 30 frames has a factory record of 25. While the record says 25 the stream keeps
    // its 30; once it says 15 the stream runs at 15.
    if (video.FPS != factory.FPS)
        stream.frameRate = video.FPS;
    // Likewise a profile rate of 0 stays 0 while the record still holds the default of 2048 or
    // 512.
    if (video.BitRate != factory.BitRate)
        stream.kilobits = video.BitRate;
    // Codec, key interval and audio are taken from the entry without such a comparison.
    stream.codec = video.Compression == COMPRESSION_H265 ? VideoCodec::H265 : VideoCodec::H264;
    stream.keySeconds = video.GOP;
    stream.hasAudio = format.AudioEnable;
    return stream.bounded();
}

} // namespace halden::sim::encoder
