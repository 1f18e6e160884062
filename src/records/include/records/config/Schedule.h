// The weekly schedule, and the recording and snapshot settings that run by it.
#pragma once

#include "records/config/Basics.h"

constexpr int kScheduleDays = 7; // from Sunday
constexpr int kScheduleSections = 6;

// 24:00 is the end of the day.
struct tagHalden_TimeSection {
    std::int32_t enable;
    std::int32_t startHour;
    std::int32_t startMinute;
    std::int32_t startSecond;
    std::int32_t endHour;
    std::int32_t endMinute;
    std::int32_t endSecond;
};
CONFIG_RECORD_SIZE(tagHalden_TimeSection, 28);

struct tagHalden_WorkSheet {
    tagHalden_TimeSection sections[kScheduleDays][kScheduleSections];
};
CONFIG_RECORD_SIZE(tagHalden_WorkSheet, 1176);

enum ScheduleKind { KIND_GENERAL = 1, KIND_ALARM = 2, KIND_DETECT = 4 };
enum ScheduleMode { SCHEDULE_CLOSED = 0, SCHEDULE_MANUAL = 1, SCHEDULE_AUTO = 2 };

struct CHANNEL_RECORD_CONFIG {
    std::int32_t preRecordSeconds;
    ConfigFlag redundancy;
    std::uint8_t reserved[3];
    std::int32_t recordMinutes;
    std::int32_t recordMode; // ScheduleMode
    tagHalden_WorkSheet sheet;
    std::int32_t kindMasks[kScheduleDays][kScheduleSections]; // ScheduleKind bits; they decide, not `enable`
};
CONFIG_RECORD_SIZE(CHANNEL_RECORD_CONFIG, 1360);

struct RECORD_MEDIA {
    std::uint8_t reserved1;
    ConfigFlag usbRecord;
    ConfigFlag sdRecord;
    std::uint8_t reserved2;
};

struct RECORDSETTING_CONFIG {
    ConfigFlag SupportLocalAlarm;
    ConfigFlag SupportSD;
    ConfigFlag SupportUSB;
    ConfigFlag Block167Read;
    std::uint8_t Block167[4];
    CHANNEL_RECORD_CONFIG RecordConfig;
    RECORD_MEDIA Block124;
};
CONFIG_RECORD_SIZE(RECORDSETTING_CONFIG, 1372);
CONFIG_FIELD_AT(RECORDSETTING_CONFIG, RecordConfig.sheet, 24);
CONFIG_FIELD_AT(RECORDSETTING_CONFIG, Block124.usbRecord, 1369);

struct SDK_SnapshotConfig {
    std::int32_t preSnapCount;
    std::uint8_t reserved[4];
    std::int32_t snapMode; // ScheduleMode
    tagHalden_WorkSheet sheet;
    std::int32_t kindMasks[kScheduleDays][kScheduleSections];
};
CONFIG_RECORD_SIZE(SDK_SnapshotConfig, 1356);
CONFIG_FIELD_AT(SDK_SnapshotConfig, kindMasks, 1188);
