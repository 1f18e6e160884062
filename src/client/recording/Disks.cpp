#include "recording/Disks.h"

#include "base/Files.h"
#include "base/Text.h"
#include "recording/Recording.h"
#include "store/Preferences.h"
#include "store/RecordingIndex.h"

#include <QDebug>
#include <QDir>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace halden {

namespace {

constexpr qint64 kMegabyte = qint64{1024} * 1024;
constexpr std::chrono::seconds kDistrustTime{30};
constexpr std::chrono::seconds kFreeingTime{40}; // copy-on-write file systems take up to half a minute
// The longest that recycling deletes at one pass, while the recordings wait: half of the time between two writes.
constexpr std::chrono::milliseconds kMostDeletingTime{250};
// Rows read at first from the index when looking for recordings to delete. Mostly the first is enough, so further
// pages grow.
constexpr int kFirstPageRows = 8;
constexpr int kMaxPageRows = 512;

// Negative when the disk is not there.
qint64 freeBytes(const QString& disk)
{
    struct statvfs volume = {};
    if (statvfs(QFile::encodeName(disk).constData(), &volume) != 0)
        return -1;
    return static_cast<qint64>(volume.f_bavail) * static_cast<qint64>(volume.f_frsize);
}

// What all files on the disk hold, and so the most that deleting could free; unbounded when it is not known.
qint64 usedBytes(const QString& disk)
{
    struct statvfs volume = {};
    if (statvfs(QFile::encodeName(disk).constData(), &volume) != 0)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(volume.f_blocks - volume.f_bfree) * static_cast<qint64>(volume.f_frsize);
}

QString diskNameOf(const std::string& name)
{
    return toQt(name) + (name.back() == '/' ? "" : "/");
}

QString recordFolderOf(const QString& disk)
{
    return QDir::cleanPath(disk + '/' + Recording::kFolder);
}

// Whether the path, cleaned of "..", lies in the disk's folder of recordings, also after following links. One that is
// not there lies where its name says, as it leaves nothing to delete.
bool liesInRecordFolder(const QString& path, const QString& disk)
{
    const QString folder = recordFolderOf(disk) + '/';
    const QString cleanPath = QDir::cleanPath(path);
    if (!cleanPath.startsWith(folder))
        return false;
    const QString realPath = QFileInfo(cleanPath).canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    return realPath.isEmpty() || (!realFolder.isEmpty() && realPath.startsWith(realFolder + '/'));
}

// Whether the path is the one that the recorder gave the file: none of its folders reached through a link but the
// folder of recordings itself.
bool isSpelledAsWritten(const RecordingIndex::File& file)
{
    if (!RecordingIndex::isNamedAsWritten(file.path, file.disk))
        return false;
    const QString folder = file.disk + Recording::kFolder + '/';
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    return !realFolder.isEmpty()
           && QFileInfo(file.path).canonicalFilePath() == realFolder + '/' + file.path.mid(folder.size());
}

// What deleting a file frees: nothing where it has other names, nor more than it takes on the disk.
qint64 freedByDeleting(const struct stat& file)
{
    if (!S_ISREG(file.st_mode) || file.st_nlink != 1)
        return 0;
    return std::min<qint64>(file.st_size, static_cast<qint64>(file.st_blocks) * 512);
}

// A row's file as recycling finds it on the disk. What the row says of its size is not believed, as an edited index
// may say anything.
struct Found {
    QString strangeness;                             // why it is none of our recordings; empty when it may be one
    std::optional<std::pair<dev_t, ino_t>> identity; // none where the file is gone or may not be looked at
    qint64 freed = 0;                                // by deleting it

