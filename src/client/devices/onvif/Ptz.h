// The operator's PTZ commands, in the terms of the PTZ and imaging services.
#pragma once

#include "devices/DeviceTypes.h"

namespace halden::onvif {

class Connection;

namespace ptz {

// The standard has no running move of the iris, so that is NotSupported.
Status move(const Connection& connection, int channel, PtzMove move);

// A camera names its presets freely: number n is the one named "n", or else the one with that token.
Status controlPreset(const Connection& connection, int channel, PresetAction action, int preset);

} // namespace ptz
} // namespace halden::onvif
