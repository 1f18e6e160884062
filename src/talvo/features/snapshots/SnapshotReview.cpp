/*
 * Queues snapshots and takes the operator through them one by one in a modal dialog.
 */
#include "SnapshotReview.h"

#include "CCaptureDialog.h"
#include "FancyMessageBox.h"

#include <QFile>

SnapshotReview::SnapshotReview(QObject* parent)
    : QObject(parent)
    , m_dialog(std::make_unique<CCaptureDialog>())
{
}

SnapshotReview::~SnapshotReview() = default;

void SnapshotReview::onPictureCaptured(long deviceId, int channel, int result, const QString& path)
{
    m_snapshots.push_back({deviceId, channel, result, path});
    if (m_snapshots.size() > 1)
        return; // reported from within the open dialog's event loop: it waits its turn

    // The front stays queued while its dialog is open. Popped earlier, it would let a nested call
    // find the queue empty and start a second loop.
    for (; !m_snapshots.empty(); m_snapshots.pop_front())
        review(m_snapshots.front());
}

void SnapshotReview::review(const Snapshot& snapshot)
{
    if (m_dialog->setImage(snapshot.deviceId, snapshot.channel, snapshot.result, snapshot.path) < 0)
        FancyMessageBox::showMessage(tr("load picture failed"));
    else if (m_dialog->exec() == QDialog::Accepted)
        return;
    // Reached after a cancelled dialog and also after a picture that failed to load, so its file
    // goes too.
    if (!snapshot.path.isEmpty())
        QFile::remove(snapshot.path);
}
