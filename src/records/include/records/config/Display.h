// What a device draws over its pictures and on its own screen.
#pragma once

#include "records/config/Channels.h"
#include "records/config/General.h"

// Overlay coordinates run from 0 to this in both directions, whatever the resolution.
constexpr int kOverlayExtent = 8192;

struct OVERLAY_AREA {
    std::uint8_t reserved1[8];
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
    std::uint8_t reserved2;
    ConfigFlag enable;
    std::uint8_t reserved3[2];
};

struct CHANNEL_OVERLAY {
    OVERLAY_AREA masks[4];
    std::uint8_t reserved[112];
    OVERLAY_AREA channelTitle;
    OVERLAY_AREA timeTitle;
    char titleText[80];
};
CONFIG_RECORD_SIZE(CHANNEL_OVERLAY, 360);
CONFIG_FIELD_AT(CHANNEL_OVERLAY, timeTitle, 252);

struct DISPLAY_SETTINGS {
    std::int32_t transparency;
    std::uint8_t reserved1[2];
    ConfigFlag alarmStatus;
    ConfigFlag recordStatus;
    std::uint8_t reserved2[6];
    ConfigFlag antiShake;
    std::uint8_t reserved3;
};
CONFIG_RECORD_SIZE(DISPLAY_SETTINGS, 16);

// The channel title as rows of dots from the top, the leftmost dot in the most significant bit.
struct TITLE_DOTS {
    std::int32_t width;
    std::int32_t height;
    std::uint8_t dots[36864];
};

struct OUTPUT_MODE_CONFIG_INFO {
    ConfigFlag supportCar;
    ConfigFlag supportOSDInfo;
    ConfigFlag supportHDDRecord;
    ConfigFlag supportModifyDigChannelName;
    ConfigFlag supportCarPlateSet;
    ConfigFlag localBlocksRead;
    ConfigFlag isIPC;
    std::uint8_t reserved;
    std::int32_t analogCount;
    std::int32_t digitalCount;
    CHANNEL_OVERLAY channelOverlays[kConfigChannels];
    SDK_ChannelNameConfigAll channelNames;
    DISPLAY_SETTINGS displaySettings;
    std::uint8_t block128[324];
    std::uint8_t block127[8];
    std::uint8_t carInfo[24];
    std::uint8_t osdInfo[50948];
    TITLE_DOTS titleDots;
    tagHalden_NetDecorderConfigAll_V3 digitalChannels;
    SDK_NetDecorderChnStatusAll channelStatus;
    GENERAL_CONFIG_INFO generalConfig; // filled by the client library
    std::uint8_t padding[4];
};
CONFIG_RECORD_SIZE(OUTPUT_MODE_CONFIG_INFO, 1376640);
CONFIG_FIELD_AT(OUTPUT_MODE_CONFIG_INFO, displaySettings, 27152);
CONFIG_FIELD_AT(OUTPUT_MODE_CONFIG_INFO, titleDots, 78472);
CONFIG_FIELD_AT(OUTPUT_MODE_CONFIG_INFO, generalConfig, 1367824);
