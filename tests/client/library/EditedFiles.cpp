/*
 * Gives tests a way behind the library's back: SQL run directly on a database file, and the lines
 * that go through Qt's message handler. Database access opens a short-lived connection for each
 * call. The log collector shares its lines among all instances, under one mutex.
 */
#include "EditedFiles.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

constexpr char kConnection[] = "edited";

template <typename Function>
void withDatabase(const QString& path, Function&& function)
{
    {
        // The inner scope destroys this handle before the connection is removed; Qt requires that
        // no handle or query still uses it.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", kConnection);
        database.setDatabaseName(path);
        EXPECT_TRUE(database.open()) << qPrintable(database.lastError().text());
        function(database);
    }
    QSqlDatabase::removeDatabase(kConnection);
}

} // namespace

void editDatabase(const QString& path, const QStringList& statements)
{
    withDatabase(path, [&](const QSqlDatabase& database) {
        for (const QString& statement : statements) {
            QSqlQuery query(database);
            EXPECT_TRUE(query.exec(statement)) << qPrintable(statement + ": " + query.lastError().text());
        }
    });
}

QVariant selectValue(const QString& path, const QString& statement)
{
    QVariant value;
    withDatabase(path, [&](const QSqlDatabase& database) {
        QSqlQuery query(database);
        // Without a row the value stays invalid and the test fails.
        EXPECT_TRUE(query.exec(statement) && query.next()) << qPrintable(statement);
        value = query.value(0);
    });
    return value;
}

std::mutex LogLines::s_mutex;
QStringList LogLines::s_lines;
QtMessageHandler LogLines::s_previous = nullptr;
int LogLines::s_alive = 0;

// A second one that is alive at the same time starts the lines afresh, and leaves the handler to the first.
LogLines::LogLines()
{
    // Held during the installation too, so a line from another thread waits in note() until
    // s_previous is set.
    const std::lock_guard lock(s_mutex);
    s_lines.clear();
    if (s_alive++ == 0)
        s_previous = qInstallMessageHandler(note);
}

LogLines::~LogLines()
{
    const std::lock_guard lock(s_mutex);
    if (--s_alive == 0)
        qInstallMessageHandler(s_previous);
}

QStringList LogLines::containing(const QString& text) const
{
    const std::lock_guard lock(s_mutex);
    return s_lines.filter(text);
}

void LogLines::note(QtMsgType type, const QMessageLogContext& context, const QString& line)
{
    {
        // Released before the line is passed on, as a handler that logs itself would otherwise
        // deadlock.
        const std::lock_guard lock(s_mutex);
        s_lines << line;
    }
    s_previous(type, context, line);
}
