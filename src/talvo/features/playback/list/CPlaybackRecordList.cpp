/*
 * Shows the recordings found in a table and turns actions on its rows into play signals, downloads
 * or an opened folder. The model holds the rows and is shared by the view, the button delegate and
 * the download helper; search results are appended to it until a new search clears it. Playing
 * only emits a signal, and the receiver picks the window. Before a download starts, checkIdle()
 * makes sure that no other is running.
 */
#include "CPlaybackRecordList.h"

#include "CDownloadByTimeDialog.h"
#include "CDownloadByTimeFinishedDialog.h"
#include "CGlobalLogic.h"
#include "CItemProcessbarDelegate.h"
#include "CMessageBox.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"
#include "RecordDownloads.h"
#include "RecordLook.h"
#include "RowButtonsDelegate.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QUrl>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int kRowHeight = 20;
constexpr int kNothingFound = -1;
constexpr int kNotDownloadable = 7; // a record's opaque2
constexpr int kCellPadding = 12;

// The most that any of these widths may keep so that together they take no more than the room, the narrower ones
// whole: the wider give way first.
int capToFit(std::vector<int> widths, int room)
{
    // Sorted, so that narrow columns are settled first and what they leave unused goes to the
    // wider ones.
    std::sort(widths.begin(), widths.end());
    for (std::size_t index = 0; index < widths.size(); ++index) {
        // For widths 50, 80 and 200 in a room of 240, the even parts are 80, then 95, then 110.
        // The first two fit whole, the third does not, and the cap is 110: 50 + 80 + 110 = 240.
        const int even = room / int(widths.size() - index);
        if (widths[index] > even)
            return even;
        room -= widths[index];
    }
    // Everything fits, so the widest width serves as a cap that cuts nothing.
    return widths.empty() ? 0 : widths.back();
}

} // namespace

CPlaybackRecordList::CPlaybackRecordList(int windowBaseIndex, QWidget* parent)
    : CPlaybackRecordBase(windowBaseIndex, parent)
    , m_model(new RecordListModel(this))
    , m_downloads(new RecordDownloads(*m_model, this))
    , m_view(form::make<QTableView>("RecordTable"))
{
    // A view does not own its delegates, so they get this panel as parent.
    auto* buttons = new RowButtonsDelegate(*m_model, this);
    m_view->setModel(m_model);
    form::setUpTable(m_view);
    m_view->verticalHeader()->setMinimumSectionSize(kRowHeight);
    m_view->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_view->setItemDelegateForColumn(RecordListModel::Length, new CItemProcessbarDelegate(this));
    m_view->setItemDelegateForColumn(RecordListModel::Operation, buttons);
    form::fill(this, form::column({m_view}), 0);

    connect(m_view, &QTableView::doubleClicked, this, &CPlaybackRecordList::onDoubleClickedRow);
    connect(buttons, &RowButtonsDelegate::clicked, this, &CPlaybackRecordList::onRowButtonClicked);
}

void CPlaybackRecordList::onPlayRecord(int)
{
    // The pane index is not needed here. If several rows are selected, the last in the selection
    // is played.
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    if (selected.isEmpty())
        FancyMessageBox::showMessage(tr("Please select a record file!"));
    else
        emit playRecords({m_model->record(selected.last().row())});
}

void CPlaybackRecordList::onRecordSearched(long deviceId, long channel, const Halden_RecordInfo& record, int result)
{
    // A result of 0 or more brings a record; a negative one brings only a reason to show. Channels
    // count from 0 but are shown from 1.
    if (result >= 0)
        return m_model->append(record);
    if (result == ClientResult::NotSupported)
        return FancyMessageBox::showMessage(tr("Function does not support"));
    const QString reason = result == kNothingFound ? tr("no record file") : ' ' + CGlobalLogic::parseError(result);
    FancyMessageBox::showMessage(RecordLook::deviceName(deviceId) + tr("channel:") + QString::number(channel + 1)
                                 + reason);
}

void CPlaybackRecordList::onClearRecordList()
{
    m_model->clear();
}

void CPlaybackRecordList::onIsDownloading(bool& downloading) const
{
    // The answer goes back through the reference to whoever emitted the signal.
    downloading = m_downloads->isRunningInList();
}

