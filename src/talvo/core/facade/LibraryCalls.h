// What the sources of the facade share in calling the client library.
#pragma once

#include "CGlobalLogic.h"
#include "ClientLog.h"
#include "FixedText.h"
#include "HaldenClient.h"

// 0 for a time that is not valid.
inline std::time_t secondsOf(const QDateTime& time)
{
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

// Walks one of the library's lists with its first and next functions. False when the list is empty.
template <typename Record, typename Visit>
bool forEachRecord(int (*first)(Record*), int (*next)(Record*), Visit visit)
{
    Record record;
    if (first(&record) <= 0)
        return false;
    do
        visit(record);
    while (next(&record) > 0);
    return true;
}

// Runs a call that fills an array and sets its count. A call that failed has filled nothing.
template <typename Record, typename Fill>
QVector<Record> fetchRecords(int capacity, Fill fill)
{
    QVector<Record> records(capacity);
    int count = capacity;
    const int result = fill(records.data(), &count);
    records.resize(result > 0 ? qBound(0, count, capacity) : 0);
    return records;
}

inline QString fetchFolder(int (*get)(char*, int))
{
    char folder[512] = {};
    get(folder, sizeof folder);
    return FixedText::read(folder);
}

// The text of a log record about a saved view.
inline QString viewLogText(const QString& viewName)
{
    return ClientLog::viewText(viewName);
}
