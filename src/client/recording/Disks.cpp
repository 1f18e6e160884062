#include "recording/Disks.h"

#include "base/Files.h"
#include "base/Text.h"
#include "recording/Recording.h"
#include "store/Preferences.h"
#include "store/RecordingIndex.h"

#include <QDebug>
#include <QDir>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace halden {

namespace {

constexpr qint64 kMegabyte = qint64{1024} * 1024;
// For a disk whose write failed for a reason that nothing shows, and for a count of recordings that was too little.
constexpr std::chrono::seconds kWaitingTime{30};
constexpr std::chrono::seconds kFreeingTime{40}; // copy-on-write file systems take up to half a minute
// The longest that recycling deletes at one pass, while the recordings wait: half of the time between two writes.
constexpr std::chrono::milliseconds kMostDeletingTime{250};
// Rows read at first from the index when looking for recordings to delete. Mostly the first is enough, so further
// pages grow.
constexpr int kFirstPageRows = 8;
constexpr int kMaxPageRows = 512;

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
    , m_releases(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
}

Disks::~Disks()
{
    if (m_releases >= 0)
        ::close(m_releases);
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

// Where no disk that can be written can take the recordings and one that is passed over has the room, they stop for
// want of a disk that can be written, not for room.
Disks::Choice Disks::choose(const RecordSettings& settings, bool mayLeave)
{
    lapse(namesOf(settings));
    const QStringList disks = usableOf(settings);
    if (disks.isEmpty())
        return {{}, Trouble::Unusable, namesOf(settings)};

    const qint64 reserve = std::max(settings.reserveMB, 1) * kMegabyte;
    const auto roomy =
        std::find_if(disks.begin(), disks.end(), [&](const QString& disk) { return roomOn(disk) >= reserve; });
    m_current = roomy != disks.end() ? *roomy : settings.overwrite ? makeRoom(disks, reserve, mayLeave) : QString();
    if (!m_current.isEmpty())
        return {m_current, Trouble::None};
    QStringList unwritable;
    for (const QString& disk : namesOf(settings)) {
        if (!disks.contains(disk) && roomOn(disk) >= reserve)
            unwritable << disk;
    }
    return unwritable.isEmpty() ? Choice{{}, Trouble::Full, disks} : Choice{{}, Trouble::Unusable, unwritable};
}

void Disks::writeFailed(const QString& disk, const Recording::Failure& failure)
{
    DiskState& state = stateOf(disk);
    const std::optional<Volume> volume = volumeOf(disk);
    const QString why = failure.error != 0 ? qt_error_string(failure.error) : QString();
    bool isNews = false;
    if (failure.isWantOfRoom()) {
        isNews = !state.full;
        state.full = DiskState::Full{volume ? volume->room : Room(), Clock::now()};
    } else {
        // Where the system names no reason, what the log was told of the disk stands.
        isNews = !why.isEmpty() && std::exchange(state.toldWhy, why) != why;
        markFailed(state, volume);
    }
    if (isNews && !why.isEmpty())
        qWarning().noquote() << (failure.isOpening ? "cannot record to" : "cannot write to") << failure.path << "-"
                             << why;
}

void Disks::tryDisksAgain()
{
    m_disksTriedAt = Clock::now();
}

void Disks::tryAllAgain()
{
    m_disksTriedAt = m_allTriedAt = Clock::now();
}

void Disks::countAgain()
{
    m_countedAgainAt = Clock::now();
}

std::optional<Disks::Volume> Disks::volumeOf(const QString& disk)
{
    struct statvfs volume = {};
    if (statvfs(QFile::encodeName(disk).constData(), &volume) != 0)
        return std::nullopt;
    const auto frame = static_cast<qint64>(volume.f_frsize);
    // A file system that counts no files sets them no limit.
    const qint64 files =
        volume.f_files == 0 ? std::numeric_limits<qint64>::max() : static_cast<qint64>(volume.f_favail);
    return Volume{{static_cast<qint64>(volume.f_bavail) * frame, files},
                  static_cast<qint64>(volume.f_blocks - volume.f_bfree) * frame,
                  (volume.f_flag & ST_RDONLY) != 0};
}

// The marks of the disks that are no longer among these are dropped, so that one that is not used, as a network share
// that hangs, holds up no pass.
void Disks::lapse(const QStringList& disks)
{
    readReleases();
    for (auto state = m_states.begin(); state != m_states.end();) {
        if (disks.contains(state->first)) {
            lapse(state->second, volumeOf(state->first));
            ++state;
            continue;
        }
        for (const ComingRoom& coming : state->second.coming) {
            if (coming.watch >= 0)
                inotify_rm_watch(m_releases, coming.watch);
        }
        state = m_states.erase(state);
    }
    m_released.clear();
}

// The one place where what the recorder knows of a disk lapses.
void Disks::lapse(DiskState& state, const std::optional<Volume>& volume)
{
    const Clock::time_point now = Clock::now();
    // Where no file could be made for want of them, room for more files is enough.
    const auto hasMoreRoom = [&](const Room& then) {
        return volume && (then.files <= 0 ? volume->room.files > then.files : volume->room.bytes > then.bytes);
    };
    if (state.full && (state.full->since <= m_disksTriedAt || hasMoreRoom(state.full->room)))
        state.full.reset();
    if (state.failedSince && (*state.failedSince <= m_disksTriedAt || *state.failedSince + kWaitingTime <= now))
        state.failedSince.reset();
    if (state.tooLittle
        && (state.tooLittle->since <= std::max(m_disksTriedAt, m_countedAgainAt)
            || state.tooLittle->since + kWaitingTime <= now))
        state.tooLittle.reset();
    if (state.passedOver && state.passedOver->since <= m_allTriedAt)
        state.passedOver.reset();
    for (auto coming = state.coming.begin(); coming != state.coming.end();) {
        if (coming->watch >= 0 && m_released.count(coming->watch) > 0) {
            coming->watch = -1;
            coming->until = state.freesLate ? now + kFreeingTime : now;
        }
        if (coming->until > now && shownOf(*coming, volume) < coming->bytes) {
            ++coming;
            continue;
        }
        if (coming->watch >= 0)
            inotify_rm_watch(m_releases, coming->watch);
        coming = state.coming.erase(coming);
    }
    // What the log was told for the read-only flag lapses with the flag.
    const bool isReadOnly = volume && volume->isReadOnly;
    if (std::exchange(state.wasReadOnly, isReadOnly) && !isReadOnly)
        state.toldWhy.clear();
}

// The files that were deleted while somebody held them, and have been let go since.
void Disks::readReleases()
{
    if (m_releases < 0)
        return;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size = 0; (size = ::read(m_releases, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if ((event->mask & (IN_DELETE_SELF | IN_IGNORED)) != 0)
                m_released.insert(event->wd);
            at += sizeof(inotify_event) + event->len;
        }
    }
}

// What of the room that a deletion freed the disk shows by now: nothing while somebody holds the file.
qint64 Disks::shownOf(const ComingRoom& coming, const std::optional<Volume>& volume)
{
    if (coming.watch >= 0 || !volume)
        return 0;
    const qint64 shown =
        std::max(volume->room.bytes - coming.after.room.bytes, coming.after.usedBytes - volume->usedBytes);
    return std::clamp<qint64>(shown, 0, coming.bytes);
}

// A disk whose write failed for want of room, as with a quota, has none until deleting or somebody else frees some.
qint64 Disks::roomOn(const QString& disk)
{
    const DiskState& state = stateOf(disk);
    const std::optional<Volume> volume = volumeOf(disk);
    qint64 room = state.full ? 0 : volume ? volume->room.bytes : -1;
    for (const ComingRoom& coming : state.coming)
        room += coming.bytes - shownOf(coming, volume);
    return room;
}

// The current one first.
QStringList Disks::usableOf(const RecordSettings& settings)
{
    QStringList disks;
    for (const std::string& name : settings.disks) {
        const QString disk = diskNameOf(name);
        // Recording into the bare folder would fill the system's disk, and hide the files once the disk is back.
        if (m_preferences.isUnmounted(disk))
            continue;
        if (const std::optional<Volume> volume = volumeOf(disk); volume && !isPassedOver(disk, *volume))
            disks.insert(disk == m_current ? 0 : disks.size(), disk);
    }
    return disks;
}

// For writing and for recycling, while the file system says that it cannot be written, or for a while after it failed
// for a reason that nothing shows.
bool Disks::isPassedOver(const QString& disk, const Volume& volume)
{
    if (volume.isReadOnly)
        passOverDisk(disk, qt_error_string(EROFS));
    return volume.isReadOnly || stateOf(disk).failedSince;
}

// Named once in the log, until the reason changes.
void Disks::passOverDisk(const QString& disk, const QString& why)
{
    if (std::exchange(stateOf(disk).toldWhy, why) != why)
        qWarning().noquote() << "recording passes over" << disk << "-" << why;
}

// A read-only disk is passed over for as long as its flag says so; one that failed for a reason that nothing shows, for
// a while.
void Disks::markFailed(DiskState& state, const std::optional<Volume>& volume)
{
    if (!volume || !volume->isReadOnly)
        state.failedSince = Clock::now();
}

// On the oldest of the disks where deleting can make the room that is missing, the recordings are deleted, the oldest
// first, until what their files held makes up that room; on the disk being written, its own oldest, unless recording
// may leave it now. The recordings wait meanwhile, so that it goes on for a while at most, and the next pass deletes
// on. One that the system will not delete is passed over, and named once; a disk that refuses for its own reasons is
// passed over as after a failed write, and recycling goes on on the others.
QString Disks::makeRoom(const QStringList& disks, qint64 reserve, bool mayLeave)
{
    const Clock::time_point until = Clock::now() + kMostDeletingTime;
    noteWrittenFiles();
    std::vector<Tally> tallies;
    for (const QString& disk : disks)
        tallies.push_back(tallyOf(disk, reserve));
    Tally* making = nullptr; // once deleting has freed some of the room there
    qint64 freed = 0;
    for (bool isTimeUp = false;; isTimeUp = Clock::now() >= until) {
        const auto current = std::find_if(tallies.begin(), tallies.end(), [&](const Tally& tally) {
            return !mayLeave && tally.disk == m_current && tally.isEnough();
        });
        Tally* oldest = making ? making : current != tallies.end() ? &*current : nullptr;
        for (Tally& tally : tallies) {
            if (!making && current == tallies.end() && tally.isEnough()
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
                passOverDisk(file.disk, qt_error_string(error));
                markFailed(stateOf(file.disk), volumeOf(file.disk));
                oldest->counted.clear();
                oldest->hasReadAll = true;
                if (making == oldest) {
                    making = nullptr;
                    freed = 0;
                }
                continue;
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
    DiskState& state = stateOf(disk);
    if (state.passedOver)
        tally.lastRead = state.passedOver->upTo;
    if (cannotMakeRoom(tally)) {
        tally.hasReadAll = true;
        return tally;
    }
    const qint64 missing = tally.missing;
    countOn(tally);
    if (!tally.isEnough())
        state.tooLittle = DiskState::TooLittle{missing - tally.missing, Clock::now()};
    return tally;
}

// Where even all of them could not make the room, as with a reserve larger than the disk or with other people's files
// on it, reading them one by one at every pass would keep the recorder busy for as long as the index is. No deleting
// frees more than the disk's files hold, nor, for a while, more than its recordings held when they were counted: their
// rows' sizes say nothing, as an edited index may say anything.
bool Disks::cannotMakeRoom(const Tally& tally)
{
    const std::optional<Volume> volume = volumeOf(tally.disk);
    const std::optional<DiskState::TooLittle>& counted = stateOf(tally.disk).tooLittle;
    return (volume && tally.missing - kMegabyte > volume->usedBytes)
           || (counted && tally.missing - kMegabyte > counted->bytes);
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
    stateOf(tally.disk).passedOver = DiskState::PassedOver{tally.counted.front().first, Clock::now()};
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

// Room that shows only later is counted until it shows, or a file would be deleted with every write until it does:
// while somebody holds the file, until they let it go, and where the file system frees late, until the disk shows it,
// for a while at most. It is counted once, as the room that the file system shows is no longer counted again. Returns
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
    const int watch = size > 0 && m_releases >= 0
                          ? inotify_add_watch(m_releases, name.constData(), IN_DELETE_SELF | IN_DONT_FOLLOW)
                          : -1;
    const std::optional<Volume> before = volumeOf(disk);
    if (::unlink(name.constData()) != 0) {
        const int error = errno;
        if (watch >= 0)
            inotify_rm_watch(m_releases, watch);
        return error;
    }
    freed = size;
    if (size == 0)
        return 0;
    // Read before the room, so that a reader that lets the file go meanwhile is not taken for a late file system.
    readReleases();
    const bool isLetGo = watch >= 0 && m_released.erase(watch) > 0;
    const std::optional<Volume> after = volumeOf(disk);
    DiskState& state = stateOf(disk);
    // Let go, yet the room does not show: the file system frees late.
    if (before && after && after->room.bytes - before->room.bytes < size / 2) {
        state.freesLate = state.freesLate || isLetGo;
        state.coming.push_back({size, isLetGo ? -1 : watch, *after, Clock::now() + kFreeingTime});
        return 0;
    }
    if (watch >= 0)
        inotify_rm_watch(m_releases, watch);
    if (before && after) {
        state.freesLate = false;
        // What it showed is not taken for the room that a deletion before it freed late.
        for (ComingRoom& coming : state.coming) {
            coming.after.room.bytes += after->room.bytes - before->room.bytes;
            coming.after.usedBytes -= before->usedBytes - after->usedBytes;
        }
    }
    return 0;
}

} // namespace halden
