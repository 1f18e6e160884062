/*
 * The constructor sets the limits from the record; the getters return the present field values,
 * which are checked only on acceptance.
 */
#pragma once

#include <records/client/RecordingRecords.h>

#include <QDateTime>
#include <QDialog>

class DateTimeField;

// Asks which stretch of a recording to download.
class CDownloadByTimeDialog : public QDialog {
    Q_OBJECT

public:
    CDownloadByTimeDialog(const tagHalden_RecordInfo& record, QWidget* parent);

    QDateTime GetBeginTime() const;
    QDateTime GetEndTime() const;

private:
    void onOK();

    DateTimeField* m_begin;
    DateTimeField* m_end;
};
