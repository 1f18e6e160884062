#pragma once

#include "CPlaybackRecordBase.h"
#include "ClientMetaTypes.h"

#include <QDateTime>
#include <QMap>

#include <array>

class CTimePanel;

// The record panel as a time line: a row for each channel found, which plays in the pane of the same index. In
// synchronous mode a command reaches every row that has recordings.
class CPlaybackRecordTime : public CPlaybackRecordBase {
    Q_OBJECT

public:
    CPlaybackRecordTime(int windowBaseIndex, QWidget* parent);

    // The day that the axis shows; what was recorded before it is drawn from its start.
    void setDate(QDate date);
    void onPlayRecord(int index) override;

public slots:
    void onClearRecordList();
    void onRecordSearched(long lDevID, long lChannel, const Halden_RecordInfo& record, int nRes);
    // The row's pane was given these recordings from elsewhere.
    void onPlayRecordsDirect(int row, const QList<Halden_RecordInfo>& records);
    void onSeekTime(int row, const QDateTime& time);
    void onChangeCurrentItem(int row);
    void setItemCurrentTime(int row, const QDateTime& time);
    void onSynPlayStateChanged(int state) { m_synchronous = state != 0; }

signals:
    // A null time is the beginning of the first recording.
    void playRecords(int row, const QList<Halden_RecordInfo>& records, const QDateTime& start);
    void currentItemChanged(int row);

private:
    static constexpr int kMostRows = 9;
    // The recordings of one channel, by their start.
    using Row = QMap<std::time_t, Halden_RecordInfo>;

    QList<int> windowsWith(int window) const override;
    bool hasRecords(int row) const { return row >= 0 && row < kMostRows && !m_rows[row].isEmpty(); }
    QList<int> rowsServedWith(int row) const;
    // The row of the record's channel, else the first free one, else -1.
    int rowFor(const Halden_RecordInfo& record) const;
    void place(int row, const Halden_RecordInfo& record, const QDateTime& start, const QDateTime& end);

    CTimePanel* m_panel;
    std::array<Row, kMostRows> m_rows;
    QDateTime m_dayStart;
    QDateTime m_earliestStart;
    bool m_synchronous = false;
};
