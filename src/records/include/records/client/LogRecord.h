// One record of the client's log or of a device's log, and the codes of the client's records.
#pragma once

#include <cstddef>

namespace LogType {
enum : int { Operation = 0, Alarm = 1 };
}

// The sub-type of an operation record.
namespace LogOperation {
enum : int {
    Unknown = 0,
    Login = 1,
    Logout = 2,
    StartPreview = 5,
    StopPreview = 6,
    StartRecord = 7,
    StopRecord = 8,
    StartPlayback = 9,
    StopPlayback = 10,
    DownloadRecord = 11,
    OpenSound = 12,
    CloseSound = 13,
    StartTalk = 14,
    StopTalk = 15,
    PtzControl = 16,
    ChangeVideoColor = 17,
    SaveView = 18,
    RemoveView = 19,
    CallView = 20,
    SaveTourNode = 21,
    RemoveTourNode = 22,
    CallTour = 23,
    ModifyDeviceIp = 26,
};
} // namespace LogOperation

// The sub-type of an alarm record and the sub-code of an alarm message.
enum AlarmKind : int {
    ALARM_VIDEO_LOSS = 0,
    ALARM_IO = 1,
    ALARM_MOTION = 2,
    ALARM_VIDEO_ANALYSE = 3,
    ALARM_BLIND = 4,
    ALARM_DISK_FULL = 5,
    ALARM_DISK_ERROR = 6,
};

// Which page of a log to fetch.
namespace LogPage {
enum : int { First = 0, Previous = 1, Next = 2 };
}

constexpr int kLogPageSize = 128;

struct tagHalden_LogInfo {
    int logType = 0;
    int subType = 0;
    int year = 0; // local time
    int month = 0;
    int day = 0;
    int reserved = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    long deviceId = 0; // -1: none
    int channel = 0;   // -1: none
    char deviceName[64] = {};
    int spareId = 0;
    char info[256] = {};
    int status = 0; // of an alarm: 0 it starts, else it ends
};
using Halden_LogInfo = tagHalden_LogInfo;
static_assert(sizeof(tagHalden_LogInfo) == 384);
static_assert(offsetof(tagHalden_LogInfo, deviceId) == 40);
static_assert(offsetof(tagHalden_LogInfo, spareId) == 116);
static_assert(offsetof(tagHalden_LogInfo, status) == 376);