// Each column gets what its usual texts need, and an equal share of the rest. Where the room is short, the times and
// the buttons stay whole and the other columns give way, the widest first.
void CPlaybackRecordList::resizeEvent(QResizeEvent*)
{
    const QString time = "0000-00-00,00:00:00";
    // One sample per column, in column order; an empty one leaves the width to the header. The
    // length sample reads as 50 minutes and 878.9MB, with room for a percentage.
    const QString samples[RecordListModel::ColumnCount] = {{},   {},   RecordLook::typeName(RecordType::Motion),
                                                           time, time, RecordLook::extentText(3000, 900000) + "(00%)",
                                                           {}};
    const auto givesWay = [](int column) {
        return column != RecordListModel::Begin && column != RecordListModel::End
               && column != RecordListModel::Operation;
    };

    // The style must be applied before the font is measured, or the widths could belong to another
    // font.
    m_view->ensurePolished();
    const QFontMetrics metrics = m_view->fontMetrics();
    QVector<int> widths;
    int kept = 0;
    std::vector<int> giving;
    for (const QString& sample : samples) {
        // The number of widths so far is the index of the column being measured.
        const int column = widths.size();
        widths << std::max(m_view->horizontalHeader()->sectionSizeHint(column),
                           metrics.horizontalAdvance(sample) + kCellPadding);
        if (givesWay(column))
            giving.push_back(widths.last());
        else
            kept += widths.last();
    }
    // Room for the scroll bar is set aside even while it is hidden, so that its appearance does
    // not cover or squeeze the columns.
    const int room = width() - 2 * m_view->frameWidth() - m_view->verticalScrollBar()->sizeHint().width();
    const int needed = std::accumulate(widths.begin(), widths.end(), 0);
    const int share = std::max(room - needed, 0) / widths.size();
    // The fixed columns alone may exceed the room, which makes the computed cap negative; the
    // floor keeps about three digits readable.
    const int cap = std::max(capToFit(giving, room - kept), metrics.horizontalAdvance("000") + kCellPadding);
    for (int column = 0; column < widths.size(); ++column)
        m_view->setColumnWidth(column, (givesWay(column) ? std::min(widths[column], cap) : widths[column]) + share);
}

void CPlaybackRecordList::onDoubleClickedRow(const QModelIndex& index)
{
    // Double clicks on the button column are left out, so that fast clicking there does not start
    // playback.
    if (!index.isValid() || index.column() == RecordListModel::Operation)
        return;
    const Halden_RecordInfo record = m_model->record(index.row());
    // Motion recordings take a signal of their own, on which the page starts them at their start
    // time.
    if (record.recordType == RecordType::Motion)
        emit playAlarmRecord(record);
    else
        emit playRecords({record});
}

void CPlaybackRecordList::onRowButtonClicked(int row, RowButton::Command command)
{
    switch (command) {
    case RowButton::Download:
        // The record is tested before checkIdle(), so that one that cannot be downloaded brings up
        // no message about a running download.
        if (m_model->record(row).opaque2 != kNotDownloadable && checkIdle())
            m_downloads->downloadFile(row);
        break;
    case RowButton::TimeDownload:
        onTimeDownloadBtnClicked(row);
        break;
    case RowButton::Cancel:
        if (CMessageBox::confirm(this, tr("Sure to cancel download?")))
            m_downloads->cancel();
        break;
    case RowButton::GoToFile:
        showFolderOf(row);
        break;
    }
}

void CPlaybackRecordList::onTimeDownloadBtnClicked(int row)
{
    // A stretch that has already been downloaded leads to a question first. Only the choice to
    // continue goes on to a new stretch; opening the folder, cancelling or closing the dialog ends
    // here.
    if (m_model->progress(row, RecordListModel::ByTime) == RecordListModel::kComplete) {
        CDownloadByTimeFinishedDialog finished(this);
        finished.exec();
        if (finished.GetClickType() == CDownloadByTimeFinishedDialog::OpenFilePath)
            showFolderOf(row);
        if (finished.GetClickType() != CDownloadByTimeFinishedDialog::ContinueDownload)
            return;
    }
    if (!checkIdle())
        return;
    CDownloadByTimeDialog stretch(m_model->record(row), this);
    // The dialog accepts only a begin before the end, so the stretch passed on in seconds runs
    // forward.
    if (stretch.exec() == QDialog::Accepted)
        m_downloads->downloadStretch(row, stretch.GetBeginTime().toSecsSinceEpoch(),
                                     stretch.GetEndTime().toSecsSinceEpoch());
}

bool CPlaybackRecordList::checkIdle() const
{
    if (m_downloads->isBusy())
        FancyMessageBox::showMessage(tr("the record is downloading, please wait a moment"));
    return !m_downloads->isBusy();
}

void CPlaybackRecordList::showFolderOf(int row) const
{
    const Halden_RecordInfo& record = m_model->record(row);
    // Recordings from a device are looked for in the download folder, local ones in the folder of
    // their own file.
    const QString folder = record.fromDevice ? CGlobalLogic::Instance()->getDownloadPath()
                                             : QFileInfo(FixedText::read(record.fileName)).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        FancyMessageBox::showMessage(tr("Cannot open the folder %1").arg(folder));
}
