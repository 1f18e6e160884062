#pragma once

#include <records/client/RecordingRecords.h>

#include <QDateTime>
#include <QDialog>

class QDateTimeEdit;

// Asks which stretch of a recording to download.
class CDownloadByTimeDialog : public QDialog {
    Q_OBJECT

public:
    CDownloadByTimeDialog(const tagHalden_RecordInfo& record, QWidget* parent);

    QDateTime GetBeginTime() const;
    QDateTime GetEndTime() const;

private:
    void onOK();
    void keepWithinRecording(QDateTimeEdit* edit) const;

    QDateTimeEdit* m_begin;
    QDateTimeEdit* m_end;
    const QDateTime m_first;
    const QDateTime m_last;
};
