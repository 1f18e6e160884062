#pragma once

#include "base/TaskQueue.h"
#include "store/DataFiles.h"

#include <QVariant>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

namespace halden {

// The SQLite file behind all stores, readable by its owner only. Any thread may use it: the statements run on the one
// thread that Qt ties the connection to, each as a transaction unless transaction() joins several.
class Database {
public:
    using Row = QVariantList;
    enum class Outcome {
        Done,
        Deferred, // the file cannot be written now, as when its disk is full or another program holds it
        Refused,  // the statement fails by itself, as on a table that was edited
    };
    // Whether a statement waits, for a few seconds, while another program holds the file. One that is tried again later
    // anyway need not, as the thread and all that call on it would wait with it.
    enum class Lock { WaitFor, DoNotWaitFor };

    // A file that is damaged, or was written by a newer version, is set aside, and a new one is begun.
    explicit Database(const QString& path);
    ~Database();

    bool isOpen() const { return m_open; }
    const QString& path() const { return m_path; }

    bool run(const char* statement, const QVariantList& values = {});
    Outcome write(const char* statement, const QVariantList& values, Lock lock = Lock::WaitFor);
    // The statement once for each of the rows, all of them or none.
    Outcome writeAll(const char* statement, const std::vector<QVariantList>& rows, Lock lock = Lock::WaitFor);
    // The new row's id, or 0.
    long insert(const char* statement, const QVariantList& values);
    std::vector<Row> select(const char* statement, const QVariantList& values = {});
    // Keeps all that the function did when it returns true, and nothing otherwise.
    bool transaction(const std::function<bool()>& changes);

private:
    bool open(const QString& path);
    std::optional<FileTrouble> connect(QSqlDatabase& connection);
    bool createTables();
    std::optional<QSqlQuery> execute(const char* statement, const QVariantList& values, Lock lock = Lock::WaitFor);
    // On the queue: keeps all that the function did when it returns true, and nothing otherwise.
    Outcome inTransaction(Lock lock, const std::function<bool()>& changes);
    Outcome outcomeOfLastFailure() const;
    void setLockWait(Lock lock);

    const QString m_path;
    const QString m_connectionName;
    // Of the queue: by statement, how it failed last, so that one that keeps failing the same way is logged once.
    std::map<std::string, QString> m_failures;
    int m_lastFailure = 0; // SQLite's primary result code
    int m_busyTimeout = 0; // in milliseconds, as the connection was opened with it
    Lock m_lock = Lock::WaitFor;
    TaskQueue m_queue{"halden-store"};
    bool m_open = false;
};

} // namespace halden
