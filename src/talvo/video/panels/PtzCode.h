// What the PTZ panel asks for. The live page turns these into the client library's commands.
#pragma once

namespace PtzCode {
enum : int {
    // Held down: the parameter is 1 on press and 0 on release.
    Up,
    Down,
    Left,
    Right,
    UpLeft,
    DownLeft,
    UpRight,
    DownRight,
    ZoomReduce,
    ZoomAdd,
    FocusReduce,
    FocusAdd,
    IrisAdd,
    IrisReduce,
    // With the number of the preset or cruise.
    GotoPreset,
    AddPreset,
    DeletePreset,
    StartCruise,
    StopCruise,
    // Sent as cruiseControl().
    AddCruisePoint,
    RemoveCruisePoint,
    ClearCruise,
    Scan = 23,
    Speed = 24,
};
} // namespace PtzCode

constexpr int kDefaultPtzSpeed = 5;
constexpr int kPresetCount = 255;
