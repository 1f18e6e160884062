// Video detection, alarm inputs and outputs, abnormal events, and what each of them sets off.
#pragma once

#include "records/config/Schedule.h"

constexpr int kLinkageMaskSize = 128;

struct AlarmPtzLink {
    std::int32_t type; // 0 none, 1 preset, 2 cruise, 3 pattern
    std::int32_t value;
};

struct AlarmLinkage {
    ConfigFlag recordMask[kLinkageMaskSize];
    std::int32_t recordDelay; // seconds, as the other delays
    ConfigFlag tourMask[kLinkageMaskSize];
    ConfigFlag snapshotMask[kLinkageMaskSize];
    ConfigFlag alarmOutMask[kLinkageMaskSize];
    std::uint8_t reserved1[128];
    std::int32_t interval;
    std::int32_t alarmOutDelay;
    AlarmPtzLink ptzLink[kConfigChannels];
    tagHalden_WorkSheet sheet;
    ConfigFlag recordAny;
    ConfigFlag tourAny;
    ConfigFlag snapshotAny;
    ConfigFlag alarmOutAny;
    ConfigFlag saveMark;
    ConfigFlag showMessage; // an abnormal event's screen tip
    ConfigFlag sendEmail;
    ConfigFlag phoneReport;
    ConfigFlag buzzer;
    std::uint8_t reserved2;
    ConfigFlag ftp;
    std::uint8_t reserved3;
    ConfigFlag writeLog;
    std::uint8_t reserved4[194];
    ConfigFlag mobileMsg;
    ConfigFlag multiMedia;
    std::uint8_t reserved5[3];
};
CONFIG_RECORD_SIZE(AlarmLinkage, 2552);
CONFIG_FIELD_AT(AlarmLinkage, interval, 644);
CONFIG_FIELD_AT(AlarmLinkage, sheet, 1164);
CONFIG_FIELD_AT(AlarmLinkage, writeLog, 2352);
CONFIG_FIELD_AT(AlarmLinkage, mobileMsg, 2547);

struct AlarmRecordHeader {
    ConfigFlag supportPhoneAlarm;
    ConfigFlag supportHDDRecord;
    ConfigFlag supportSnap;
    ConfigFlag supportFTPTip;
    ConfigFlag supportPtz;
    ConfigFlag supportWriteLog;
    std::uint8_t reserved[2];
    std::int32_t digitalChannelCount;
    std::int32_t analogChannelCount;
    std::int32_t alarmOutCount;
};
CONFIG_RECORD_SIZE(AlarmRecordHeader, 20);

struct MotionGrid {
    std::int32_t rows;
    std::int32_t cols;
};

struct MotionBlock {
    ConfigFlag enable;
    std::uint8_t reserved[3];
    std::int32_t sensitivity; // 1 to 6
    std::uint32_t region[32]; // bit c of word r is the cell in row r, column c
    AlarmLinkage linkage;
};

struct MOTION_ALARM_CONFIG_INFO {
    AlarmRecordHeader header;
    std::int32_t gridRows;
    std::int32_t gridCols;
    MotionBlock motionBlock;
    ConfigFlag regionValid;
    std::uint8_t reserved[3];
};
CONFIG_RECORD_SIZE(MOTION_ALARM_CONFIG_INFO, 2720);
CONFIG_FIELD_AT(MOTION_ALARM_CONFIG_INFO, motionBlock.linkage, 164);
CONFIG_FIELD_AT(MOTION_ALARM_CONFIG_INFO, regionValid, 2716);

struct ShelterBlock {
    ConfigFlag enable;
    std::uint8_t reserved[3];
    std::int32_t sensitivity; // 1 to 6
    AlarmLinkage linkage;
};

struct SHELTER_ALARM_CONFIG_INFO {
    AlarmRecordHeader header;
    ShelterBlock shelterBlock;
};
CONFIG_RECORD_SIZE(SHELTER_ALARM_CONFIG_INFO, 2580);
CONFIG_FIELD_AT(SHELTER_ALARM_CONFIG_INFO, shelterBlock.linkage, 28);

// An event that has only a switch.
struct AlarmEventBlock {
    ConfigFlag enable;
    std::uint8_t reserved[3];
    AlarmLinkage linkage;
};

struct VIDEO_LOSS_ALARM_CONFIG_INFO {
    AlarmRecordHeader header;
    AlarmEventBlock videoLossBlock;
};
CONFIG_RECORD_SIZE(VIDEO_LOSS_ALARM_CONFIG_INFO, 2576);
CONFIG_FIELD_AT(VIDEO_LOSS_ALARM_CONFIG_INFO, videoLossBlock.linkage, 24);

struct AlarmInBlock {
    ConfigFlag enable;
    std::uint8_t reserved[3];
    std::int32_t sensorType; // 0 normally closed, 1 normally open
    AlarmLinkage linkage;
};

