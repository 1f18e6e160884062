/*
 * Keeps a log as a text file with one JSON array per line, oldest written first. Adding only
 * appends, and the file is cut back to its newest lines now and then, and before every read.
 * Reading parses what is left, filters it and sorts it by time.
 */
#include "DeviceLog.h"

#include "StateFolder.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace halden::sim {

namespace {
constexpr int kCapacity = 4096;
}

LogEvent logged::alarm(AlarmKind kind, bool active)
{
    constexpr int kKindsPerAction = 12;
    static const std::map<AlarmKind, int> kinds = {
        {AlarmKind::Input, 0}, {AlarmKind::Motion, 3}, {AlarmKind::VideoLoss, 4}, {AlarmKind::Blind, 5}};
    // The end of an alarm is numbered 12 above its start: motion begins as 3 and ends as 15. A
    // kind outside the map makes at() throw.
    return {LogType::Alarm, (active ? 0 : kKindsPerAction) + kinds.at(kind)};
}

void DeviceLog::add(const LogEntry& entry)
{
    // read() takes the fields by position, so both must change together. JSON escapes line breaks
    // within texts, which keeps an entry on one line.
    const QJsonArray fields{qint64{entry.time}, static_cast<int>(entry.type), entry.subType, entry.user, entry.detail};
    m_folder.append(m_fileName, QJsonDocument(fields).toJson(QJsonDocument::Compact) + '\n');
    if (++m_added % kCapacity == 0)
        newestLines();
}

// Drops the older ones from the file.
QList<QByteArray> DeviceLog::newestLines()
{
    QList<QByteArray> lines = m_folder.read(m_fileName).split('\n');
    // What follows the last line break is no entry. Even an empty file splits into one empty
    // piece, so there is something to remove.
    lines.removeLast();
    if (lines.size() > kCapacity) {
        lines = lines.mid(lines.size() - kCapacity);
        m_folder.replace(m_fileName, lines.join('\n') + '\n');
    }
    return lines;
}

std::vector<LogEntry> DeviceLog::read(LogType type, TimeSpan span)
{
    std::vector<LogEntry> entries;
    for (const QByteArray& line : newestLines()) {
        const QJsonArray fields = QJsonDocument::fromJson(line).array();
        LogEntry entry{static_cast<std::time_t>(secondsIn(fields.at(0))), static_cast<LogType>(fields.at(1).toInt()),
                       fields.at(2).toInt(), fields.at(3).toString(), fields.at(4).toString()};
        if (!fields.isEmpty() && (type == LogType::All || type == entry.type) && entry.time >= span.begin
            && entry.time < span.end)
            entries.push_back(std::move(entry));
    }
    // Stable, so that entries of the same second stay in the order they were written.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LogEntry& a, const LogEntry& b) { return a.time < b.time; });
    return entries;
}

void DeviceLog::clear()
{
    m_folder.replace(m_fileName, {});
}

} // namespace halden::sim