    static Found strange(const QString& why) { return {why, {}, 0}; }
};

// One that is gone, or may not even be looked at, may be one of ours: it is there to be forgotten or passed over.
Found findOnDisk(const RecordingIndex::File& file)
{
    if (!liesInRecordFolder(file.path, file.disk))
        return Found::strange("outside " + recordFolderOf(file.disk));
    struct stat found = {};
    if (::lstat(QFile::encodeName(file.path).constData(), &found) != 0)
        return {};
    if (S_ISDIR(found.st_mode))
        return Found::strange("which is a folder");
    if (S_ISLNK(found.st_mode))
        return Found::strange("which is a link");
    if (!S_ISREG(found.st_mode))
        return Found::strange("which is no file");
    if (!isSpelledAsWritten(file))
        return Found::strange("otherwise than the recorder wrote it");
    return {{}, std::pair(found.st_dev, found.st_ino), freedByDeleting(found)};
}

// Such a refusal concerns the file, not the disk: the file is of another owner, in a folder that may not be written, or
// in use as a mount point.
bool isRefusedForTheFile(int error)
{
    return error == EACCES || error == EPERM || error == EBUSY || error == EISDIR;
}

} // namespace

Disks::Disks(RecordingIndex& index, const Preferences& preferences, WrittenFiles writtenFiles)
    : m_index(index)
    , m_preferences(preferences)
    , m_writtenFiles(std::move(writtenFiles))
{
}

QStringList Disks::namesOf(const RecordSettings& settings)
{
    QStringList names;
    for (const std::string& name : settings.disks)
        names << diskNameOf(name);
    return names;
}

std::list<std::string> Disks::mountPointsOf(const RecordSettings& settings)
{
    std::list<std::string> mountPoints;
    std::copy_if(settings.disks.begin(), settings.disks.end(), std::back_inserter(mountPoints), isMountPoint);
    return mountPoints;
}

qint64 Disks::recordedOn(const RecordingIndex& index, const QString& disk, qint64 wanted)
{
    qint64 bytes = 0;
    std::optional<RecordingIndex::File> lastRead;
    for (bool hasMore = true; hasMore && bytes < wanted;) {
        const std::vector<RecordingIndex::File> page = index.recordingsOn(disk, lastRead, kMaxPageRows);
        for (auto file = page.begin(); file != page.end() && bytes < wanted; ++file) {
            // None frees more than the disk holds, so that the sum cannot overflow.
            if (const Found found = findOnDisk(*file); found.strangeness.isEmpty())
                bytes += found.freed;
        }
        hasMore = static_cast<int>(page.size()) == kMaxPageRows;
        if (hasMore)
            lastRead = page.back();
    }
    return bytes;
}

Disks::Choice Disks::choose(const RecordSettings& settings)
{
    const QStringList disks = usableOf(settings);
    if (disks.isEmpty())
        return {{}, Trouble::Unusable, namesOf(settings)};

    const qint64 reserve = std::max(settings.reserveMB, 1) * kMegabyte;
    const auto roomy =
        std::find_if(disks.begin(), disks.end(), [&](const QString& disk) { return roomOn(disk) >= reserve; });
    m_current = roomy != disks.end() ? *roomy : settings.overwrite ? makeRoom(disks, reserve) : QString();
    if (m_current.isEmpty())
        return {{}, Trouble::Full, disks};
    return {m_current, Trouble::None};
}

void Disks::distrust(const QString& disk)
{
    m_distrustedUntil[disk] = Clock::now() + kDistrustTime;
}

void Disks::markFull(const QString& disk)
{
    m_fullAt[disk] = std::max<qint64>(freeBytes(disk), 0);
}

void Disks::trustDisks()
{
    m_distrustedUntil.clear();
    m_fullAt.clear();
    m_tooLittle.clear();
}

void Disks::trustAll()
{
    trustDisks();
    m_passedOverUpTo.clear();
}

void Disks::countAgain()
{
    m_tooLittle.clear();
}

// A disk whose write failed for want of room, as with a quota, has none until deleting or somebody else frees some.
qint64 Disks::roomOn(const QString& disk) const
{
    const auto coming = m_comingRoom.find(disk);
    const bool isComing = coming != m_comingRoom.end() && coming->second.until > Clock::now();
    const qint64 free = freeBytes(disk);
    const auto full = m_fullAt.find(disk);
    const bool isFull = full != m_fullAt.end() && free <= full->second;
    return (isFull ? 0 : free) + (isComing ? coming->second.bytes : 0);
}

