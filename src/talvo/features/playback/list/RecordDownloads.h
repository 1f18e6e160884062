#pragma once

#include "RecordListModel.h"

#include <QObject>

#include <optional>

// Downloads the recordings of a list, one at a time, and keeps their rows up to date. A download outlives its row.
// The library tells the operator why one has failed.
class RecordDownloads : public QObject {
    Q_OBJECT

public:
    RecordDownloads(RecordListModel& model, QObject* parent);

    // Neither may be called while one runs.
    void downloadFile(int row);
    void downloadStretch(int row, std::time_t begin, std::time_t end);
    // The row changes when the library has ended the download.
    void cancel();

    bool isBusy() const { return m_running.has_value(); }
    // Whether one runs whose row is in the list.
    bool isRunningInList() const;

private:
    using Kind = RecordListModel::DownloadKind;

    struct Subject {
        Kind kind;
        long deviceId;
        int channel;
        QString fileName;

        bool operator==(const Subject& other) const
        {
            return std::tie(kind, deviceId, channel, fileName)
                   == std::tie(other.kind, other.deviceId, other.channel, other.fileName);
        }
    };

    void onUpdateDownloadFilesPos(long deviceId, int channel, int handle, const QByteArray& fileName,
                                  const QByteArray& localPath, long thousandths);
    void onUpdateDownloadFileState(long deviceId, int channel, const QByteArray& fileName, int state);
    void onDownloadByTimePosChanged(long deviceId, int channel, int handle, const QString& localPath,
                                    const QString& fileName, long thousandths);
    void onDownloadByTimeState(long deviceId, int channel, const QString& fileName, int state);

    int rowOf(const Subject& subject) const;
    void onStarted(int row, Kind kind, int handle);
    void onProgress(const Subject& subject, long thousandths);
    void onState(const Subject& subject, int state);

    RecordListModel& m_model;
    std::optional<Subject> m_running;
    int m_handle = 0;
};
