// Live windows: their numbers, streams, colour and PTZ commands, and the tours and saved views made of them.
#pragma once

#include <cstddef>

// Window numbers are absolute: each live page owns a run of them, and the playback page the run after those.
constexpr int kWindowsPerPage = 64;
constexpr int kLivePageCount = 4;
constexpr int kLiveWindowCount = kLivePageCount * kWindowsPerPage;
constexpr int kPlaybackBaseWindow = kLiveWindowCount;

namespace StreamType {
enum : int { Main = 0, Sub = 1 };
}

// Up to IrisClose the command's argument is 0 to start and 1 to stop. Presets take their number, cruises
// cruise | preset << 8 | stay seconds << 16.
namespace Ptz {
enum : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpLeft = 4,
    DownLeft = 5,
    UpRight = 6,
    DownRight = 7,
    ZoomOut = 8,
    ZoomIn = 9,
    FocusOut = 10,
    FocusIn = 11,
    IrisOpen = 12,
    IrisClose = 13,
    SetPreset = 17,
    DeletePreset = 18,
    GotoPreset = 19,
    StartScan = 24,
    StopScan = 25,
    AddCruisePoint = 26,
    RemoveCruisePoint = 27,
    StartCruise = 28,
    StopCruise = 29,
    ClearCruise = 30,
};
} // namespace Ptz

// Each value runs from 1 to 128.
struct tagHalden_ColorInfo {
    static constexpr int kNeutral = 64;

    int brightness = kNeutral;
    int contrast = kNeutral;
    int saturation = kNeutral;
    int hue = kNeutral;
};
static_assert(sizeof(tagHalden_ColorInfo) == 16);

struct Halden_WindowBinding {
    bool used = false;
    long deviceId = 0;
    int channel = 0;
    int streamType = StreamType::Main;
};
static_assert(sizeof(Halden_WindowBinding) == 24);

// A saved view.
struct tagHalden_ViewProjectInfo {
    int viewId = 0;
    char viewName[64] = {};
    int reserved = 0;
    int windowMode = 0;
    Halden_WindowBinding windows[kWindowsPerPage];
};
static_assert(sizeof(tagHalden_ViewProjectInfo) == 1616);
static_assert(offsetof(tagHalden_ViewProjectInfo, windows) == 80);

// One step of the tour.
struct tagHalden_ProjectInfo {
    int projectId = 0;
    char projectName[64] = {};
    int stayTime = 0; // seconds
    Halden_WindowBinding windows[kWindowsPerPage];
    int windowCount = 0;
};
using Halden_ProjectInfo = tagHalden_ProjectInfo;
static_assert(sizeof(tagHalden_ProjectInfo) == 1616);
static_assert(offsetof(tagHalden_ProjectInfo, windowCount) == 1608);
