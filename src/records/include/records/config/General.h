// A device's identity, clock, formats and language.
#pragma once

#include "records/config/NetServices.h"

constexpr int kDeviceTypeCamera = 2;

struct SDK_DeviceSystemInfo {
    char softVersion[64];
    std::uint8_t reserved1[128];
    DEVICE_TIME buildTime;
    std::uint8_t reserved2[64];
    std::int32_t analogChannelCount;
    std::int32_t reserved3;
    std::int32_t alarmInCount;
    std::int32_t alarmOutCount;
    std::uint8_t reserved4[12];
    std::int32_t audioInCount;
    std::int32_t reserved5;
    std::int32_t digitalChannelCount;
    std::int32_t deviceRunTime; // minutes
    std::int32_t deviceType;
    char upgradeIdentity[64];
    std::uint8_t reserved6[416];
};
CONFIG_RECORD_SIZE(SDK_DeviceSystemInfo, 816);
CONFIG_FIELD_AT(SDK_DeviceSystemInfo, analogChannelCount, 288);
CONFIG_FIELD_AT(SDK_DeviceSystemInfo, audioInCount, 316);
CONFIG_FIELD_AT(SDK_DeviceSystemInfo, upgradeIdentity, 336);

struct tagHalden_DSTPoint {
    std::int32_t Year;
    std::int32_t Month;
    std::int32_t Week; // 0 by date, 1 to 4 the n-th such weekday of the month, 5 the last
    std::int32_t Day;  // of the month, or of the week from Sunday
    std::int32_t Hour;
    std::int32_t Minute;
};

enum VideoStandard { VIDEO_STANDARD_PAL = 0, VIDEO_STANDARD_NTSC = 1 };

struct GENERAL_BLOCK {
    DEVICE_TIME clock;
    std::int32_t reserved1;
    std::int32_t diskFullAction; // 0 stop recording, 1 overwrite
    std::int32_t reserved2[18];
    std::int32_t standbyMinutes;
    std::int32_t videoStandard;
    std::int32_t language;
    std::int32_t dateFormat;    // 0 year-month-day, 1 month-day-year, 2 day-month-year
    std::int32_t dateSeparator; // 0 ".", 1 "-", 2 "/"
    std::int32_t timeFormat;    // 0 24 hours, 1 12 hours
    std::int32_t dstEnable;
    std::int32_t reserved3;
    tagHalden_DSTPoint dstStart;
    tagHalden_DSTPoint dstEnd;
};
CONFIG_RECORD_SIZE(GENERAL_BLOCK, 192);

struct TIME_ZONE_BLOCK {
    std::int32_t timeZoneMinutes; // negative east of UTC
    std::int32_t reserved;
};

using LanguageList = ConfigNameList<128, 64>;
using VideoStandardList = ConfigNameList<3, 64>;

struct GENERAL_CONFIG_INFO {
    ConfigFlag SupportTimeZone;
    ConfigFlag SupportNTP;
    std::uint8_t reserved[2];
    tagHalden_NetNTPConfig NTP;
    TIME_ZONE_BLOCK TimeZone;
    LanguageList Languages;
    VideoStandardList VideoStandards;
    GENERAL_BLOCK General;
};
CONFIG_RECORD_SIZE(GENERAL_CONFIG_INFO, 8812);
CONFIG_FIELD_AT(GENERAL_CONFIG_INFO, General.diskFullAction, 8656);
CONFIG_FIELD_AT(GENERAL_CONFIG_INFO, General.videoStandard, 8736);
CONFIG_FIELD_AT(GENERAL_CONFIG_INFO, General.dstStart, 8764);

struct NAT_STATUS_BLOCK {
    std::int32_t natStatus; // CloudStatus
    char natInfo[256];
};

struct PRODUCT_ID_BLOCK {
    char cloudId[128];
    char cloudIdCheck[128]; // cloudId counts only when this is not empty
};

// The configuration module fills what comes before uuidInfoValid.
struct SYSTEM_VIRSION_INFO {
    char softVersion[64];
    std::int32_t analogChannelCount;
    std::int32_t digitalChannelCount;
    std::int32_t alarmInCount;
    std::int32_t alarmOutCount;
    std::int32_t deviceRunTime;
    ConfigFlag supportVersionProduct;
    std::uint8_t reserved1[3];
    DEVICE_TIME buildTime;
    NAT_STATUS_BLOCK versionBlock;
    PRODUCT_ID_BLOCK versionExtraBlock;
    std::int32_t uuidInfoValid;
    char uuidModel[32];
    std::int32_t uuidVersion;
    std::int32_t uuidValid;
    std::uint8_t reserved2[72];
    char uuid[320];
};
CONFIG_RECORD_SIZE(SYSTEM_VIRSION_INFO, 1072);
CONFIG_FIELD_AT(SYSTEM_VIRSION_INFO, versionExtraBlock, 380);
CONFIG_FIELD_AT(SYSTEM_VIRSION_INFO, uuid, 752);
