#include "store/RecordingIndex.h"

#include "base/Files.h"
#include "base/Text.h"
#include "store/Preferences.h"
#include "store/WaitingWrites.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halden {

namespace {

// Also the most of what waits that a program which is killed loses.
constexpr std::chrono::seconds kKeepingInterval{1};
constexpr int kKeptVersion = 1;
// The field of a kept file that names the data folder whose index kept it, by its id; older files name none.
constexpr char kKeptDataFolder[] = "dataFolder";
// Days of recordings in files of a few minutes. Their finishes and forgets are not counted: there are no more of those
// than there are rows and new files.
constexpr std::size_t kMostHeldBackFiles = 10000;
// Far more than the changes of as many new files take, with their finishes.
constexpr qint64 kMostKeptBytes = qint64{64} * 1024 * 1024;
// Names tried beside a kept file that cannot be read, to move it to.
constexpr int kMostAsideNames = 100;

constexpr char kBegin[] = "REPLACE INTO recordings VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, NULL, NULL)";
constexpr char kFinish[] = "UPDATE recordings SET end_time = ?, size = ? WHERE path = ?";
constexpr char kForgetPath[] = "DELETE FROM recordings WHERE path = ?";
constexpr char kForgetRow[] = "DELETE FROM recordings WHERE id = ?";

std::time_t lastWritten(const QFileInfo& file, std::time_t start)
{
    return std::max<std::time_t>(file.lastModified().toSecsSinceEpoch(), start + 1);
}

QString heldBackFileOf(const QString& disk)
{
    return disk + RecordingIndex::kFolder + '/' + RecordingIndex::kHeldBackFile;
}

// As the file on the disk keeps it; the disk itself is the file's.
QJsonObject keptFormOf(const char* statement, const QVariantList& values)
{
    if (statement == kBegin)
        return {{"kind", "begin"},
                {"path", values[0].toString()},
                {"device", values[2].toLongLong()},
                {"channel", values[3].toInt()},
                {"window", values[4].toInt()},
                {"type", values[5].toInt()},
                {"start", values[6].toLongLong()}};
    if (statement == kFinish)
        return {{"kind", "finish"},
                {"path", values[2].toString()},
                {"end", values[0].toLongLong()},
                {"size", values[1].toLongLong()}};
    return {{"kind", "forget"}, {"path", values[0].toString()}};
}

// As the recorder names its files in the disk's folder of recordings: the day's folder, then the device, the channel
// and the time, with a number where that name was taken, and the kind of video.
bool hasRecordingName(const QString& path, const QString& disk)
{
    static const QRegularExpression kName(R"(^[0-9]{8}/[0-9]+_[0-9]+_[0-9]{6}(~[0-9]+)?\.h26[45]$)");
    return RecordingIndex::isNamedAsWritten(path, disk)
           && kName.match(path.mid(disk.size() + QString(RecordingIndex::kFolder).size() + 1)).hasMatch();
}

// Only a file of its own, and no larger than the index writes: anyone who may write the disk may put a link there, or a
// pipe that would hold the reading up. Empty where it is read, or why not.
QString readKept(const QString& path, QByteArray& bytes)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return qt_error_string(errno);
    const auto closing = qScopeGuard([handle] { ::close(handle); });
    struct stat found = {};
    if (::fstat(handle, &found) != 0)
        return qt_error_string(errno);
    if (!S_ISREG(found.st_mode))
        return "it is no file";
    const QString tooLarge = QString("it holds more than %1 bytes").arg(kMostKeptBytes);
    if (found.st_size > kMostKeptBytes)
        return tooLarge;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t step = ::read(handle, chunk, sizeof chunk);
        if (step == 0)
            return {};
        if (step < 0 && errno != EINTR)
            return qt_error_string(errno);
        bytes.append(chunk, static_cast<int>(std::max<ssize_t>(step, 0)));
        if (bytes.size() > kMostKeptBytes)
            return tooLarge;
    }
}

