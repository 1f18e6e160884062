#include "CPointTourDialog.h"

#include "FancyMessageBox.h"
#include "Form.h"
#include "PanelParts.h"
#include "PtzCode.h"

#include <QRegularExpressionValidator>

namespace {

constexpr int kShortestStay = 5;

} // namespace

CPointTourDialog::CPointTourDialog(QWidget* parent)
    : CBoxDialog("CPointTourDialog", parent, Draggable | CloseButton)
    , m_leCruise(form::lineEdit("m_leCruise"))
    , m_cmbPreset(createNumberBox(kPresetCount, this))
    , m_leStayTime(form::lineEdit("m_leStayTime"))
{
    setWindowTitle(tr("CPointTourDialog"));
    m_leCruise->setEnabled(false);
    initDlg(1);
    m_leStayTime->setText(QString::number(kShortestStay));
    m_leStayTime->setValidator(new QRegularExpressionValidator(QRegularExpression("[1-9][0-9]"), this));

    const auto button = [this](const QString& text, void (CPointTourDialog::*slot)()) {
        QToolButton* result = form::button(text, "CommonToolButton");
        result->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        connect(result, &QToolButton::clicked, this, slot);
        return result;
    };
    form::fill(this, form::rows({
                         {tr("Cruise:"), m_leCruise},
                         {tr("Preset:"), m_cmbPreset},
                         {tr("Stay Time"), m_leStayTime},
                         {form::row({button(tr("Add"), &CPointTourDialog::onAddPreset),
                                     button(tr("Remove"), &CPointTourDialog::onRemovePreset),
                                     button(tr("Clear"), &CPointTourDialog::onClearPreset)})},
                     }));
}

void CPointTourDialog::initDlg(int cruise)
{
    m_leCruise->setText(QString::number(cruise));
}

QString CPointTourDialog::successText(int op)
{
    if (op == PtzCode::AddCruisePoint)
        return tr("Add preset succeed");
    return op == PtzCode::RemoveCruisePoint ? tr("Delete preset succeed") : tr("Clear preset succeed");
}

void CPointTourDialog::onAddPreset()
{
    if (m_leStayTime->text().toInt() < kShortestStay)
        FancyMessageBox::showMessage(tr("Stay time must be more than 5 seconds"));
    else
        sendPoint(PtzCode::AddCruisePoint);
}

void CPointTourDialog::onRemovePreset()
{
    sendPoint(PtzCode::RemoveCruisePoint);
}

void CPointTourDialog::onClearPreset()
{
    emit cruiseControl(PtzCode::ClearCruise, m_leCruise->text().toInt(), 0, 0);
}

void CPointTourDialog::sendPoint(int op)
{
    emit cruiseControl(op, m_leCruise->text().toInt(), m_cmbPreset->currentText().toInt(),
                       m_leStayTime->text().toInt());
}
