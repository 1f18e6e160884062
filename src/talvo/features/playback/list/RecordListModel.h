#pragma once

#include <records/client/RecordingRecords.h>

#include <QAbstractTableModel>
#include <QHash>

#include <vector>

// One of the small buttons at the end of a recording's row.
struct RowButton {
    enum Command { Download, TimeDownload, Cancel, GoToFile };

    Command command;
    QString picture;
    QString toolTip;
};

// The recordings that a search has found, and how far their downloads are. Texts are made only for the rows on show.
class RecordListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { DeviceName, ChannelName, Type, Begin, End, Length, Operation, ColumnCount };
    enum DownloadKind { ByFile, ByTime };

    // The progress of a download is in thousandths.
    static constexpr int kNotStarted = -1;
    static constexpr int kComplete = 1000;

    using QAbstractTableModel::QAbstractTableModel;

    void append(const Halden_RecordInfo& record);
    void clear();

    const Halden_RecordInfo& record(int row) const { return m_rows[row].record; }
    // The first row of that recording on a device, or -1.
    int findRow(long deviceId, int channel, const QString& fileName) const;
    int progress(int row, DownloadKind kind) const { return m_rows[row].progress[kind]; }
    void setProgress(int row, DownloadKind kind, int progress);
    QVector<RowButton> buttons(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        Halden_RecordInfo record;
        int progress[2] = {kNotStarted, kNotStarted};
    };
    struct Names {
        QString device;
        QString channel;
    };

    QString text(const Halden_RecordInfo& record, int column) const;

    std::vector<Row> m_rows;
    QHash<long, Names> m_names; // by WindowKey, as they were at the search
};