// Under the first free name beside it, so that nothing is written over. The name itself is moved, whatever it is: a
// link is not followed. Empty where it is moved, or why not.
QString moveAside(const QString& path)
{
    const QByteArray from = QFile::encodeName(path);
    QString aside;
    for (int number = 1; number <= kMostAsideNames; ++number) {
        aside = QString("%1.unread-%2").arg(path).arg(number);
        const QByteArray to = QFile::encodeName(aside);
        int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system that cannot rename so may still give the file a second name, which replaces none.
            result = ::link(from.constData(), to.constData());
            if (result == 0 && ::unlink(from.constData()) != 0)
                return qt_error_string(errno);
        }
        if (result == 0) {
            qWarning().noquote() << "what lay in" << path << "is moved to" << aside
                                 << "- the recordings index keeps what it holds back in its place";
            return {};
        }
        if (errno != EEXIST)
            return qt_error_string(errno);
    }
    return QString("no name beside it up to %1 is free").arg(aside);
}

// Where this run has seen the file at that name.
bool isListed(const std::map<QString, FileIdentity>& known, const QString& path, const FileIdentity& file)
{
    const auto entry = known.find(path);
    return entry != known.end() && entry->second == file;
}

std::optional<qlonglong> wholeNumberOf(const QJsonValue& value)
{
    constexpr double kLargestExact = 9007199254740992.0; // 2^53
    const double number = value.toDouble(std::nan(""));
    if (!(std::abs(number) <= kLargestExact) || std::trunc(number) != number)
        return std::nullopt;
    return static_cast<qlonglong>(number);
}

} // namespace

bool RecordingIndex::isNamedAsWritten(const QString& path, const QString& disk)
{
    const QString folder = disk + kFolder + '/';
    if (!disk.endsWith('/') || !path.startsWith(folder))
        return false;
    const QStringList steps = path.mid(folder.size()).split('/');
    const auto isPlain = [](const QString& step) { return !step.isEmpty() && step != "." && step != ".."; };
    return steps.size() == 2 && std::all_of(steps.begin(), steps.end(), isPlain);
}

RecordingIndex::RecordingIndex(Database& database, const Preferences& preferences)
    : m_database(database)
    , m_preferences(preferences)
{
}

// Where the data folder's id is still not stored, the disks' files are written again so as to name none.
RecordingIndex::~RecordingIndex()
{
    const std::lock_guard lock(m_mutex);
    enterHeldBackNow();
    keepHeldBack(true);
    if (m_heldBack.empty())
        return;
    // Forgets of rows are made up for by recycling.
    std::size_t lostFiles = 0;
    for (const Change& change : m_heldBack)
        lostFiles += change.isNewFile && m_changedDisks.count(change.disk) > 0;
    if (lostFiles > 0)
        qWarning().noquote() << "the recordings index in" << m_database.path() << "could not enter" << lostFiles
                             << "new recordings, nor keep them on their disks - their files stay there, unknown to it";
    else
        qInfo().noquote() << "the recordings index in" << m_database.path() << "could not enter" << m_heldBack.size()
                          << "changes - they are kept on the disks, and entered at the next start";
}

bool RecordingIndex::begin(const Entry& entry)
{
    return enter({kBegin,
                  {entry.path, entry.disk, qlonglong{entry.deviceId}, entry.channel, entry.window, entry.type,
                   qlonglong{entry.start}},
                  entry.disk,
                  true});
}

void RecordingIndex::finish(const Entry& recording, std::time_t end, qint64 size)
{
    enter({kFinish, {qlonglong{end}, size, recording.path}, recording.disk});
}

void RecordingIndex::forget(const Entry& recording)
{
    enter({kForgetPath, {recording.path}, recording.disk});
}

void RecordingIndex::forget(const File& file)
{
    if (file.isHeldBack)
        enter({kForgetPath, {file.path}, file.disk});
    else
        enter({kForgetRow, {file.id}, {}});
}

// What an earlier run kept goes first, as it was held back before anything of this one.
void RecordingIndex::recover(const QStringList& disks)
{
    takeKept(disks);
    // Those that were kept finish themselves: each start while the index cannot be written would add a finish again.
    std::set<QString> ended;
    {
        const std::lock_guard lock(m_mutex);
        for (const Change& change : m_heldBack) {
            if (change.statement == kFinish || change.statement == kForgetPath)
                ended.insert(change.values[change.statement == kFinish ? 2 : 0].toString());
        }
    }
    for (const Database::Row& row :
         m_database.select("SELECT path, disk, start_time FROM recordings WHERE size IS NULL")) {
        // A file that is not there may be on a disk that comes back.
        if (const QFileInfo file(row[0].toString()); file.exists() && ended.count(file.filePath()) == 0) {
            Entry recording;
            recording.path = file.filePath();
            recording.disk = row[1].toString();
            finish(recording, lastWritten(file, row[2].toLongLong()), file.size());
        }
    }
}