// The current one first.
QStringList Disks::usableOf(const RecordSettings& settings) const
{
    QStringList disks;
    for (const std::string& name : settings.disks) {
        const QString disk = diskNameOf(name);
        // Recording into the bare folder would fill the system's disk, and hide the files once the disk is back.
        if (m_preferences.isUnmounted(disk))
            continue;
        const auto distrusted = m_distrustedUntil.find(disk);
        const bool isTrusted = distrusted == m_distrustedUntil.end() || distrusted->second < Clock::now();
        if (isTrusted && freeBytes(disk) >= 0)
            disks.insert(disk == m_current ? 0 : disks.size(), disk);
    }
    return disks;
}

// On the oldest of the disks where deleting can make the room that is missing, the recordings are deleted, the oldest
// first, until what their files held makes up that room. The recordings wait meanwhile, so that it goes on for a while
// at most, and the next pass deletes on. One that the system will not delete is passed over, and named once; a disk
// that refuses for its own reasons is passed over for a while, as after a failed write.
QString Disks::makeRoom(const QStringList& disks, qint64 reserve)
{
    const Clock::time_point until = Clock::now() + kMostDeletingTime;
    noteWrittenFiles();
    std::vector<Tally> tallies;
    for (const QString& disk : disks)
        tallies.push_back(tallyOf(disk, reserve));
    Tally* making = nullptr; // once deleting has freed some of the room there
    qint64 freed = 0;
    for (bool isTimeUp = false;; isTimeUp = Clock::now() >= until) {
        Tally* oldest = making;
        for (Tally& tally : tallies) {
            if (!making && tally.isEnough()
                && (!oldest || tally.counted.front().first.isOlderThan(oldest->counted.front().first)))
                oldest = &tally;
        }
        if (!oldest || oldest->counted.empty())
            return making ? making->disk : QString();
        // Also where the rows passed so far freed nothing, as many that are gone or passed over: the recordings go on
        // into the reserve of a disk where deleting makes the room, and the next pass deletes on.
        if (isTimeUp)
            return oldest->disk;
        const RecordingIndex::File file = oldest->counted.front().first;
        const QString path = QDir::cleanPath(file.path);
        qint64 bytes = 0;
        const int error = remove(path, file.disk, bytes);
        if (error != 0 && !isNothingThere(error)) {
            if (!isRefusedForTheFile(error)) {
                distrust(file.disk);
                return {};
            }
            if (isFirstMention(path))
                qWarning().noquote() << "cannot delete the recording" << path << "-" << qt_error_string(error)
                                     << "- it is kept, and passed over";
            passOver(*oldest);
            continue;
        }
        m_index.forget(file);
        // Only succeeds with the day's last file. The folder of recordings itself stays, and none is removed that
        // lies elsewhere.
        if (const QString folder = QFileInfo(path).path(); liesInRecordFolder(folder, file.disk))
            QDir().rmdir(folder);
        oldest->missing -= bytes;
        dropOldest(*oldest);
        // Somebody else has deleted it, or it has other names, and it freed nothing: the next is tried at once, or the
        // recordings would go on into the reserve, one such row at each pass, until the disk is full.
        if (bytes == 0)
            continue;
        making = oldest;
        freed += bytes;
        if (freed >= making->wanted)
            return making->disk;
    }
}

// Where other people's files fill the disk, deleting all of ours would lose them for nothing.
Disks::Tally Disks::tallyOf(const QString& disk, qint64 reserve)
{
    Tally tally;
    tally.disk = disk;
    tally.wanted = tally.missing = reserve - roomOn(disk);
    if (const auto passedOver = m_passedOverUpTo.find(disk); passedOver != m_passedOverUpTo.end())
        tally.lastRead = passedOver->second;
    if (cannotMakeRoom(tally)) {
        tally.hasReadAll = true;
        return tally;
    }
    const qint64 missing = tally.missing;
    countOn(tally);
    if (!tally.isEnough())
        m_tooLittle[disk] = {missing - tally.missing, Clock::now() + kDistrustTime};
    return tally;
}

