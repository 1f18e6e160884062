#include "recording/Disks.h"

#include "base/Text.h"
#include "store/RecordingIndex.h"

#include <QDir>

#include <sys/statvfs.h>

namespace halden {

namespace {

constexpr qint64 kMegabyte = qint64{1024} * 1024;
constexpr std::chrono::seconds kDistrustTime{30};

// Negative when the disk is not there.
qint64 freeBytes(const QString& disk)
{
    struct statvfs volume = {};
    if (statvfs(QFile::encodeName(disk).constData(), &volume) != 0)
        return -1;
    return static_cast<qint64>(volume.f_bavail * volume.f_frsize);
}

} // namespace

Disks::Disks(RecordingIndex& index)
    : m_index(index)
{
}

Disks::Choice Disks::choose(const RecordSettings& settings)
{
    const QStringList disks = usableOf(settings);
    if (disks.isEmpty())
        return {{}, Trouble::Unusable};

    const qint64 reserve = std::max(settings.reserveMB, 1) * kMegabyte;
    const auto roomy =
        std::find_if(disks.begin(), disks.end(), [&](const QString& disk) { return freeBytes(disk) >= reserve; });
    m_current = roomy != disks.end() ? *roomy : settings.overwrite ? makeRoom(disks, reserve) : QString();
    return {m_current, m_current.isEmpty() ? Trouble::Full : Trouble::None};
}

void Disks::distrust(const QString& disk)
{
    m_distrustedUntil[disk] = std::chrono::steady_clock::now() + kDistrustTime;
}

// The current one first.
QStringList Disks::usableOf(const RecordSettings& settings) const
{
    QStringList disks;
    for (const std::string& name : settings.disks) {
        const QString disk = toQt(name) + (name.back() == '/' ? "" : "/");
        const auto distrusted = m_distrustedUntil.find(disk);
        const bool isTrusted =
            distrusted == m_distrustedUntil.end() || distrusted->second < std::chrono::steady_clock::now();
        if (isTrusted && freeBytes(disk) >= 0)
            disks.insert(disk == m_current ? 0 : disks.size(), disk);
    }
    return disks;
}

QString Disks::makeRoom(const QStringList& disks, qint64 reserve)
{
    // Where other people's files fill the disk, deleting all of ours would lose them for nothing.
    QStringList worthwhile;
    std::copy_if(disks.begin(), disks.end(), std::back_inserter(worthwhile),
                 [&](const QString& disk) { return freeBytes(disk) + m_index.bytesOn(disk) >= reserve; });

    // One file at a time: some file systems show the space that was freed only later.
    const std::optional<RecordingIndex::File> oldest = m_index.oldestOn(worthwhile);
    if (!oldest)
        return {};
    if (QFile::exists(oldest->path) && !QFile::remove(oldest->path)) {
        distrust(oldest->disk);
        return {};
    }
    m_index.forget(oldest->path);
    QDir().rmdir(QFileInfo(oldest->path).path()); // only succeeds with the day's last file
    return oldest->disk;
}

} // namespace halden
