#pragma once

// The ids of the function pages. They travel through signals as ints.
enum FunctionWidget : int {
    FW_HOME = 0,
    FW_FIRST_FREE_MONITOR = 1, // not a page: asks for a live page
    FW_MONITOR1 = 2,
    FW_MONITOR2 = 3,
    FW_MONITOR3 = 4,
    FW_MONITOR4 = 5,
    FW_DEVICE_MANAGER = 6,
    FW_PLAYBACK = 7,
    FW_RECORD_SETTINGS = 8,
    FW_LOG = 9,
    FW_TOUR_CONFIG = 10,
    FW_SYSTEM_CONFIG = 11,
    FW_ALARM_INFO = 12,
    FW_DEVICE_CONFIG = 13,
    FW_ALARM_CONFIG = 14,
    FW_USER_MANAGER = 15,
    FW_MY_CLOUD = 16,
    FW_DESKTOP_ALARM_TIP = 41,
    FW_BACKUP = 42,
    FW_TV_WALL = 43,
    FW_BATCH_UPGRADE = 44,
    FW_CRONVID = 45,
    FW_EMAP = 46,
};

constexpr bool isLivePage(int id)
{
    return id >= FW_MONITOR1 && id <= FW_MONITOR4;
}

// Live pages count from 0 in the runtime data and in the resume-preview file.
constexpr FunctionWidget livePageId(int index)
{
    return static_cast<FunctionWidget>(FW_MONITOR1 + index);
}

// Ending the event loop with this code makes the program start again once it has shut down.
constexpr int kRestartExitCode = 799;