void RecordingIndex::takeKept(const QStringList& disks)
{
    const std::lock_guard lock(m_mutex);
    bool hasTaken = false;
    for (const QString& disk : disks)
        hasTaken = takeKeptOn(disk) || hasTaken;
    if (hasTaken) {
        m_hasRevealed = true; // recordings that a count may have been short of
        keepHeldBack(true);
    }
}

// What lies at the kept file's name and is neither this run's nor taken yet: an earlier run's, also where the disk was
// chosen or mounted after the start. Each file is read once, however the disk's name is spelled. The file is written
// again only with all of its changes, or removed; one that cannot be read is left as it is until something is to be
// kept in its place, and another data folder's is left as it is. The bare folder of a disk that is not mounted is not
// looked into: anyone who may write the disk that holds it may put a file there.
bool RecordingIndex::takeKeptOn(const QString& disk)
{
    if (disk.isEmpty() || isUnmounted(disk))
        return false;
    const QString path = heldBackFileOf(disk);
    struct stat found = {};
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0) {
        noteKeptTrouble(KeptAction::Look, path, isNothingThere(errno) ? QString() : qt_error_string(errno));
        return false;
    }
    noteKeptTrouble(KeptAction::Look, path, {});
    const FileIdentity file = identityOf(found);
    if (isOwnKept(file) || isListed(m_unreadKept, path, file) || isListed(m_othersKept, path, file))
        return false;
    Kept kept = keptOn(disk, path);
    m_unreadKept.erase(path);
    switch (kept.kind) {
    case Kept::Kind::Unread:
        m_othersKept.erase(path);
        m_unreadKept[path] = file;
        return false;
    case Kept::Kind::Others:
        // Written anew while its program records: named once.
        if (m_othersKept.count(path) == 0)
            qWarning().noquote() << "what lies in" << path
                                 << "is kept by the recordings index of another data folder - it is left there";
        m_othersKept[path] = file;
        return false;
    case Kept::Kind::Taken:
        break;
    }
    m_othersKept.erase(path);
    m_ownKept[path] = file;
    m_takingKeptOn.insert(disk);
    changeOfDisk(disk);
    for (Change& change : kept.changes)
        enterInTurn(std::move(change));
    m_takingKeptOn.erase(disk);
    return true;
}

// Once for each reason, until it can be done again.
void RecordingIndex::noteKeptTrouble(KeptAction action, const QString& file, const QString& trouble)
{
    const std::pair key(action, file);
    if (trouble.isEmpty()) {
        m_keptTroubles.erase(key);
        return;
    }
    if (const auto [last, isNew] = m_keptTroubles.try_emplace(key, trouble);
        isNew || std::exchange(last->second, trouble) != trouble)
        qWarning().noquote() << (action == KeptAction::Look ? "cannot look at what the recordings index held back in"
                                                            : "cannot keep what the recordings index holds back in")
                             << file << "-" << trouble;
}

bool RecordingIndex::isOwnKept(const FileIdentity& file) const
{
    return std::any_of(m_ownKept.begin(), m_ownKept.end(), [&](const auto& own) { return own.second == file; });
}

