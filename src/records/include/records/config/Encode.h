// How a device encodes its channels, and what its encoder is able to do.
#pragma once

#include "records/config/Channels.h"
#include "records/config/General.h"
#include "records/config/Resolutions.h"

constexpr int kCompressionCount = 9;
enum CompressionIndex { COMPRESSION_H264 = 7, COMPRESSION_H265 = 8 };
enum BitRateMode { BITRATE_CBR = 0, BITRATE_VBR = 1 };
enum EncodeStream { ENCODE_MAIN = 0, ENCODE_EXTRA = 1, ENCODE_SNAPSHOT = 2 };

// A bit-rate list has kBitRateListSize ints. The first receive the rates of the qualities; a non-zero element
// kBitRateListKeepCurrent asks to keep the record's bit rate instead of taking the quality's.
constexpr int kQualityCount = 6;
constexpr int kBitRateListSize = 32;
constexpr int kBitRateListKeepCurrent = 7;

struct SDK_VIDEO_FORMAT {
    std::int32_t Compression;
    std::int32_t Resolution;
    std::int32_t BitRateControl; // BitRateMode
    std::int32_t Quality;        // 1 to 6
    std::int32_t FPS;
    std::int32_t BitRate; // kbit/s
    std::int32_t GOP;     // seconds between key frames
};
CONFIG_RECORD_SIZE(SDK_VIDEO_FORMAT, 28);
using tagHalden_VIDEO_FORMAT = SDK_VIDEO_FORMAT;

struct SDK_MEDIA_FORMAT {
    SDK_VIDEO_FORMAT Video;
    std::uint8_t audio[12];
    ConfigFlag VideoEnable;
    ConfigFlag AudioEnable;
    std::uint8_t reserved[2];
};
CONFIG_RECORD_SIZE(SDK_MEDIA_FORMAT, 44);

// Only element 0 of the main and extra formats carries settings.
struct SDK_CONFIG_ENCODE {
    SDK_MEDIA_FORMAT MainFormat[3];
    SDK_MEDIA_FORMAT ExtraFormat[3];
    SDK_MEDIA_FORMAT SnapFormat[3];
};

struct SDK_EncodeConfigAll {
    SDK_CONFIG_ENCODE channels[kConfigChannels];
};
CONFIG_RECORD_SIZE(SDK_EncodeConfigAll, 25344);

struct SIMPLE_ENCODE {
    SDK_MEDIA_FORMAT main;
    SDK_MEDIA_FORMAT extra;
};

struct SIMPLE_ENCODE_ALL {
    SIMPLE_ENCODE channels[kConfigChannels];
};
CONFIG_RECORD_SIZE(SIMPLE_ENCODE_ALL, 5632);

struct ENCODE_STREAM_ABILITY {
    std::uint32_t CompressionMask;
    std::uint32_t ResolutionMask;
    std::uint8_t reserved[8];
};

constexpr int kAbilityChannels = 32;
constexpr int kSnapshotAbility = 5; // its entry of EncodeInfo; the main and extra streams have 0 and 1

struct CONFIG_EncodeAbility {
    std::uint32_t MaxEncodePower; // pixels per second
    std::int32_t PowerShareMode;  // not 0: all local channels share resolution and rate; 1: and the power equally
    std::uint32_t ChannelMaxPower[kAbilityChannels]; // 0 is no cap
    std::uint8_t reserved1[128];
    std::uint32_t ImageSizePerChannel[kAbilityChannels];
    std::uint8_t reserved2[384];
    std::uint32_t RemoteCompressionMask; // only in the ability of a digital channel's source
    std::uint8_t reserved3[772];
    ENCODE_STREAM_ABILITY EncodeInfo[6];
    std::uint8_t reserved4[56];
    std::uint32_t MaxBitrate;                                         // kbit/s
    std::uint32_t ExtraImageSize[kAbilityChannels][kResolutionCount]; // by channel and main resolution
    std::uint8_t reserved5[4096];
};
CONFIG_RECORD_SIZE(CONFIG_EncodeAbility, 9900);
CONFIG_FIELD_AT(CONFIG_EncodeAbility, ImageSizePerChannel, 264);
CONFIG_FIELD_AT(CONFIG_EncodeAbility, EncodeInfo, 1552);
CONFIG_FIELD_AT(CONFIG_EncodeAbility, MaxBitrate, 1704);

// The ability of the device behind a digital channel.
struct REMOTE_ENCODE_ABILITY {
    ConfigFlag valid;
    std::uint8_t reserved1[3];
    std::int32_t channelCount;
    std::int32_t reserved2;
    std::int32_t videoStandard;
    CONFIG_EncodeAbility ability;
    std::uint8_t reserved3[16];
};
CONFIG_RECORD_SIZE(REMOTE_ENCODE_ABILITY, 9932);
CONFIG_FIELD_AT(REMOTE_ENCODE_ABILITY, ability.RemoteCompressionMask, 792);

struct STATIC_ENCODER_PARAM {
    std::int32_t profile; // counts from 1
    std::int32_t level;
    std::uint8_t reserved[16];
};

struct PROFILE_SELECT {
    std::int32_t position; // among the profiles of profileMask
    std::uint8_t reserved[16];
};