struct ALARM_IN_CONFIG_INFO {
    ConfigFlag supportPhoneAlarm;
    ConfigFlag supportAlarmInEmail;
    ConfigFlag supportIPCAlarm;
    ConfigFlag supportBeep;
    ConfigFlag supportFTPTip;
    ConfigFlag supportWriteLog;
    ConfigFlag supportPhoneMsg;
    ConfigFlag supportPhoneMultiMsg;
    ConfigFlag supportPtz;
    ConfigFlag supportHDDRecord;
    ConfigFlag supportSnap;
    ConfigFlag ipcChannelConnected;
    std::int32_t alarmInCount;
    std::int32_t digitalChannelCount;
    std::int32_t analogChannelCount;
    std::int32_t alarmOutCount;
    AlarmInBlock ipcAlarms[kConfigChannels]; // by digital index
    AlarmInBlock localAlarm;                 // of the input asked for
    ConfigFlag localAlarmValid;
    std::uint8_t reserved[3];
};
CONFIG_RECORD_SIZE(ALARM_IN_CONFIG_INFO, 166432);
CONFIG_FIELD_AT(ALARM_IN_CONFIG_INFO, ipcAlarms, 28);
CONFIG_FIELD_AT(ALARM_IN_CONFIG_INFO, localAlarm, 163868);

struct AlarmOutEntry {
    std::int32_t mode; // 0 automatic, 1 manual, 2 closed
    std::int32_t status;
};

struct ALARM_OUT_CONFIG_INFO {
    std::int32_t alarmInCount;
    std::int32_t digitalChannelCount;
    std::int32_t analogChannelCount;
    std::int32_t alarmOutCount;
    AlarmOutEntry alarmOutBlock[kConfigChannels];
};
CONFIG_RECORD_SIZE(ALARM_OUT_CONFIG_INFO, 528);

struct AnalyseAbility {
    ConfigFlag kinds[3][132]; // by kind of analysis and channel
    std::uint8_t reserved[148];
};

struct VIDEO_ANALYSE_ALARM_CONFIG_INFO {
    ConfigFlag supportPhoneAlarm;
    ConfigFlag supportSnap;
    ConfigFlag supportFTPTip;
    ConfigFlag supportPtz;
    ConfigFlag supportWriteLog;
    std::uint8_t reserved[3];
    std::int32_t digitalChannelCount;
    std::int32_t analogChannelCount;
    std::int32_t alarmOutCount;
    AnalyseAbility analyseAbility;
    std::uint8_t analyseBlock[5152];
};
CONFIG_RECORD_SIZE(VIDEO_ANALYSE_ALARM_CONFIG_INFO, 5716);
CONFIG_FIELD_AT(VIDEO_ANALYSE_ALARM_CONFIG_INFO, analyseBlock, 564);

// A lost network records the channels of linkage.recordMask.
using ABNORMAL_EVENT = AlarmEventBlock;

struct STORAGE_FAILURE_EVENT {
    ConfigFlag enable;
    std::uint8_t reserved1[3];
    AlarmLinkage linkage;
    std::uint8_t reserved2[12];
};

struct STORAGE_LOW_SPACE_EVENT {
    ConfigFlag enable;
    std::uint8_t reserved1[3];
    std::int32_t lowerLimit; // percent
    AlarmLinkage linkage;
    std::uint8_t reserved2[16];
};

struct ABNORMAL_ALARM_CONFIG_INFO {
    ConfigFlag supportPhoneAlarm;
    ConfigFlag supportAbnormalEmail;
    ConfigFlag supportBeep;
    ConfigFlag supportHDDRecord;
    ConfigFlag supportWriteLog;
    ConfigFlag hasIPConflict;
    ConfigFlag hasNetAbort;
    ConfigFlag hasStorageFailure;
    ConfigFlag hasStorageLowSpace;
    ConfigFlag hasStorageNotExist;
    ConfigFlag abnormalExtra;
    ConfigFlag isIPC;
    std::int32_t digitalChannels;
    ABNORMAL_EVENT storageNotExist;
    STORAGE_FAILURE_EVENT storageFailure;
    STORAGE_LOW_SPACE_EVENT storageLowSpace;
    ABNORMAL_EVENT netAbort;
    ABNORMAL_EVENT ipConflict;
};
CONFIG_RECORD_SIZE(ABNORMAL_ALARM_CONFIG_INFO, 12828);
CONFIG_FIELD_AT(ABNORMAL_ALARM_CONFIG_INFO, storageFailure.linkage.showMessage, 4921);
CONFIG_FIELD_AT(ABNORMAL_ALARM_CONFIG_INFO, storageLowSpace.linkage.showMessage, 7493);
CONFIG_FIELD_AT(ABNORMAL_ALARM_CONFIG_INFO, netAbort.linkage.recordMask, 7720);
CONFIG_FIELD_AT(ABNORMAL_ALARM_CONFIG_INFO, ipConflict.linkage.writeLog, 12628);
