#include "CPlaybackRecordTime.h"

#include "CTimePanel.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "RecordLook.h"

CPlaybackRecordTime::CPlaybackRecordTime(int windowBaseIndex, QWidget* parent)
    : CPlaybackRecordBase(windowBaseIndex, parent)
    , m_panel(new CTimePanel(this))
{
    form::fill(this, form::column({m_panel}), 0);
    setDate(QDate::currentDate());
    connect(m_panel, &CTimePanel::currentTimeChanged, this, &CPlaybackRecordTime::onSeekTime);
    connect(m_panel, &CTimePanel::currentRowChanged, this, &CPlaybackRecordTime::currentItemChanged);
}

void CPlaybackRecordTime::setDate(QDate date)
{
    m_dayStart = date.startOfDay();
    m_panel->setDate(date);
}

void CPlaybackRecordTime::onPlayRecord(int index)
{
    const QList<int> rows = rowsServedWith(index);
    if (rows.isEmpty() && !m_synchronous)
        FancyMessageBox::showMessage(tr("This channel has not record!"));
    for (const int row : rows)
        emit playRecords(row, m_rows[row].values(), {});
}

void CPlaybackRecordTime::onClearRecordList()
{
    m_rows = {};
    m_earliestStart = {};
    m_panel->clear();
}

void CPlaybackRecordTime::onRecordSearched(long, long, const Halden_RecordInfo& record, int nRes)
{
    const int row = nRes >= 0 ? rowFor(record) : -1;
    if (row < 0)
        return;
    const QDateTime start = std::max(QDateTime::fromSecsSinceEpoch(record.startTime), m_dayStart);
    const QDateTime end = std::min(QDateTime::fromSecsSinceEpoch(record.endTime), start.date().endOfDay());
    place(row, record, start, end);
}

void CPlaybackRecordTime::onPlayRecordsDirect(int row, const QList<Halden_RecordInfo>& records)
{
    if (records.isEmpty() || row < 0 || row >= kMostRows)
        return;
    if (hasRecords(row))
        m_panel->clear(row);
    m_rows[row].clear();
    m_earliestStart = {};

    const Halden_RecordInfo& record = records.first();
    const QDateTime start = QDateTime::fromSecsSinceEpoch(record.startTime);
    setDate(start.date());
    place(row, record, start, QDateTime::fromSecsSinceEpoch(record.endTime));
}

void CPlaybackRecordTime::onSeekTime(int row, const QDateTime& time)
{
    if (!time.isValid())
        return;
    // The row may have stayed current while a pane without a row became active.
    emit currentItemChanged(row);

    const std::time_t seconds = time.toSecsSinceEpoch();
    for (const int served : rowsServedWith(row)) {
        const Row& records = m_rows[served];
        QList<Halden_RecordInfo> rest;
        std::copy_if(records.begin(), records.end(), std::back_inserter(rest),
                     [seconds](const Halden_RecordInfo& record) { return record.endTime > seconds; });
        if (seconds >= records.firstKey() && !rest.isEmpty())
            emit playRecords(served, rest, time);
    }
}

void CPlaybackRecordTime::onChangeCurrentItem(int row)
{
    m_panel->setCurrentRow(row);
}

void CPlaybackRecordTime::setItemCurrentTime(int row, const QDateTime& time)
{
    m_panel->setCurrentTime(row, time);
}

QList<int> CPlaybackRecordTime::windowsWith(int window) const
{
    QList<int> windows{window};
    for (const int row : rowsServedWith(window - GetWindowBaseIndex())) {
        if (GetWindowBaseIndex() + row != window)
            windows << GetWindowBaseIndex() + row;
    }
    return windows;
}

QList<int> CPlaybackRecordTime::rowsServedWith(int row) const
{
    QList<int> rows;
    for (int candidate = 0; candidate < kMostRows; ++candidate) {
        if ((m_synchronous || candidate == row) && hasRecords(candidate))
            rows << candidate;
    }
    return rows;
}

int CPlaybackRecordTime::rowFor(const Halden_RecordInfo& record) const
{
    auto found = std::find_if(m_rows.begin(), m_rows.end(), [&record](const Row& row) {
        return !row.isEmpty() && row.first().deviceId == record.deviceId && row.first().channel == record.channel;
    });
    if (found == m_rows.end())
        found = std::find_if(m_rows.begin(), m_rows.end(), std::mem_fn(&Row::isEmpty));
    return found != m_rows.end() ? static_cast<int>(found - m_rows.begin()) : -1;
}

void CPlaybackRecordTime::place(int row, const Halden_RecordInfo& record, const QDateTime& start, const QDateTime& end)
{
    if (!hasRecords(row)) {
        m_panel->setItems(row + 1 - m_panel->itemCount());
        m_panel->setItemExtentText(row,
                                   RecordLook::deviceName(record.deviceId) + '-' + QString::number(record.channel + 1));
    }
    m_rows[row].insert(record.startTime, record);
    m_panel->addTime(row, start, end, RecordLook::typeColor(record.recordType));
    if (!m_earliestStart.isValid() || start < m_earliestStart)
        m_earliestStart = start;
    m_panel->setCurrentTime(row, m_earliestStart);
}