struct ENCODE_CONFIG_INFO {
    ConfigFlag supportDigitEncode;
    ConfigFlag supportSnapConfig;
    ConfigFlag supportSimpleEncodeConfig;
    ConfigFlag supportWaterMark;
    ConfigFlag supportCombDecoderConfig;
    ConfigFlag supportCombDecoderSet;
    ConfigFlag supportStaticEncoderParam;
    ConfigFlag supportDoubleStream;
    ConfigFlag supportLowBitrate;
    ConfigFlag supportFisheyeBitrate;
    ConfigFlag streamIsH265[3]; // by EncodeStream; the caller sets it before asking for bit rates
    ConfigFlag supportSmartH264;
    std::uint8_t reserved[2];
    std::int32_t analogCount; // -1 in a save sends channel 0's settings to every channel
    std::int32_t digitalCount;
    std::int32_t audioInCount;
    std::int32_t mainMaxFps;
    std::int32_t extraMaxFps;
    std::uint8_t digitEncodeInfo[128];
    SDK_NetDecorderChnStatusAll channelStatus;
    tagHalden_NetDecorderConfigAll_V3 digitalChannels;
    CONFIG_EncodeAbility encodeAbility;                   // of the device that encodes the channel read
    REMOTE_ENCODE_ABILITY remoteAbility[kConfigChannels]; // these three by digital index
    SIMPLE_ENCODE_ALL remoteSimpleEncode[kConfigChannels];
    SDK_EncodeConfigAll remoteEncode[kConfigChannels];
    SDK_EncodeConfigAll encodeAll;
    GENERAL_BLOCK generalInfo; // its videoStandard is that of the channel read
    SIMPLE_ENCODE_ALL simpleEncode;
    SDK_CONFIG_ENCODE combineEncode[2];
    std::uint8_t combineEncodeMode[8];
    std::uint8_t waterMark[1600];
    ConfigFlag ahdChannels[128];
    STATIC_ENCODER_PARAM staticEncoderParam[kConfigChannels];
    std::int32_t profileMask; // bit 0 baseline, 1 main, 2 high
    PROFILE_SELECT profileSelect;
    ConfigFlag smartH264[kConfigChannels];
    std::int32_t mainResolutionEnable[kResolutionCount];
    std::int32_t extraResolutionEnable[kResolutionCount];
    std::int32_t mainCompressionEnable[kCompressionCount];
    std::int32_t extraCompressionEnable[kCompressionCount];
};
CONFIG_RECORD_SIZE(ENCODE_CONFIG_INFO, 3916304);
CONFIG_FIELD_AT(ENCODE_CONFIG_INFO, channelStatus, 164);
CONFIG_FIELD_AT(ENCODE_CONFIG_INFO, encodeAbility, 1252644);
CONFIG_FIELD_AT(ENCODE_CONFIG_INFO, encodeAll, 3880656);
CONFIG_FIELD_AT(ENCODE_CONFIG_INFO, generalInfo.videoStandard, 3906116);
CONFIG_FIELD_AT(ENCODE_CONFIG_INFO, staticEncoderParam, 3914352);
CONFIG_FIELD_AT(ENCODE_CONFIG_INFO, mainResolutionEnable, 3915976);

namespace records {

// Where the settings of one channel lie. Whoever reads, edits or saves them goes through this.
struct EncodeSlot {
    SDK_EncodeConfigAll* all = nullptr; // of the device that encodes the channel
    int entry = 0;                      // the channel's number on that device
    int digitalIndex = -1;              // -1 for a local channel

    explicit operator bool() const { return all != nullptr; }
    bool isDigital() const { return digitalIndex >= 0; }
    SDK_CONFIG_ENCODE& settings() const { return all->channels[entry]; }
};

// False for a channel that the record has no place for.
inline EncodeSlot encodeSlot(ENCODE_CONFIG_INFO& info, int channel, int localCount)
{
    localCount = std::max(localCount, 0);
    if (channel < localCount)
        return isIndexOf(channel, info.encodeAll.channels) ? EncodeSlot{&info.encodeAll, channel} : EncodeSlot{};

    const int index = channel - localCount;
    if (!isIndexOf(index, info.remoteEncode))
        return {};
    const tagHalden_NetDecorderConfigV3* source = currentSource(info.digitalChannels.channels[index]);
    const int entry = source ? source->RemoteChannel : 0;
    SDK_EncodeConfigAll& all = info.remoteEncode[index];
    return isIndexOf(entry, all.channels) ? EncodeSlot{&all, entry, index} : EncodeSlot{};
}

inline EncodeSlot encodeSlot(ENCODE_CONFIG_INFO& info, int channel)
{
    return encodeSlot(info, channel, info.analogCount);
}

// The snapshot stream has no settings of its own and goes by the main stream's.
inline SDK_MEDIA_FORMAT& formatOf(SDK_CONFIG_ENCODE& settings, EncodeStream stream)
{
    return stream == ENCODE_EXTRA ? settings.ExtraFormat[0] : settings.MainFormat[0];
}

inline SIMPLE_ENCODE simpleView(const SDK_CONFIG_ENCODE& settings)
{
    return {settings.MainFormat[0], settings.ExtraFormat[0]};
}

inline void applySimple(const SIMPLE_ENCODE& simple, SDK_CONFIG_ENCODE& settings)
{
    settings.MainFormat[0] = simple.main;
    settings.ExtraFormat[0] = simple.extra;
}

} // namespace records
