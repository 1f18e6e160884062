#include "CDownloadByTimeDialog.h"

#include "FancyMessageBox.h"
#include "Form.h"
#include "RecordLook.h"

#include <QDateTimeEdit>

#include <algorithm>

CDownloadByTimeDialog::CDownloadByTimeDialog(const tagHalden_RecordInfo& record, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_begin(RecordLook::timeEdit("dateTimeEditBegin", QDateTime::fromSecsSinceEpoch(record.startTime)))
    , m_end(RecordLook::timeEdit("dateTimeEditEnd", QDateTime::fromSecsSinceEpoch(record.endTime)))
    , m_first(GetBeginTime())
    , m_last(GetEndTime())
{
    setObjectName("CDownloadByTimeDialog");
    // The span is kept once editing ends, not as the edits' range, which is checked at each key: a time is typed
    // field by field, and may pass outside the recording on its way.
    for (QDateTimeEdit* edit : {m_begin, m_end})
        connect(edit, &QDateTimeEdit::editingFinished, this, [this, edit] { keepWithinRecording(edit); });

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

void CDownloadByTimeDialog::keepWithinRecording(QDateTimeEdit* edit) const
{
    edit->interpretText();
    edit->setDateTime(std::clamp(edit->dateTime(), m_first, m_last));
}

void CDownloadByTimeDialog::onOK()
{
    keepWithinRecording(m_begin);
    keepWithinRecording(m_end);
    if (GetBeginTime() < GetEndTime())
        accept();
    else
        FancyMessageBox::showMessage(tr("Begin time must be earlier end time."));
}
