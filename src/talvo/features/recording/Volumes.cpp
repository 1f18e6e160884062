/*
 * Lists the folders that can take recordings, each with a name to show, and works out how many GiB
 * one of them has room for.
 */
#include "Volumes.h"

#include "Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

bool canKeepRecordings(const QStorageInfo& volume)
{
    // endsWith also catches devtmpfs. What is written to these file systems lives in memory and is
    // gone after a restart.
    const bool inMemory = volume.fileSystemType().endsWith("tmpfs") || volume.fileSystemType() == "ramfs";
    const QFileInfo root(volume.rootPath());
    return volume.isReady() && !volume.isReadOnly() && !inMemory && root.isDir() && root.isWritable();
}

QString nameOf(const QStorageInfo& volume)
{
    return volume.isRoot() ? QCoreApplication::translate("CRecordSettings", "System Disk") : volume.displayName();
}

QString withSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

} // namespace

QMap<QString, QString> Volumes::writable()
{
    QMap<QString, QString> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (canKeepRecordings(volume))
            volumes.insert(withSlash(volume.rootPath()), nameOf(volume));
    }
    // Inserted last, so if this folder is itself a mount point, its name replaces the volume's
    // under the same key.
    volumes.insert(withSlash(Paths::home()), QCoreApplication::translate("CRecordSettings", "Data Folder"));
    return volumes;
}

int Volumes::roomGiB(const QString& folder, qint64 deletable)
{
    const qint64 bytes = QStorageInfo(folder).bytesAvailable();
    // The sign is tested before the sum: -1 plus 5 GiB deletable would otherwise pass for 4 GiB.
    // The shift rounds down, so 1.5 GiB gives 1.
    return bytes < 0 ? -1 : static_cast<int>((bytes + std::max<qint64>(deletable, 0)) >> 30);
}
