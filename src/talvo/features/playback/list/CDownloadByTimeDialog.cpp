/*
 * Lets the operator narrow a recording to a stretch, held in two time fields that start at its
 * ends. The caller reads the two times after the dialog has been accepted.
 */
#include "CDownloadByTimeDialog.h"

#include "DateTimeField.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "RecordLook.h"

CDownloadByTimeDialog::CDownloadByTimeDialog(const tagHalden_RecordInfo& record, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_begin(RecordLook::timeEdit("dateTimeEditBegin", QDateTime::fromSecsSinceEpoch(record.startTime)))
    , m_end(RecordLook::timeEdit("dateTimeEditEnd", QDateTime::fromSecsSinceEpoch(record.endTime)))
{
    setObjectName("CDownloadByTimeDialog");
    // Both ends are read before any limit is set, so that the two fields get the same span, that
    // of the whole recording.
    const QDateTime first = GetBeginTime();
    const QDateTime last = GetEndTime();
    for (DateTimeField* edit : {m_begin, m_end})
        edit->setSpan(first, last);

    QToolButton* download = form::primaryButton(tr("Download"), "CommonToolButton");
    QToolButton* cancel = form::button(tr("Cancel"), "CommonToolButton");
    form::fill(this, form::column({form::rows({{tr("begin time:"), m_begin}, {tr("end time:"), m_end}}),
                                   form::buttonRow({download, cancel})},
                                  form::kMargin));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(download, &QToolButton::clicked, this, &CDownloadByTimeDialog::onOK);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
}

QDateTime CDownloadByTimeDialog::GetBeginTime() const
{
    return m_begin->dateTime();
}

QDateTime CDownloadByTimeDialog::GetEndTime() const
{
    return m_end->dateTime();
}

void CDownloadByTimeDialog::onOK()
{
    // Both fields are committed before they are compared, as the caller reads the same values
    // later. Equal times are refused too, and the dialog then stays open for another try.
    m_begin->commit();
    m_end->commit();
    if (GetBeginTime() < GetEndTime())
        accept();
    else
        FancyMessageBox::showMessage(tr("Begin time must be earlier end time."));
}
