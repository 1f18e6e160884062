// How the library names the files and folders that it makes.
#pragma once

#include "devices/Stream.h"
#include "records/client/DeviceRecords.h"

#include <QString>

#include <optional>
#include <string_view>

namespace halden {

// The text as one part of a path: nothing in it can name another folder.
QString asFileName(std::string_view text);
// "Gate_1" for the first channel of the device Gate.
QString channelFileName(const std::optional<Halden_DeviceInfo>& device, int channel);
// ".h264" or ".h265".
QString videoSuffix(const Frame& keyFrame);
// The stem and the suffix, with a number between them when such a file exists.
QString unusedPath(const QString& stem, const QString& suffix);

} // namespace halden
