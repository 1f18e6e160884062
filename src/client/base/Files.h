// What the library asks of the file system in several places.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>

namespace halden {

// Whether the folder holds a file system of its own.
bool isMountPoint(const std::string& folder);

// Which file a name leads to, however it is spelled: its device and its inode.
using FileIdentity = std::pair<dev_t, ino_t>;
FileIdentity identityOf(const struct stat& found);
// Of the file that the path leads to, following links; none where nothing is there.
std::optional<FileIdentity> identityOf(const QString& path);

// Whether a call failed so as the path leads to no file.
bool isNothingThere(int error);

// Writes all of the bytes to the open file, however few the system writes at a time. Why it could not, in the system's
// words where it names an error; none where it could.
std::optional<QString> writeAll(int handle, const QByteArray& bytes);

} // namespace halden