// Only the changes of this disk's recordings are taken, spelled as the recorder spells them. One that was begun and
// not finished is finished by its file, as nothing is written at the start; one whose file is gone is forgotten.
// None where the file cannot be read, or names another data folder than this one.
RecordingIndex::Kept RecordingIndex::keptOn(const QString& disk, const QString& file) const
{
    QByteArray bytes;
    QJsonParseError error{};
    QJsonObject kept;
    QString trouble = readKept(file, bytes);
    if (trouble.isEmpty()) {
        kept = QJsonDocument::fromJson(bytes, &error).object();
        if (error.error != QJsonParseError::NoError)
            trouble = error.errorString();
        else if (kept.value("version").toInt() != kKeptVersion)
            trouble = "its version is not known";
    }
    if (!trouble.isEmpty()) {
        qWarning().noquote() << "cannot read what the recordings index held back in" << file << "-" << trouble
                             << "- it is left there";
        return {Kept::Kind::Unread};
    }
    if (kept.contains(kKeptDataFolder) && kept.value(kKeptDataFolder) != QJsonValue(m_preferences.dataFolderId()))
        return {Kept::Kind::Others};
    std::vector<Change> changes;
    std::map<QString, std::time_t> begun; // not finished yet, with their starts
    int strangeCount = 0;
    for (const QJsonValue& value : kept.value("changes").toArray()) {
        const QJsonObject change = value.toObject();
        const QString path = change.value("path").toString();
        const QString kind = change.value("kind").toString();
        if (!hasRecordingName(path, disk)) {
            ++strangeCount;
        } else if (kind == "begin") {
            const auto device = wholeNumberOf(change.value("device"));
            const auto channel = wholeNumberOf(change.value("channel"));
            const auto window = wholeNumberOf(change.value("window"));
            const auto type = wholeNumberOf(change.value("type"));
            const auto start = wholeNumberOf(change.value("start"));
            if (!device || !channel || !window || !type || !start) {
                ++strangeCount;
                continue;
            }
            changes.push_back({kBegin, {path, disk, *device, *channel, *window, *type, *start}, disk, true});
            begun[path] = *start;
        } else if (const auto end = wholeNumberOf(change.value("end")), size = wholeNumberOf(change.value("size"));
                   kind == "finish" && end && size) {
            changes.push_back({kFinish, {*end, *size, path}, disk});
            begun.erase(path);
        } else if (kind == "forget") {
            changes.push_back({kForgetPath, {path}, disk});
            begun.erase(path);
        } else {
            ++strangeCount;
        }
    }
    if (strangeCount > 0)
        qWarning().noquote() << "what the recordings index held back in" << file << "has" << strangeCount
                             << "changes that are none of its recordings on" << disk << "- they are not entered";
    for (const auto& [path, start] : begun) {
        if (const QFileInfo recording(path); recording.exists())
            changes.push_back({kFinish, {qlonglong{lastWritten(recording, start)}, recording.size(), path}, disk});
        else
            changes.push_back({kForgetPath, {path}, disk});
    }
    return {Kept::Kind::Taken, std::move(changes)};
}

void RecordingIndex::enterHeldBack()
{
    const std::lock_guard lock(m_mutex);
    if (isTimeToTry())
        enterHeldBackNow();
    keepHeldBack(false);
}

bool RecordingIndex::popRevealed()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_hasRevealed, false);
}

RecordingIndex::Backlog RecordingIndex::backlog() const
{
    const std::lock_guard lock(m_mutex);
    if (m_heldBack.empty())
        return Backlog::None;
    return m_heldBackFiles < kMostHeldBackFiles ? Backlog::Some : Backlog::Full;
}

// What an earlier run kept on a disk that was mounted or chosen since the start goes before this run's files there.
bool RecordingIndex::enter(Change change)
{
    const std::lock_guard lock(m_mutex);
    const bool hasTaken = change.isNewFile && takeKeptOn(change.disk);
    const bool isEntered = enterInTurn(std::move(change));
    keepHeldBack(hasTaken);
    return isEntered;
}

// Behind what is held back, so that a file's changes are entered in their order. One that fails by itself is not held
// back, as it would hold up all others. None waits for another program's lock, as what cannot be written now is held
// back: the recorder would wait with it, and so would all that use the database behind it, a pane's record button too.
bool RecordingIndex::enterInTurn(Change change)
{
    if (isTimeToTry())
        enterHeldBackNow();
    if (!m_heldBack.empty())
        return holdBack(std::move(change));
    switch (m_database.write(change.statement, change.values, Database::Lock::DoNotWaitFor)) {
    case Database::Outcome::Done:
        return true;
    case Database::Outcome::Deferred:
        return holdBack(std::move(change));
    case Database::Outcome::Refused:
        break;
    }
    return false;
}

