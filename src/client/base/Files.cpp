#include "base/Files.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace halden {

bool isMountPoint(const std::string& folder)
{
    struct stat own = {};
    struct stat parent = {};
    return ::stat(folder.c_str(), &own) == 0 && ::stat((folder + "/..").c_str(), &parent) == 0
           && own.st_dev != parent.st_dev;
}

FileIdentity identityOf(const struct stat& found)
{
    return {found.st_dev, found.st_ino};
}

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat found = {};
    if (::stat(QFile::encodeName(path).constData(), &found) != 0)
        return std::nullopt;
    return identityOf(found);
}

bool isNothingThere(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG;
}

// A write that stores only part of the bytes sets no error: the next one tells why it stored no more. One that stores
// none and names no error would be tried for ever.
std::optional<QString> writeAll(int handle, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const ssize_t step = ::write(handle, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (step == 0)
            return QString("the system wrote none of the last %1 bytes").arg(bytes.size() - written);
        if (step < 0 && errno != EINTR)
            return qt_error_string(errno);
        written += std::max<ssize_t>(step, 0);
    }
    return std::nullopt;
}

} // namespace halden
