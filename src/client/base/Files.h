// What the library asks of the file system in several places.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace halden {

// Whether the folder holds a file system of its own.
bool isMountPoint(const std::string& folder);

// Whether a call failed so as the path leads to no file.
bool isNothingThere(int error);

// Writes all of the bytes to the open file, however few the system takes at a time. Why it could not, in the system's
// words; none where it could.
std::optional<QString> writeAll(int handle, const QByteArray& bytes);

} // namespace halden
