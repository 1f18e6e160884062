#include "encode/ChannelBudget.h"

#include "records/config/Results.h"

#include <limits>

using namespace records;

namespace ostrel {
namespace {

constexpr std::int64_t kNoPower = -1;
constexpr std::uint64_t kNoBudget = std::numeric_limits<std::uint64_t>::max();

// A group of pictures costs as much as its frames, with the key frame counting ten times. The bounds lie far beyond
// any real setting and only keep a device's nonsense from overflowing.
std::int64_t groupCost(int gop, int fps)
{
    return std::int64_t(std::clamp(gop, 0, 1000)) * std::clamp(fps, 0, 1000) + 9;
}

template <std::size_t N>
std::uint32_t entryOrZero(const std::uint32_t (&entries)[N], int index)
{
    return isIndexOf(index, entries) ? entries[index] : 0;
}

std::uint32_t orElse(std::uint32_t mask, std::uint32_t fallback)
{
    return mask != 0 ? mask : fallback;
}

} // namespace

ChannelBudget::ChannelBudget(ENCODE_CONFIG_INFO& info, const EncodeSlot& slot, const EncoderTraits& traits)
    : m_info(info)
    , m_ability(info.encodeAbility)
    , m_slot(slot)
    , m_traits(traits)
    , m_budget(info, slot, kDeviceEncoderRules)
    , m_fullFps(m_budget.fullFps())
{
}

SDK_MEDIA_FORMAT& ChannelBudget::format(EncodeStream stream) const
{
    return formatOf(m_slot.settings(), stream);
}

RateTable ChannelBudget::tableFor(bool h265) const
{
    if (m_traits.lowBitrate)
        return RateTable::LowBitrate;
    if (m_traits.fisheyeBitrate)
        return RateTable::Fisheye;
    return h265 ? RateTable::H265 : RateTable::H264;
}

int ChannelBudget::scaledToFrameRate(std::int64_t fullRate, int gop, int fps) const
{
    const std::int64_t rate = fullRate * groupCost(gop, fps) / groupCost(gop, m_fullFps);
    return static_cast<int>(std::clamp<std::int64_t>(rate, 0, std::numeric_limits<int>::max()));
}

bool ChannelBudget::takeTableBitRate(EncodeStream stream, bool h265)
{
    if (stream == ENCODE_SNAPSHOT)
        return true;
    SDK_VIDEO_FORMAT& video = format(stream).Video;
    const std::optional<int> fullRate = tableBitRate(tableFor(h265), video.Resolution, video.Quality);
    if (fullRate)
        video.BitRate = scaledToFrameRate(*fullRate, video.GOP, video.FPS);
    return fullRate.has_value();
}

bool ChannelBudget::followFrameRate(EncodeStream stream, const SDK_VIDEO_FORMAT& previous)
{
    SDK_VIDEO_FORMAT& video = format(stream).Video;
    if (stream == ENCODE_SNAPSHOT || video.BitRateControl == BITRATE_VBR)
        return takeTableBitRate(stream, video.Compression == COMPRESSION_H265);
    const std::int64_t fullRate = video.BitRate * groupCost(video.GOP, m_fullFps) / groupCost(video.GOP, previous.FPS);
    video.BitRate = scaledToFrameRate(fullRate, video.GOP, video.FPS);
    return true;
}

void ChannelBudget::shareWithLocalChannels(EncodeStream stream)
{
    if (m_ability.PowerShareMode == 0 || m_slot.isDigital() || stream == ENCODE_SNAPSHOT)
        return;
    const SDK_VIDEO_FORMAT chosen = format(stream).Video;
    for (int channel = 0; channel < m_traits.localCount; ++channel) {
        SDK_VIDEO_FORMAT& video = formatOf(m_slot.all->channels[channel], stream).Video;
        video.Resolution = chosen.Resolution;
        video.FPS = chosen.FPS;
    }
}

ChannelBudget::Power ChannelBudget::GetUsedEnable(const SDK_MEDIA_FORMAT& media) const
{
    return m_budget.usedBy(media);
}

ChannelBudget::Power ChannelBudget::usedByLocalChannels(EncodeStream stream) const
{
    if (stream == ENCODE_EXTRA && !m_traits.doubleStream)
        return 0;
    Power used = 0;
    for (int channel = 0; channel < m_traits.localCount; ++channel)
        used += GetUsedEnable(formatOf(m_slot.all->channels[channel], stream));
    return used;
}

// The other channels of a digital channel's device count only with the main streams that it encodes.
ChannelBudget::Power ChannelBudget::GetFreeDspPower() const
{
    const int index = m_slot.digitalIndex;
    if (!m_slot.isDigital())
        return m_budget.leftBy(m_traits.localCount, [](int) { return true; });
    return m_budget.leftBy(m_info.remoteAbility[index].channelCount, [this, index](int other) {
        return m_info.remoteSimpleEncode[index].channels[other].main.VideoEnable != 0;
    });
}

ChannelBudget::Power ChannelBudget::GetRealFreeDspPower() const
{
    return m_budget.cappedToChannel(GetFreeDspPower());
}

// What is left for one stream beside the channel's other one.
ChannelBudget::Power ChannelBudget::powerFor(EncodeStream stream, Power free) const
{
    const EncodeStream other = stream == ENCODE_MAIN ? ENCODE_EXTRA : ENCODE_MAIN;
    if (other == ENCODE_MAIN || m_traits.doubleStream)
        free -= GetUsedEnable(format(other));
    if (m_ability.PowerShareMode != 1 || m_traits.localCount <= 0)
        return free;
    const auto shared = static_cast<std::uint64_t>(m_ability.MaxEncodePower - usedByLocalChannels(other));
    return EncoderBudget::capped(free, shared / m_traits.localCount);
}

// A digital channel is encoded elsewhere, so the local channels take nothing from its budget.
ChannelBudget::Rate ChannelBudget::GetFreeBitratePower() const
{
    std::int64_t free = m_ability.MaxBitrate;
    for (int other = 0; other < m_traits.localCount && !m_slot.isDigital(); ++other) {
        const SDK_MEDIA_FORMAT& main = m_slot.all->channels[other].MainFormat[0];
        if (other != m_slot.entry && main.VideoEnable)
            free -= main.Video.BitRate;
    }
    return static_cast<Rate>(free);
}

std::uint32_t ChannelBudget::offeredSizes(EncodeStream stream) const
{
    if (stream == ENCODE_EXTRA)
        return m_budget.extraSizes(0);
    const std::uint32_t own = stream == ENCODE_MAIN ? m_ability.ImageSizePerChannel[0]
                                                    : m_ability.EncodeInfo[kSnapshotAbility].ResolutionMask;
    return orElse(own, m_ability.EncodeInfo[ENCODE_MAIN].ResolutionMask);
}

void ChannelBudget::clampResolution(EncodeStream stream, std::uint32_t mask)
{
    const int largest = m_budget.largestOf(mask);
    std::int32_t& resolution = format(stream).Video.Resolution;
    if (largest >= 0 && pixels(resolution) > pixels(largest))
        resolution = largest;
}

void ChannelBudget::AddResolution(std::int32_t (&offered)[kResolutionCount], int largest, std::uint32_t mask) const
{
    for (int resolution = 0; resolution < kResolutionCount; ++resolution) {
        if ((mask & resolutionMask(resolution)) && (largest == -1 || pixels(resolution) <= pixels(largest)))
            offered[resolution] = 1;
    }
}

int ChannelBudget::UpdateStreamValue(EncodeStream stream, int* list)
{
    const bool isMain = stream == ENCODE_MAIN;
    const bool encoded = isMain || (stream == ENCODE_EXTRA && m_info.supportDoubleStream);
    if (encoded) {
        clampResolution(ENCODE_MAIN, entryOrZero(m_ability.ImageSizePerChannel, m_slot.entry));
        if (!isMain)
            clampResolution(ENCODE_EXTRA, m_budget.extraSizesOfDevice(m_slot.entry));
    }

    Limit limit{RESOLUTION_D1, m_fullFps};
    if (stream != ENCODE_SNAPSHOT) {
        const SDK_VIDEO_FORMAT& video = format(stream).Video;
        const Power power = powerFor(stream, encoded ? GetRealFreeDspPower() : kNoPower);
        limit = m_budget.limitAt({video.Resolution, video.FPS}, power);
        (isMain ? m_info.mainMaxFps : m_info.extraMaxFps) = limit.fps;
    }
    AddResolution(isMain ? m_info.mainResolutionEnable : m_info.extraResolutionEnable, limit.resolution,
                  offeredSizes(stream));
    return updateBitRate(stream, isMain ? GetFreeBitratePower() : kNoBudget, list);
}

int ChannelBudget::updateBitRate(EncodeStream stream, Rate budget, int* list)
{
    const SDK_VIDEO_FORMAT video = format(stream).Video;
    if (!isIndexOf(video.Resolution, kResolutionSizes))
        return 0;

    const RateTable table = tableFor(stream != ENCODE_SNAPSHOT && video.Compression == COMPRESSION_H265);
    const auto rateOf = [&](int quality) {
        const int fullRate = tableBitRate(table, video.Resolution, quality).value_or(0);
        return static_cast<Rate>(scaledToFrameRate(fullRate, video.GOP, std::min(video.FPS, m_fullFps)));
    };
    for (int quality = 1; list && quality <= kQualityCount; ++quality) {
        if (rateOf(quality) <= budget)
            list[quality - 1] = static_cast<int>(rateOf(quality));
    }

    if (video.BitRateControl == BITRATE_CBR)
        return static_cast<int>(std::min(static_cast<Rate>(video.BitRate), budget));
    if (video.Quality < 1 || video.Quality > kQualityCount)
        return ConfigResult::Invalid;
    const int rate = static_cast<int>(std::min(rateOf(video.Quality), budget));
    format(stream == ENCODE_MAIN ? ENCODE_MAIN : ENCODE_EXTRA).Video.BitRate = rate;
    return rate;
}

} // namespace ostrel
