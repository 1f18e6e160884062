// What the PTZ panel and the cruise dialog ask for, and the client library's command that each request becomes: the
// live page sends that through the facade, and finds its answer by it.
#pragma once

#include "records/client/LiveRecords.h"

#include <optional>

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

// The panel's codes that become one command of the client library.
inline constexpr struct {
    int code;
    int command;
    bool held; // started and stopped; the library's argument is 0 to start and 1 to stop
} kCommands[] = {
    {Up, Ptz::Up, true},
    {Down, Ptz::Down, true},
    {Left, Ptz::Left, true},
    {Right, Ptz::Right, true},
    {UpLeft, Ptz::UpLeft, true},
    {DownLeft, Ptz::DownLeft, true},
    {UpRight, Ptz::UpRight, true},
    {DownRight, Ptz::DownRight, true},
    {ZoomReduce, Ptz::ZoomOut, true},
    {ZoomAdd, Ptz::ZoomIn, true},
    {FocusReduce, Ptz::FocusOut, true},
    {FocusAdd, Ptz::FocusIn, true},
    {IrisAdd, Ptz::IrisOpen, true},
    {IrisReduce, Ptz::IrisClose, true},
    {GotoPreset, Ptz::GotoPreset, false},
    {AddPreset, Ptz::SetPreset, false},
    {DeletePreset, Ptz::DeletePreset, false},
    {StartCruise, Ptz::StartCruise, false},
    {StopCruise, Ptz::StopCruise, false},
    {AddCruisePoint, Ptz::AddCruisePoint, false},
    {RemoveCruisePoint, Ptz::RemoveCruisePoint, false},
    {ClearCruise, Ptz::ClearCruise, false},
};

struct Request {
    int command;
    int argument;
};

// The library's command for a code and the panel's parameter. None for the speed, which the sender keeps, and for
// codes that mean nothing.
constexpr std::optional<Request> request(int code, int parameter)
{
    if (code == Scan)
        return Request{parameter != 0 ? Ptz::StartScan : Ptz::StopScan, parameter};
    for (const auto& row : kCommands) {
        if (row.code == code)
            return Request{row.command, row.held ? (parameter == 0 ? 1 : 0) : parameter};
    }
    return std::nullopt;
}

} // namespace PtzCode

constexpr int kDefaultPtzSpeed = 5;
constexpr int kPresetCount = 255;
