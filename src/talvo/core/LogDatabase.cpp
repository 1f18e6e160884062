/*
 * Stores log records in an SQLite file and reads them back, with one table for operations and one
 * for alarms. Statements pass through run(), which binds their values and notes in m_damaged when
 * an error points to the file itself; the note is never cleared, and insert() stores nothing more
 * once it is set. The tables are made by the first insert() that finds the file open, so select()
 * has to cope with a file that lacks them. Times are kept as text, and select() and keepLastDays()
 * compare them as text.
 */
#include "LogDatabase.h"

#include "ClientLog.h"
#include "FixedText.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr int kLogTypes[] = {LogType::Operation, LogType::Alarm};

// Empty for a log type that is not kept.
QString tableOf(int logType)
{
    if (logType == LogType::Operation)
        return QStringLiteral("operateLogInfo");
    return logType == LogType::Alarm ? QStringLiteral("alarmLogInfo") : QString();
}

// Local time, in a form that sorts as text.
QString storedTime(const QDateTime& time)
{
    return time.date().toString(Qt::ISODate) + 'T' + time.time().toString(Qt::ISODateWithMs);
}

// Never a null text, which the driver would store as NULL.
QString storedText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The statements are fixed, so even SQLite's plain error means that the tables are not the ones that were made here.
bool tellsOfDamage(const QSqlError& error)
{
    enum SqliteResult { Error = 1, Corrupt = 11, NotADatabase = 26 };
    // The low byte of an extended SQLite code is its primary code: 267 is 256 + 11 and so counts
    // as Corrupt. An error without a number gives 0, which is not damage.
    const int result = error.nativeErrorCode().toInt() & 0xFF;
    return result == Error || result == Corrupt || result == NotADatabase;
}

tagHalden_LogInfo recordOf(const QSqlQuery& row)
{
    // Follows the column order of the create statement, because select() fetches "*". Column 0 is
    // the id, which select() reads itself.
    enum Column { Time = 1, Device, Channel, Type, SubType, DeviceName, Info, Status };

    tagHalden_LogInfo record;
    ClientLog::setTime(record, QDateTime::fromString(row.value(Time).toString(), Qt::ISODateWithMs));
    record.deviceId = row.value(Device).toLongLong();
    record.channel = row.value(Channel).toInt();
    record.logType = row.value(Type).toInt();
    record.subType = row.value(SubType).toInt();
    FixedText::write(record.deviceName, row.value(DeviceName).toString());
    FixedText::write(record.info, ClientLog::brief(row.value(Info).toString()));
    record.status = row.value(Status).toInt();
    return record;
}

} // namespace

LogDatabase::LogDatabase(const QString& connectionName, const QString& path)
    : m_db(QSqlDatabase::addDatabase("QSQLITE", connectionName))
{
    m_db.setDatabaseName(path);
    if (!path.isEmpty() && !m_db.open())
        qWarning() << "cannot open" << path << m_db.lastError().text();
}

LogDatabase::~LogDatabase()
{
    const QString name = m_db.connectionName();
    // Qt wants no handle left on a connection that is removed, so the member is emptied first, and
    // the name is read before that because an empty handle no longer knows it.
    m_db = {};
    QSqlDatabase::removeDatabase(name);
}

void LogDatabase::setAside(const QString& path)
{
    const QString aside = path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss-zzz");
    qWarning() << "the client log is damaged, and kept as" << aside;
    // The side files belong to the database of the same name. One left behind could be taken by
    // SQLite for part of the new file. A suffix that does not exist just fails to rename.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::rename(path + suffix, aside + suffix);
}

bool LogDatabase::run(QSqlQuery& query, const QString& statement, const QVariantList& values)
{
    if (query.prepare(statement)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec())
            return true;
    }
    qWarning() << "client log:" << query.lastError().text();
    m_damaged = m_damaged || tellsOfDamage(query.lastError());
    return false;
}

