#pragma once

#include "CPlaybackRecordBase.h"
#include "ClientMetaTypes.h"
#include "RecordListModel.h"

class QTableView;
class RecordDownloads;

// The record panel as a table: from a row its recording is played, downloaded whole or in part, or shown in its folder.
class CPlaybackRecordList : public CPlaybackRecordBase {
    Q_OBJECT

public:
    CPlaybackRecordList(int windowBaseIndex, QWidget* parent);

    // Plays the selected row; the page chooses the pane.
    void onPlayRecord(int index) override;

public slots:
    void onRecordSearched(long deviceId, long channel, const Halden_RecordInfo& record, int result);
    void onClearRecordList();
    void onIsDownloading(bool& downloading) const;

signals:
    void playRecords(const QList<Halden_RecordInfo>& records);
    void playAlarmRecord(const Halden_RecordInfo& record);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onDoubleClickedRow(const QModelIndex& index);
    void onRowButtonClicked(int row, RowButton::Command command);
    void onTimeDownloadBtnClicked(int row);
    // Tells the operator when a download runs.
    bool checkIdle() const;
    void showFolderOf(int row) const;

    RecordListModel* m_model;
    RecordDownloads* m_downloads;
    QTableView* m_view;
};