// Where even all of them could not make the room, as with a reserve larger than the disk or with other people's files
// on it, reading them one by one at every pass would keep the recorder busy for as long as the index is. No deleting
// frees more than the disk's files hold, nor, for a while, more than its recordings held when they were counted: their
// rows' sizes say nothing, as an edited index may say anything.
bool Disks::cannotMakeRoom(const Tally& tally) const
{
    const auto counted = m_tooLittle.find(tally.disk);
    const bool isCounted = counted != m_tooLittle.end() && counted->second.until > Clock::now();
    return tally.missing - kMegabyte > usedBytes(tally.disk)
           || (isCounted && tally.missing - kMegabyte > counted->second.bytes);
}

// An index that was restored or edited may name any file: one that is no recording, or that a recording writes under
// another name, is forgotten on the way and never deleted. The row of a file that a recording writes, though edited to
// look finished, waits until it is.
void Disks::countOn(Tally& tally)
{
    for (int rows = kFirstPageRows; tally.missing > 0 && !tally.hasReadAll; rows = std::min(2 * rows, kMaxPageRows)) {
        const std::vector<RecordingIndex::File> page = m_index.recordingsOn(tally.disk, tally.lastRead, rows);
        auto file = page.begin();
        for (; file != page.end() && tally.missing > 0; ++file) {
            tally.lastRead = *file;
            Found found = findOnDisk(*file);
            const auto written = found.identity ? m_written.find(*found.identity) : m_written.end();
            if (written != m_written.end() && written->second != file->path)
                found.strangeness = "by another name of the file that a recording writes";
            if (!found.strangeness.isEmpty()) {
                if (isFirstMention(file->path))
                    qWarning().noquote() << "the recording index names" << file->path << found.strangeness
                                         << "- it is dropped from the index, and not deleted";
                m_index.forget(*file);
                continue;
            }
            if (written != m_written.end())
                continue;
            tally.counted.emplace_back(*file, found.freed); // no more than the disk holds, so the sum cannot overflow
            tally.missing -= found.freed;
        }
        tally.hasReadAll = file == page.end() && static_cast<int>(page.size()) < rows;
    }
}

// The tally's oldest, which the system would not delete, makes no room.
void Disks::passOver(Tally& tally)
{
    m_passedOverUpTo[tally.disk] = tally.counted.front().first;
    dropOldest(tally);
}

void Disks::dropOldest(Tally& tally)
{
    tally.missing += tally.counted.front().second;
    tally.counted.pop_front();
    countOn(tally);
}

bool Disks::isFirstMention(const QString& path)
{
    return m_mentioned.insert(path).second;
}

void Disks::noteWrittenFiles()
{
    m_written.clear();
    for (const QString& path : m_writtenFiles ? m_writtenFiles() : std::vector<QString>()) {
        struct stat file = {};
        if (!path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &file) == 0)
            m_written.emplace(std::pair(file.st_dev, file.st_ino), path);
    }
}

// Room that shows only later is counted at once, or a file would be deleted with every write until it does. Returns
// why the file could not be deleted, as an error number: also when it may not even be looked at, as in a folder of
// another owner, for it is there all the same, and when there was none to delete. What deleting freed is read from the
// file.
int Disks::remove(const QString& path, const QString& disk, qint64& freed)
{
    freed = 0;
    const QByteArray name = QFile::encodeName(path);
    struct stat file = {};
    if (::lstat(name.constData(), &file) != 0)
        return errno;
    const qint64 size = freedByDeleting(file);
    const qint64 freeBefore = freeBytes(disk);
    if (::unlink(name.constData()) != 0)
        return errno;
    freed = size;
    if (size > 0 && freeBytes(disk) - freeBefore < size / 2) {
        ComingRoom& coming = m_comingRoom[disk];
        if (coming.until <= Clock::now())
            coming = {0, Clock::now() + kFreeingTime};
        coming.bytes += size;
    }
    return 0;
}

} // namespace halden
