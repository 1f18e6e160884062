#pragma once

#include <QObject>
#include <QString>

#include <deque>
#include <memory>

class CCaptureDialog;

// Shows each snapshot taken by hand, one at a time; its file is kept only when the operator saves it.
class SnapshotReview : public QObject {
    Q_OBJECT

public:
    explicit SnapshotReview(QObject* parent = nullptr);
    ~SnapshotReview() override;

public slots:
    void onPictureCaptured(long deviceId, int channel, int result, const QString& path);

private:
    struct Snapshot {
        long deviceId;
        int channel;
        int result;
        QString path;
    };

    void review(const Snapshot& snapshot);

    std::unique_ptr<CCaptureDialog> m_dialog;
    std::deque<Snapshot> m_snapshots; // the first is in the dialog
};
