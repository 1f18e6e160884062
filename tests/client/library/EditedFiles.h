// The library's files as somebody restored or edited them, and what the library says of them.
#pragma once

#include <QStringList>

#include <mutex>

// Runs the statements on the SQLite file, which the library must not have open meanwhile.
void editDatabase(const QString& path, const QStringList& statements);
QVariant selectValue(const QString& path, const QString& statement);

// Collects what the library logs while it lives, from any thread.
class LogLines {
public:
    LogLines();
    ~LogLines();
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    QStringList containing(const QString& text) const;

private:
    static void note(QtMsgType type, const QMessageLogContext& context, const QString& line);

    static std::mutex s_mutex;
    static QStringList s_lines;
    static QtMessageHandler s_previous;
    static int s_alive;
};
