#include "store/Database.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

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

// With a write-ahead log a commit does not wait for the disk, and a crash still leaves the file consistent.
constexpr const char* kConnectionSettings[] = {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                                               "PRAGMA secure_delete = ON"};

// Those that SQLite returns for a file that may be written later, the statement being sound.
bool isPassing(int failure)
{
    return failure == SQLITE_BUSY || failure == SQLITE_LOCKED || failure == SQLITE_NOMEM || failure == SQLITE_READONLY
           || failure == SQLITE_IOERR || failure == SQLITE_FULL || failure == SQLITE_CANTOPEN
           || failure == SQLITE_PROTOCOL;
}

// Those that SQLite keeps beside the database, and that belong to it.
const QStringList kCompanionSuffixes{"-wal", "-shm", "-journal"};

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
    : m_path(path)
    , m_connectionName("halden-" + QString::number(reinterpret_cast<quintptr>(this), 16))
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
    return openDataFile(
        path,
        [&] {
            std::optional<FileTrouble> trouble = connect(connection);
            if (trouble)
                connection.close(); // before the file is moved
            return trouble;
        },
        kCompanionSuffixes);
}

std::optional<FileTrouble> Database::connect(QSqlDatabase& connection)
{
    const QString path = connection.databaseName();
    if (!createOwnerOnly(path)) {
        const int error = errno;
        return FileTrouble{QString("it cannot be kept for its owner only (%1)").arg(std::strerror(error)), {}};
    }
    if (!connection.open())
        return FileTrouble{connection.lastError().text(), {}};

    // The statements are fixed, so what fails tells of the file; only a damaged one is replaced, never a busy one.
    QSqlQuery query(connection);
    const auto troubleOfQuery = [&query] {
        const int result = query.lastError().nativeErrorCode().toInt() & 0xFF;
        const bool isDamaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
        const QString text = query.lastError().databaseText();
        return FileTrouble{text.isEmpty() ? query.lastError().text() : text, isDamaged ? "damaged" : ""};
    };
    // The file is only read until it is known to be ours, so that one set aside keeps its bytes and its journal.
    if (!query.exec("PRAGMA user_version") || !query.next())
        return troubleOfQuery();
    const int found = query.value(0).toInt();
    if (found > kSchemaVersion)
        return FileTrouble{
            QString("its schema version is %1, newer than this version's %2").arg(found).arg(kSchemaVersion), "newer"};
    if (!query.exec("SELECT count(*) FROM sqlite_master") || !query.next())
        return troubleOfQuery();
    const bool isEmpty = query.value(0).toInt() == 0;
    if (found != (isEmpty ? 0 : kSchemaVersion))
        return FileTrouble{QString("its tables are of no known schema (version %1)").arg(found), "damaged"};
    for (const char* setting : kConnectionSettings) {
        if (!query.exec(setting))
            return troubleOfQuery();
    }
    if (!query.exec("PRAGMA busy_timeout") || !query.next())
        return troubleOfQuery();
    m_busyTimeout = query.value(0).toInt();
    query.finish();
    if (!isEmpty)
        return std::nullopt;
    if (!createTables())
        return FileTrouble{"its tables cannot be made", {}};
    return std::nullopt;
}

bool Database::createTables()
{
    return transaction([this] {
        const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
        return std::all_of(std::begin(kSchema), std::end(kSchema), [this](const char* step) { return run(step); })
               && run(setVersion.c_str());
    });
}

std::optional<QSqlQuery> Database::execute(const char* statement, const QVariantList& values, Lock lock)
{
    setLockWait(lock);
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (query.prepare(QLatin1String(statement))) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec()) {
            if (!m_failures.empty())
                m_failures.erase(statement);
            return query;
        }
    }
    m_lastFailure = query.lastError().nativeErrorCode().toInt() & 0xFF;
    const QString failure = query.lastError().text();
    if (const auto [last, isNew] = m_failures.try_emplace(statement, failure);
        isNew || std::exchange(last->second, failure) != failure)
        qWarning() << statement << "failed:" << failure;
    return std::nullopt;
}

// Changed only when a statement asks otherwise than the one before, which is seldom.
void Database::setLockWait(Lock lock)
{
    if (lock == m_lock)
        return;
    const int timeout = lock == Lock::WaitFor ? m_busyTimeout : 0;
    if (QSqlQuery(QSqlDatabase::database(m_connectionName, false))
            .exec(QString("PRAGMA busy_timeout = %1").arg(timeout)))
        m_lock = lock;
}

bool Database::run(const char* statement, const QVariantList& values)
{
    return m_queue.call([&] { return execute(statement, values).has_value(); });
}

Database::Outcome Database::outcomeOfLastFailure() const
{
    return isPassing(m_lastFailure) ? Outcome::Deferred : Outcome::Refused;
}

Database::Outcome Database::write(const char* statement, const QVariantList& values, Lock lock)
{
    return m_queue.call([&] { return execute(statement, values, lock) ? Outcome::Done : outcomeOfLastFailure(); });
}

Database::Outcome Database::writeAll(const char* statement, const std::vector<QVariantList>& rows, Lock lock)
{
    return m_queue.call([&] {
        return inTransaction(lock, [&] {
            return std::all_of(rows.begin(), rows.end(),
                               [&](const QVariantList& row) { return execute(statement, row, lock).has_value(); });
        });
    });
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
    return m_queue.call([&] { return inTransaction(Lock::WaitFor, changes) == Outcome::Done; });
}

// How it failed is that of the statement that failed, not of the rollback.
Database::Outcome Database::inTransaction(Lock lock, const std::function<bool()>& changes)
{
    if (!execute("BEGIN IMMEDIATE", {}, lock))
        return outcomeOfLastFailure();
    if (changes() && execute("COMMIT", {}, lock))
        return Outcome::Done;
    const Outcome outcome = outcomeOfLastFailure();
    execute("ROLLBACK", {}, lock);
    return outcome;
}

} // namespace halden
