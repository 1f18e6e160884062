#include "store/RecordingIndex.h"

#include "base/Text.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>

#include <limits>

namespace halden {

namespace {

// Each try may keep the recorder waiting for as long as SQLite waits for a lock.
constexpr std::chrono::seconds kRetryInterval{10};
// Days of recordings in files of a few minutes. Their finishes and forgets are not counted: there are no more of those
// than there are rows and new files.
constexpr std::size_t kMostHeldBackFiles = 10000;

constexpr char kBegin[] = "REPLACE INTO recordings VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, NULL, NULL)";
constexpr char kFinish[] = "UPDATE recordings SET end_time = ?, size = ? WHERE path = ?";
constexpr char kForgetPath[] = "DELETE FROM recordings WHERE path = ?";
constexpr char kForgetRow[] = "DELETE FROM recordings WHERE id = ?";

std::time_t lastWritten(const QFileInfo& file, std::time_t start)
{
    return std::max<std::time_t>(file.lastModified().toSecsSinceEpoch(), start + 1);
}

} // namespace

RecordingIndex::RecordingIndex(Database& database)
    : m_database(database)
{
}

RecordingIndex::~RecordingIndex()
{
    const std::lock_guard lock(m_mutex);
    enterHeldBackNow();
    // Finishes are made up for by the next start, and forgets by recycling.
    if (m_heldBackFiles > 0)
        qWarning().noquote() << "the recordings index in" << m_database.path() << "could not take" << m_heldBackFiles
                             << "new recordings - their files stay on the disks, unknown to it";
}

bool RecordingIndex::begin(const Entry& entry)
{
    return enter({kBegin,
                  {entry.path, entry.disk, qlonglong{entry.deviceId}, entry.channel, entry.window, entry.type,
                   qlonglong{entry.start}},
                  true});
}

void RecordingIndex::finish(const QString& path, std::time_t end, qint64 size)
{
    enter({kFinish, {qlonglong{end}, size, path}});
}

void RecordingIndex::forget(const QString& path)
{
    enter({kForgetPath, {path}});
}

void RecordingIndex::forget(const File& file)
{
    enter({kForgetRow, {file.id}});
}

void RecordingIndex::recover()
{
    for (const Database::Row& row : m_database.select("SELECT path, start_time FROM recordings WHERE size IS NULL")) {
        // A file that is not there may be on a disk that comes back.
        if (const QFileInfo file(row[0].toString()); file.exists())
            finish(file.filePath(), lastWritten(file, row[1].toLongLong()), file.size());
    }
}

void RecordingIndex::enterHeldBack()
{
    const std::lock_guard lock(m_mutex);
    if (isTimeToTry())
        enterHeldBackNow();
}

RecordingIndex::Backlog RecordingIndex::backlog() const
{
    const std::lock_guard lock(m_mutex);
    if (m_heldBack.empty())
        return Backlog::None;
    return m_heldBackFiles < kMostHeldBackFiles ? Backlog::Some : Backlog::Full;
}

// Behind what is held back, so that a file's changes are entered in their order. One that fails by itself is not held
// back, as it would hold up all others.
bool RecordingIndex::enter(Change change)
{
    const std::lock_guard lock(m_mutex);
    if (isTimeToTry())
        enterHeldBackNow();
    if (!m_heldBack.empty())
        return holdBack(std::move(change));
    switch (m_database.write(change.statement, change.values)) {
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
                             << "cannot be written - recording goes on, and what the index cannot take waits until it"
                                " can";
        m_nextTry = Clock::now() + kRetryInterval;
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
        if (m_database.write(change.statement, change.values) == Database::Outcome::Deferred) {
            m_nextTry = Clock::now() + kRetryInterval;
            return;
        }
        m_heldBackFiles -= change.isNewFile;
        if (change.statement == kForgetRow)
            m_heldBackForgottenRows.erase(change.values[0].toLongLong());
    }
    m_isFullMentioned = false;
    qInfo().noquote() << "the recordings index in" << m_database.path()
                      << "can be written again, and has taken what it held back";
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

RecordingIndex::File firstAfter(const std::optional<RecordingIndex::File>& after)
{
    return after.value_or(
        RecordingIndex::File{std::numeric_limits<qint64>::min(), {}, {}, std::numeric_limits<std::time_t>::min()});
}

} // namespace

std::vector<RecordingIndex::File> RecordingIndex::finishedOn(const QString& disk, const std::optional<File>& after,
                                                             int count) const
{
    const File first = firstAfter(after);
    const auto rows = m_database.select("SELECT id, path, disk, start_time FROM recordings"
                                        " WHERE disk = ? AND size IS NOT NULL AND typeof(start_time) = 'integer'"
                                        " AND (start_time, id) > (?, ?)"
                                        " ORDER BY start_time, id LIMIT ?",
                                        {disk, qlonglong{first.start}, first.id, count});
    std::vector<File> files;
    files.reserve(rows.size());
    for (const Database::Row& row : rows)
        files.push_back({row[0].toLongLong(), row[1].toString(), row[2].toString(), row[3].toLongLong()});
    return files;
}

} // namespace halden