// The database has named the statement that failed; the first change held back names the index, once.
bool RecordingIndex::holdBack(Change change)
{
    if (m_heldBack.empty()) {
        qWarning().noquote() << "the recordings index in" << m_database.path()
                             << "cannot be written - recording goes on, and what it cannot enter is held back until"
                                " it can";
        m_nextTry = Clock::now() + kStoreRetryInterval;
    }
    if (change.isNewFile) {
        if (m_heldBackFiles >= kMostHeldBackFiles) {
            if (!std::exchange(m_isFullMentioned, true))
                qWarning() << "the recordings index holds back" << m_heldBackFiles
                           << "new recordings, as many as it keeps - no more are begun until it can be written";
            return false;
        }
        ++m_heldBackFiles;
    } else if (change.statement == kForgetRow
               && !m_heldBackForgottenRows.insert(change.values[0].toLongLong()).second) {
        return true;
    }
    changeOfDisk(change.disk);
    m_heldBack.push_back(std::move(change));
    return true;
}

bool RecordingIndex::isTimeToTry() const
{
    return !m_heldBack.empty() && Clock::now() >= m_nextTry;
}

void RecordingIndex::enterHeldBackNow()
{
    if (m_heldBack.empty())
        return;
    for (; !m_heldBack.empty(); m_heldBack.pop_front()) {
        const Change& change = m_heldBack.front();
        const Database::Outcome outcome =
            m_database.write(change.statement, change.values, Database::Lock::DoNotWaitFor);
        if (outcome == Database::Outcome::Deferred) {
            m_nextTry = Clock::now() + kStoreRetryInterval;
            keepHeldBack(false);
            return;
        }
        m_heldBackFiles -= change.isNewFile;
        if (change.statement == kForgetRow)
            m_heldBackForgottenRows.erase(change.values[0].toLongLong());
        m_hasRevealed =
            m_hasRevealed
            || (outcome == Database::Outcome::Done && (change.statement == kBegin || change.statement == kFinish));
        changeOfDisk(change.disk);
    }
    m_isFullMentioned = false;
    keepHeldBack(true); // that it is not entered again
    qInfo().noquote() << "the recordings index in" << m_database.path()
                      << "can be written again, and has entered what it held back";
}

void RecordingIndex::changeOfDisk(const QString& disk)
{
    if (disk.isEmpty())
        return;
    m_changedDisks.insert(disk);
    if (m_preferences.wasMountPoint(disk))
        m_mountPoints.insert(disk);
}

bool RecordingIndex::isUnmounted(const QString& disk) const
{
    return m_preferences.isUnmounted(disk)
           || (m_mountPoints.count(disk) > 0 && !isMountPoint(QFile::encodeName(disk).toStdString()));
}

void RecordingIndex::keepHeldBack(bool isDue)
{
    const Clock::time_point now = Clock::now();
    if (m_changedDisks.empty() || (!isDue && now < m_nextKeeping))
        return;
    m_nextKeeping = now + kKeepingInterval;
    // Before anything is written in place of what an earlier run left. Taking it may write the files itself.
    for (const QString& disk : std::vector<QString>(m_changedDisks.begin(), m_changedDisks.end()))
        takeKeptOn(disk);
    for (auto disk = m_changedDisks.begin(); disk != m_changedDisks.end();)
        disk = keepHeldBackOn(*disk) ? m_changedDisks.erase(disk) : std::next(disk);
    if (m_mountPoints.empty())
        return;
    std::set<QString> holding = m_changedDisks;
    for (const Change& change : m_heldBack)
        holding.insert(change.disk);
    for (auto disk = m_mountPoints.begin(); disk != m_mountPoints.end();)
        disk = holding.count(*disk) == 0 ? m_mountPoints.erase(disk) : std::next(disk);
}

