#include "store/RecordingIndex.h"

#include "base/Text.h"

#include <QDateTime>
#include <QFileInfo>

#include <limits>

namespace halden {

namespace {

std::time_t lastWritten(const QFileInfo& file, std::time_t start)
{
    return std::max<std::time_t>(file.lastModified().toSecsSinceEpoch(), start + 1);
}

} // namespace

RecordingIndex::RecordingIndex(Database& database)
    : m_database(database)
{
}

bool RecordingIndex::begin(const Entry& entry)
{
    return m_database.run("REPLACE INTO recordings VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, NULL, NULL)",
                          {entry.path, entry.disk, qlonglong{entry.deviceId}, entry.channel, entry.window, entry.type,
                           qlonglong{entry.start}});
}

void RecordingIndex::finish(const QString& path, std::time_t end, qint64 size)
{
    m_database.run("UPDATE recordings SET end_time = ?, size = ? WHERE path = ?", {qlonglong{end}, size, path});
}

void RecordingIndex::forget(const QString& path)
{
    m_database.run("DELETE FROM recordings WHERE path = ?", {path});
}

bool RecordingIndex::forget(const File& file)
{
    return m_database.run("DELETE FROM recordings WHERE id = ?", {file.id});
}

void RecordingIndex::recover()
{
    for (const Database::Row& row : m_database.select("SELECT path, start_time FROM recordings WHERE size IS NULL")) {
        // A file that is not there may be on a disk that comes back.
        if (const QFileInfo file(row[0].toString()); file.exists())
            finish(file.filePath(), lastWritten(file, row[1].toLongLong()), file.size());
    }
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
