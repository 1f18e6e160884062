#include "store/Database.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halden {

namespace {

constexpr int kSchemaVersion = 1;

// AUTOINCREMENT keeps ids from being reused: logs, maps and recordings refer to them long after a removal.
constexpr const char* kSchema[] = {
    "CREATE TABLE settings (name TEXT PRIMARY KEY, value)",
    "CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, password_hash BLOB NOT NULL,"
    " has_password INTEGER NOT NULL, type INTEGER NOT NULL, rights INTEGER NOT NULL)",
    "CREATE TABLE device_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE)",
    // Group 0 is the default group and 1 stands for all groups, so stored ones count from 2.
    "INSERT INTO sqlite_sequence VALUES ('device_groups', 1)",
    "CREATE TABLE devices (id INTEGER PRIMARY KEY AUTOINCREMENT, record BLOB NOT NULL, sealed_password BLOB NOT NULL)",
    "CREATE TABLE records (kind TEXT NOT NULL, device INTEGER NOT NULL, number INTEGER NOT NULL, record BLOB NOT NULL,"
    " PRIMARY KEY (kind, device, number))",
    "CREATE TABLE recordings (id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, disk TEXT NOT NULL,"
    " device INTEGER NOT NULL, channel INTEGER NOT NULL, window_number INTEGER NOT NULL, type INTEGER NOT NULL,"
    " start_time INTEGER NOT NULL, end_time INTEGER, size INTEGER)",
    "CREATE INDEX recordings_by_channel ON recordings (device, channel, start_time)",
    "CREATE INDEX recordings_by_age ON recordings (disk, start_time)",
};

// SQLite gives its journal files the permissions of the database.
bool createOwnerOnly(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        file >= 0)
        ::close(file);
    return ::chmod(name.constData(), S_IRUSR | S_IWUSR) == 0;
}

} // namespace

Database::Database(const QString& path)
    : m_connectionName("halden-" + QString::number(reinterpret_cast<quintptr>(this), 16))
{
    m_open = m_queue.call([&] { return open(path); });
}

Database::~Database()
{
    m_queue.call([this] { QSqlDatabase::removeDatabase(m_connectionName); });
}

bool Database::open(const QString& path)
{
    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", m_connectionName);
    connection.setDatabaseName(path);
    if (!createOwnerOnly(path) || !connection.open()) {
        qCritical() << "cannot open" << path << connection.lastError().text();
        return false;
    }
    // With a write-ahead log a commit does not wait for the disk, and a crash still leaves the file consistent.
    if (!run("PRAGMA journal_mode = WAL") || !run("PRAGMA synchronous = NORMAL") || !run("PRAGMA secure_delete = ON"))
        return false;

    const std::vector<Row> version = select("PRAGMA user_version");
    if (version.empty())
        return false;
    const int found = version[0][0].toInt();
    return found == 0 ? createTables() : found == kSchemaVersion;
}

bool Database::createTables()
{
    return transaction([this] {
        const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
        return std::all_of(std::begin(kSchema), std::end(kSchema), [this](const char* step) { return run(step); })
               && run(setVersion.c_str());
    });
}

std::optional<QSqlQuery> Database::execute(const char* statement, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (query.prepare(QLatin1String(statement))) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec())
            return query;
    }
    qWarning() << statement << "failed:" << query.lastError().text();
    return std::nullopt;
}

bool Database::run(const char* statement, const QVariantList& values)
{
    return m_queue.call([&] { return execute(statement, values).has_value(); });
}

long Database::insert(const char* statement, const QVariantList& values)
{
    return m_queue.call([&] {
        const auto query = execute(statement, values);
        return query ? query->lastInsertId().value<long>() : 0;
    });
}

std::vector<Database::Row> Database::select(const char* statement, const QVariantList& values)
{
    return m_queue.call([&] {
        std::vector<Row> rows;
        auto query = execute(statement, values);
        const int columnCount = query ? query->record().count() : 0;
        while (query && query->next()) {
            Row& row = rows.emplace_back();
            for (int column = 0; column < columnCount; ++column)
                row.append(query->value(column));
        }
        return rows;
    });
}

bool Database::transaction(const std::function<bool()>& changes)
{
    return m_queue.call([&] {
        if (!run("BEGIN IMMEDIATE"))
            return false;
        if (changes() && run("COMMIT"))
            return true;
        run("ROLLBACK");
        return false;
    });
}

} // namespace halden
