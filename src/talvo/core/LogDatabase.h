#pragma once

#include "records/client/LogRecord.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

// One connection to a log file, for the thread that makes it.
class LogDatabase {
public:
    struct Selection {
        int logType = LogType::Operation;
        QDateTime begin;
        QDateTime end;
        std::optional<int> subType;
        int firstId = 0;
        int limit = -1; // negative: all
    };
    using Visitor = std::function<void(int id, const tagHalden_LogInfo& record)>;

    LogDatabase(const QString& connectionName, const QString& path);
    ~LogDatabase();
    LogDatabase(const LogDatabase&) = delete;
    LogDatabase& operator=(const LogDatabase&) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    // Whether a statement has failed because of what the file holds.
    bool isDamaged() const { return m_damaged; }
    // Renames a file that no writer has open, to make way for a new one.
    static void setAside(const QString& path);

    // Creates the tables where they are missing. A record that cannot be stored is lost alone.
    void insert(const std::vector<tagHalden_LogInfo>& records);
    // Visits the records in the order in which they were stored. The first callback runs once the query has succeeded.
    void select(const Selection& selection, const std::function<void()>& started, const Visitor& visit);
    void keepLastDays(int days);

private:
    bool run(QSqlQuery& query, const QString& statement, const QVariantList& values = {});
    bool createTables();

    QSqlDatabase m_db;
    bool m_hasTables = false;
    bool m_damaged = false;
};