bool LogDatabase::createTables()
{
    QSqlQuery query(m_db);
    // With a write-ahead log the page that reads never waits for the writer.
    run(query, "pragma journal_mode = WAL");
    // With a write-ahead log this setting may lose the last commits at a power cut but does not
    // corrupt the file, and it spares a disk sync at each commit.
    run(query, "pragma synchronous = normal");
    return std::all_of(std::begin(kLogTypes), std::end(kLogTypes), [&](int logType) {
        const QString table = tableOf(logType);
        return run(query, QString("create table if not exists %1(id INTEGER primary key AUTOINCREMENT, time DateTime, "
                                  "DeviceID int, ChannelID int, LogType int, SubLogType int, DeviceName varchar(64), "
                                  "Info varchar(256), Status int)")
                              .arg(table))
               && run(query, QString("create index if not exists %1_time on %1(time, SubLogType)").arg(table));
    });
}

void LogDatabase::insert(const std::vector<tagHalden_LogInfo>& records)
{
    // Tried again each time, as the disk may have been full before.
    m_hasTables = m_hasTables || (isOpen() && createTables());
    if (!m_hasTables || records.empty())
        return;

    // A batch in one transaction costs one commit instead of one for each record. If the
    // transaction cannot begin, each insert commits by itself.
    const bool inTransaction = m_db.transaction();
    QSqlQuery query(m_db);
    for (const tagHalden_LogInfo& record : records) {
        const QString table = tableOf(record.logType);
        if (table.isEmpty() || m_damaged)
            continue;
        const bool alarm = record.logType == LogType::Alarm;
        run(query,
            QString("insert into %1(time, DeviceID, ChannelID, LogType, SubLogType, DeviceName, Info, Status) "
                    "values (?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(table),
            {storedTime(ClientLog::timeOf(record)), static_cast<int>(record.deviceId), record.channel, record.logType,
             record.subType, storedText(FixedText::read(record.deviceName)),
             storedText(alarm ? QString() : FixedText::read(record.info)), alarm ? record.status : 0});
    }
    // Damage drops the whole batch, which the caller still holds. After a failed commit the
    // rollback ends the transaction, which would otherwise stay open and keep the next one from
    // beginning.
    if (inTransaction && (m_damaged || !m_db.commit()))
        m_db.rollback();
}

void LogDatabase::select(const Selection& selection, const std::function<void()>& started, const Visitor& visit)
{
    const QString table = tableOf(selection.logType);
    // Without this check a query before the first insert() would fail with SQLite's plain error,
    // and run() would take the file for damaged. A log type that is not kept has an empty name and
    // also ends here; neither callback runs.
    if (!m_db.tables().contains(table))
        return;

    // The inner query is answered from the index alone. "+id" keeps the planner from walking the table by id instead.
    QString filter = "time between ? and ? and +id >= ?";
    QVariantList values = {storedTime(selection.begin), storedTime(selection.end), selection.firstId};
    if (selection.subType) {
        filter += " and SubLogType = ?";
        values << *selection.subType;
    }
    values << selection.limit;

    QSqlQuery rows(m_db);
    rows.setForwardOnly(true);
    // The inner query picks the lowest matching ids and the outer one fetches their full rows.
    // With firstId 101 and limit 20 that is the first twenty matches from id 101 on; a limit of -1
    // means no limit to SQLite.
    const QString statement =
        "select * from %1 where id in (select id from %1 where %2 order by +id limit ?) order by id";
    if (!run(rows, statement.arg(table, filter), values))
        return;
    if (started)
        started();
    while (rows.next())
        visit(rows.value(0).toInt(), recordOf(rows));
}

void LogDatabase::keepLastDays(int days)
{
    if (!isOpen())
        return;

    QSqlQuery query(m_db);
    // Goes by id, so "first" and "last" mean the order of storing, whatever the clock said then.
    const auto timeAt = [this, &query](const QString& table, const QString& order) {
        const bool found =
            run(query, QString("select time from %1 order by id %2 limit 1").arg(table, order)) && query.next();
        return found ? QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs) : QDateTime();
    };
    for (const int logType : kLogTypes) {
        const QString table = tableOf(logType);
        const QDateTime first = timeAt(table, "asc");
        const qint64 span = first.daysTo(timeAt(table, "desc")); // 0 when either is invalid
        // With 30 days to keep, a first record on day 1 and a last on day 41, span is 40 and the
        // cut falls 40 - 30 = 10 days after the first record, on day 11 at that record's time of
        // day.
        if (span > days)
            run(query, QString("delete from %1 where time < ?").arg(table), {storedTime(first.addDays(span - days))});
    }
}