// Named once for each reason, until it can be kept again. Written anew beside it and put in its place. What this run
// neither wrote nor took is not written over nor removed: what it could not read, or a link that somebody put there, is
// moved aside first, and the file that a link leads to is left as it is; another data folder's is left where it is, and
// so is what came since the name was looked at, until it has been read. Nothing is kept in the bare folder of a disk
// that is not mounted, and where nothing is left to keep, nothing is to be done there. While this run goes on its files
// name the data folder's id, stored or not yet, so that no other folder takes them meanwhile; the last ones name none
// where it is still not stored, as the next start makes another.
bool RecordingIndex::keepHeldBackOn(const QString& disk)
{
    if (m_takingKeptOn.count(disk) > 0)
        return false;
    QJsonArray changes;
    for (const Change& change : m_heldBack) {
        if (change.disk == disk)
            changes.append(keptFormOf(change.statement, change.values));
    }
    QJsonObject kept{{"version", kKeptVersion}, {"changes", changes}};
    // An id that is not stored yet would be another at the next start, also after a kill, which then took none of
    // these for its own: such a file names none, as an older one does.
    if (m_preferences.isDataFolderIdStored())
        kept.insert(kKeptDataFolder, m_preferences.dataFolderId());
    const QString path = heldBackFileOf(disk);
    const QByteArray name = QFile::encodeName(path);
    const bool isMounted = !isUnmounted(disk);
    struct stat found = {};
    const bool isThere = isMounted && ::lstat(name.constData(), &found) == 0;
    const FileIdentity there = identityOf(found);
    const bool isOwn = isThere && isOwnKept(there);
    QString trouble;
    QTemporaryFile file(path + ".XXXXXX");
    struct stat written = {};
    if (changes.isEmpty()) {
        if (isOwn && ::unlink(name.constData()) != 0 && errno != ENOENT)
            trouble = qt_error_string(errno);
        else if (isOwn)
            m_ownKept.erase(path);
    } else if (!isMounted) {
        trouble = "its disk is not mounted";
    } else if (isThere && isListed(m_othersKept, path, there)) {
        trouble = "the recordings index of another data folder keeps what it holds back there";
    } else if (isThere && !isOwn && !isListed(m_unreadKept, path, there)) {
        return false; // the next pass reads it first
    } else if (isThere && !isOwn && !(trouble = moveAside(path)).isEmpty()) {
        trouble.prepend("what lies there cannot be moved aside - ");
    } else if (!file.open()) {
        trouble = file.errorString();
    } else if (const std::optional<QString> unwritten =
                   writeAll(file.handle(), QJsonDocument(kept).toJson(QJsonDocument::Compact))) {
        trouble = *unwritten;
    } else if (::fsync(file.handle()) != 0 || ::fstat(file.handle(), &written) != 0
               || ::rename(QFile::encodeName(file.fileName()).constData(), name.constData()) != 0) {
        trouble = qt_error_string(errno);
    } else {
        file.setAutoRemove(false);
        m_ownKept[path] = identityOf(written);
        m_unreadKept.erase(path);
    }
    noteKeptTrouble(KeptAction::Keep, path, trouble);
    return trouble.isEmpty();
}

std::vector<tagHalden_RecordInfo> RecordingIndex::ofChannel(long deviceId, int channel, const Query& query) const
{
    return search("device = ? AND channel = ?", {qlonglong{deviceId}, channel}, query);
}

std::vector<tagHalden_RecordInfo> RecordingIndex::ofWindow(int window, const Query& query) const
{
    return search("window_number = ?", {window}, query);
}

std::vector<tagHalden_RecordInfo> RecordingIndex::search(const char* condition, QVariantList values,
                                                         const Query& query) const
{
    const std::string statement =
        std::string("SELECT path, device, channel, type, start_time, end_time FROM recordings WHERE ") + condition
        + " AND start_time <= ? AND (end_time IS NULL OR end_time > ?) AND ? IN (0, type) ORDER BY start_time, id";
    values << qlonglong{query.end} << qlonglong{query.begin} << query.type;

    std::vector<tagHalden_RecordInfo> found;
    for (const Database::Row& row : m_database.select(statement.c_str(), values)) {
        const QFileInfo file(row[0].toString());
        if (file.size() == 0)
            continue;
        tagHalden_RecordInfo record;
        setField(record.fileName, file.filePath().toStdString());
        record.deviceId = row[1].value<long>();
        record.channel = row[2].toInt();
        record.recordType = row[3].toInt();
        record.fileSize = static_cast<int>((file.size() + 1023) / 1024);
        record.startTime = row[4].toLongLong();
        record.endTime = row[5].isNull() ? lastWritten(file, record.startTime) : row[5].toLongLong();
        if (record.endTime > query.begin)
            found.push_back(record);
    }
    return found;
}

