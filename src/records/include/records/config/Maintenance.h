// Factory defaults, export and import, automatic maintenance, upgrades and the device log.
#pragma once

#include "records/config/Basics.h"

// The groups of settings to restore.
struct RESUME_SELECTION {
    ConfigFlag generalConfig;
    ConfigFlag encodeConfig;
    ConfigFlag recordConfig;
    ConfigFlag netService;
    ConfigFlag netCommonConfig;
    ConfigFlag alarmConfig;
    ConfigFlag commConfig;
    ConfigFlag userManager;
    ConfigFlag displayConfig;
    ConfigFlag cameraPara;
    std::uint8_t reserved;
};

struct RESUME_DEFAULT_INFO {
    ConfigFlag canResumeComm;
    ConfigFlag canResumeCameraPara;
    ConfigFlag canResumeEncode;
    RESUME_SELECTION resumeSelection;
};
CONFIG_RECORD_SIZE(RESUME_DEFAULT_INFO, 14);

struct DEVICEIMPORTANDEXPORT_CONFIG {
    std::uint64_t length; // of configData, which is what a configuration file holds
    char softVersion[64];
    char configData[65536];
};
CONFIG_RECORD_SIZE(DEVICEIMPORTANDEXPORT_CONFIG, 65608);

struct AUTO_MAINTAIN_BLOCK {
    std::int32_t autoRebootDay; // 0 never, 1 every day, 2 Sunday to 8 Saturday
    std::int32_t autoRebootHour;
    std::int32_t autoDeleteDays; // 0 never
};

struct CLOUD_UPGRADE_BLOCK {
    ConfigFlag enable;
    std::uint8_t reserved1[67];
    ConfigFlag autoUpgrade;
    std::uint8_t reserved2[11];
};

struct AUTOMAINTAIN_CONFIG {
    ConfigFlag supportCloudUpgrade;
    std::uint8_t reserved[3];
    AUTO_MAINTAIN_BLOCK autoMaintainBlock;
    CLOUD_UPGRADE_BLOCK cloudUpgradeBlock;
};
CONFIG_RECORD_SIZE(AUTOMAINTAIN_CONFIG, 96);
CONFIG_FIELD_AT(AUTOMAINTAIN_CONFIG, cloudUpgradeBlock.autoUpgrade, 84);

struct OnlineVersionInfo {
    char name[128];
    char releaseDate[16]; // yyyy-MM-dd
};

struct ONLINE_VERSION_LIST {
    std::int32_t onlineVersionCount;
    OnlineVersionInfo onlineVersions[20];
};

struct UPGRADE_CONFIG {
    char upgradeIdentity[64];
    DEVICE_TIME buildTime;
    std::int32_t upgradeInfoResult; // above 0 when upgradeInfo was fetched
    ConfigFlag supportCloudUpgrade;
    std::uint8_t reserved[3];
    ONLINE_VERSION_LIST upgradeInfo;
};
CONFIG_RECORD_SIZE(UPGRADE_CONFIG, 2988);

// The maintenance page's record.
struct MAINTENANCE_CONFIG_INFO {
    AUTOMAINTAIN_CONFIG autoMaintain;
    UPGRADE_CONFIG upgrade;
};
CONFIG_RECORD_SIZE(MAINTENANCE_CONFIG_INFO, 3084);
CONFIG_FIELD_AT(MAINTENANCE_CONFIG_INFO, upgrade.upgradeInfo.onlineVersions, 204);

// Both layouts are the device's own.
struct SDK_LogSearchCondition {
    std::uint8_t bytes[72];
};

struct SDK_LogList {
    std::uint8_t bytes[20484];
};
