#pragma once

#include <QMap>
#include <QString>

// The places on this computer that can take recordings.
namespace Volumes {

// The names to show, by folder. Folders end with a slash. The application folder is always among them, since an
// ordinary user can seldom write to the top of a file system.
QMap<QString, QString> writable();

// Whole GiB that this user can still write there, with what deleting so many bytes more would free, or -1.
int roomGiB(const QString& folder, qint64 deletable);

} // namespace Volumes
