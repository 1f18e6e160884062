#pragma once

#include "records/client/LogRecord.h"

#include <QDateTime>
#include <QSqlDatabase>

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
    void createTables();

    // A record that cannot be stored is lost alone.
    void insert(const std::vector<tagHalden_LogInfo>& records);
    // Visits the records in the order in which they were stored. The first callback runs once the query has succeeded.
    void select(const Selection& selection, const std::function<void()>& started, const Visitor& visit);
    void keepLastDays(int days);

private:
    QSqlDatabase m_db;
};