namespace {

// The rows read at once, where many whose forgets wait are passed over.
constexpr int kMostRowsRead = 4096;

RecordingIndex::File firstAfter(const std::optional<RecordingIndex::File>& after)
{
    return after.value_or(
        RecordingIndex::File{std::numeric_limits<qint64>::min(), {}, {}, std::numeric_limits<std::time_t>::min()});
}

// Among the new files whose rows wait, whose paths are their own.
bool isBeforeAmongHeldBack(const RecordingIndex::File& file, const RecordingIndex::File& other)
{
    return std::tie(file.start, file.path) < std::tie(other.start, other.path);
}

} // namespace

// The held-back files come after the rows: what the index knew of before it could not be written goes first. From a
// held-back file whose row has been entered since it was read, the rows go on after its row, so that from one that
// recycling passed over those entered with it are read too.
std::vector<RecordingIndex::File> RecordingIndex::recordingsOn(const QString& disk, const std::optional<File>& after,
                                                               int count) const
{
    std::optional<File> from = after;
    std::optional<std::vector<File>> waiting;
    if (from && from->isHeldBack) {
        waiting = newFilesHeldBackOn(disk);
        if (!std::binary_search(waiting->begin(), waiting->end(), *from, isBeforeAmongHeldBack)) {
            if (std::optional<File> row = rowOf(from->path, disk))
                from = std::move(row);
        }
    }
    std::vector<File> files;
    if (!from || !from->isHeldBack)
        files = rowsOn(disk, from, count);
    if (static_cast<int>(files.size()) >= count)
        return files;
    if (!waiting)
        waiting = newFilesHeldBackOn(disk);
    auto next = from && from->isHeldBack
                    ? std::upper_bound(waiting->begin(), waiting->end(), *from, isBeforeAmongHeldBack)
                    : waiting->begin();
    for (; next != waiting->end() && static_cast<int>(files.size()) < count; ++next)
        files.push_back(*next);
    return files;
}

// Those whose forgets wait are passed over, or recycling would come by each file that it has deleted again at every
// pass while the index cannot be written. Where a page held only such rows, the next is larger.
std::vector<RecordingIndex::File> RecordingIndex::rowsOn(const QString& disk, std::optional<File> after,
                                                         int count) const
{
    std::vector<File> files;
    for (int limit = count;; limit = std::min(2 * limit, std::max(count, kMostRowsRead))) {
        const File first = firstAfter(after);
        const auto rows = m_database.select("SELECT id, path, disk, start_time FROM recordings"
                                            " WHERE disk = ? AND typeof(start_time) = 'integer'"
                                            " AND (start_time, id) > (?, ?)"
                                            " ORDER BY start_time, id LIMIT ?",
                                            {disk, qlonglong{first.start}, first.id, limit});
        const std::lock_guard lock(m_mutex);
        for (const Database::Row& row : rows) {
            after = File{row[0].toLongLong(), row[1].toString(), row[2].toString(), row[3].toLongLong()};
            if (m_heldBackForgottenRows.count(after->id) == 0)
                files.push_back(*after);
            if (static_cast<int>(files.size()) == count)
                return files;
        }
        if (static_cast<int>(rows.size()) < limit)
            return files;
    }
}

std::optional<RecordingIndex::File> RecordingIndex::rowOf(const QString& path, const QString& disk) const
{
    const auto rows = m_database.select("SELECT id, start_time FROM recordings"
                                        " WHERE path = ? AND disk = ? AND typeof(start_time) = 'integer'",
                                        {path, disk});
    if (rows.empty())
        return std::nullopt;
    return File{rows[0][0].toLongLong(), path, disk, rows[0][1].toLongLong()};
}

// Those that no change after them forgets, by their starts and then by their paths.
std::vector<RecordingIndex::File> RecordingIndex::newFilesHeldBackOn(const QString& disk) const
{
    std::map<QString, std::time_t> begun;
    {
        const std::lock_guard lock(m_mutex);
        for (const Change& change : m_heldBack) {
            if (change.disk != disk)
                continue;
            if (change.statement == kBegin)
                begun[change.values[0].toString()] = change.values[6].toLongLong();
            else if (change.statement == kForgetPath)
                begun.erase(change.values[0].toString());
        }
    }
    std::vector<File> files;
    files.reserve(begun.size());
    for (const auto& [path, start] : begun)
        files.push_back({0, path, disk, start, true});
    std::sort(files.begin(), files.end(), isBeforeAmongHeldBack);
    return files;
}

} // namespace halden
