#pragma once

#include <QStandardItemModel>

struct tagHalden_LogInfo;

// The table of received alarms, and how many of them the operator has yet to process.
class AlarmList {
public:
    static constexpr int kAllRows = -1;

    AlarmList();

    QStandardItemModel* model() { return &m_model; }
    int count() const { return m_model.rowCount(); }
    int unprocessedCount() const { return m_unprocessed; }

    void add(const tagHalden_LogInfo& alarm, const QString& deviceName);
    // However many rows change, views get one notice.
    void setProcessed(int row, bool processed);
    void clear();

private:
    QStandardItemModel m_model;
    int m_unprocessed = 0;
};
