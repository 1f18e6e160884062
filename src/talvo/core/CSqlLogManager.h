#pragma once

#include "ClientMetaTypes.h"
#include "StoppableWorker.h"

#include <QDateTime>
#include <QObject>

#include <atomic>
#include <mutex>
#include <vector>

// The client log of the user who is logged in. Any thread writes to it, through a queue that a thread of its own
// drains; the GUI thread reads it, and gets its answers as signals before the call returns.
//
// In a query a sub-type of 0 means all; for alarms any other is the AlarmKind plus one.
class CSqlLogManager : public QObject {
    Q_OBJECT

public:
    static CSqlLogManager* Instance(); // any thread
    static void Uninstance();

    // 1 when the record was queued; -1 when the file cannot be opened, the writer was stopped or the queue is full.
    int writeLog(const tagHalden_LogInfo& record);
    // Writes what is queued and ends the writer.
    void stop();

    // The direction is a LogPage. A change of log type starts again at the first page.
    void queryLogInfo(int maxRows, const QDateTime& begin, const QDateTime& end, int logType, int subType,
                      long deviceId, int direction);
    // Whether records follow the page of the last query.
    bool hasNextPage() const { return m_hasNextPage; }
    // The same selection without pages.
    void BackupLogInfo(const QDateTime& begin, const QDateTime& end, int logType, int subType, long deviceId);

    void SetLogMaxSaveDays(int days) { m_maxSaveDays = days; }
    int logMaxSaveDays() const { return m_maxSaveDays; }
    // Keeps that many days of each log, counted back from its newest record.
    void DeleteLogInfo();

signals:
    void queryLogInfoResult(const Halden_LogInfo& record);
    // The count is that of the records when a sub-type was asked for, else the size of a page.
    void getQueryLogInfoNumResult(int pageIndex, int count, int firstId, int lastId);

    void emitCreateExcel();
    void emitGetBackupLogInfo(const Halden_LogInfo& record, int number);
    void emitCloseExcel();

private:
    struct Page {
        int firstId = 0;
        int lastId = 0;
    };

    CSqlLogManager();
    ~CSqlLogManager() override;

    QString databasePath();
    void runWriter();
    std::vector<tagHalden_LogInfo> takeQueued();
    int turnPage(int logType, int direction);

    int m_pagedLogType = -1;
    std::vector<Page> m_pages; // up to the current one
    bool m_hasNextPage = false;
    std::atomic<int> m_maxSaveDays = 30;
    std::atomic<bool> m_accepting = true;

    std::mutex m_mutex;
    QString m_path;
    std::vector<tagHalden_LogInfo> m_queue;

    StoppableWorker m_writer;
};
