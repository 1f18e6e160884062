// Recordings, and the settings and plans by which this computer records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <list>
#include <string>

namespace RecordType {
enum : int { All = 0, IoAlarm = 1, Motion = 2, Regular = 3, Manual = 4 };
}

namespace PlaybackStatus {
enum : int { Idle = 0, Playing = 1, Paused = 2 };
}

constexpr int kLastSecondOfDay = 86399;

struct tagHalden_RecordInfo {
    long deviceId = 0;
    int channel = 0;
    int opaque1 = 0;    // the library's own; handed back as found
    int fromDevice = 0; // 1 on a device, 0 a local file
    int recordType = 0;
    int reserved = 0;
    int fileSize = 0; // KB
    int opaque2 = 0;  // as opaque1
    char fileName[108] = {};
    std::time_t startTime = 0;
    std::time_t endTime = 0;
};
using Halden_RecordInfo = tagHalden_RecordInfo;
static_assert(sizeof(tagHalden_RecordInfo) == 160);
static_assert(offsetof(tagHalden_RecordInfo, fileName) == 36);
static_assert(offsetof(tagHalden_RecordInfo, startTime) == 144);

// A request to download a stretch of time.
struct tarHalden_TimeRecordInfo {
    long deviceId = 0;
    int channel = 0;
    int recordType = 0;
    std::time_t startTime = 0;
    std::time_t endTime = 0;
    char fileName[108] = {};
};
static_assert(sizeof(tarHalden_TimeRecordInfo) == 144);
static_assert(offsetof(tarHalden_TimeRecordInfo, fileName) == 32);

// When one live window records.
struct CronvidUnit {
    unsigned int window = 0;
    bool enable = false;
    unsigned short valid = 1;     // storing 0 deletes the plan
    std::int64_t startSecond = 0; // of the day
    std::int64_t endSecond = kLastSecondOfDay;
    bool everyDay = true;
    bool weekDays[7] = {true, true, true, true, true, true, true}; // Monday first
};
static_assert(sizeof(CronvidUnit) == 32);
static_assert(offsetof(CronvidUnit, valid) == 6);
static_assert(offsetof(CronvidUnit, weekDays) == 25);

struct RecordSettings {
    int reserveMB = 5000;
    int packetMinutes = 0;
    bool overwrite = false;
    std::list<std::string> disks; // folders, each ending with a slash
};

// One channel of the scheduled recorder's plan.
struct tagHalden_CronvidDevice {
    long index = 0;
    long deviceId = 0;
    char deviceName[64] = {};
    char address[64] = {};
    int port = 0;
    char serialNo[64] = {};
    char macAddress[32] = {};
    char userName[64] = {};
    char password[64] = {};
    int channel = 0;
    char channelName[64] = {};
    int reserved1 = 0;
    int deviceClass = 0;
    int loginType = 0;
    int deviceType = 0;
    int reserved2 = 10;
    int reserved3 = 60;
};
static_assert(sizeof(tagHalden_CronvidDevice) == 464);
static_assert(offsetof(tagHalden_CronvidDevice, channel) == 372);
static_assert(offsetof(tagHalden_CronvidDevice, deviceClass) == 444);

constexpr int kCronvidSlots = 36;

// The week schedule of one such channel.
struct tagHalden_CronvidTime {
    struct Period {
        int typeMask = 0; // 0: unused
        int startSecond = 0;
        int endSecond = 0;
    };
    struct Day {
        int enable = 0;
        Period periods[6];
    };

    long deviceId = 0;
    int channel = 0;
    Day days[7]; // Sunday first
};
static_assert(sizeof(tagHalden_CronvidTime) == 544);
static_assert(offsetof(tagHalden_CronvidTime, days) == 12);
