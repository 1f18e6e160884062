#include "CAddGroupDlg.h"

#include "CGlobalLogic.h"
#include "FancyMessageBox.h"
#include "Form.h"

CAddGroupDlg::CAddGroupDlg(QWidget* parent)
    : CBoxDialog("CAddGroupDlg", parent)
    , m_name(form::lineEdit("lineEditName"))
{
    setWindowTitle(tr("Add Group"));
    setFixedSize(400, 200);
    m_name->setPlaceholderText(tr("Input group name please"));

    QToolButton* save = form::primaryButton(tr("Save"), "CommonToolButton");
    QToolButton* saveAndContinue = form::button(tr("Save and Continue"), "CommonToolButton");
    QToolButton* cancel = form::button(tr("Cancel"), "CommonToolButton");
    form::fill(this,
               form::column({form::stretch, form::row({tr("Name:"), m_name}), form::stretch,
                             form::buttonRow({save, saveAndContinue, cancel})}),
               24);
    m_name->setFocus();

    connect(save, &QToolButton::clicked, this, &CAddGroupDlg::onSave);
    connect(saveAndContinue, &QToolButton::clicked, this, &CAddGroupDlg::onSaveAndContinue);
    connect(cancel, &QToolButton::clicked, this, &CAddGroupDlg::onCancel);
}

QString CAddGroupDlg::faultOf(const QString& name)
{
    constexpr int kFieldSize = sizeof(Halden_DeviceGroupInfo::groupName);
    if (name.isEmpty())
        return tr("Input group name!");
    if (name.toUtf8().size() >= kFieldSize)
        return QString("%1 %2 %3").arg(tr("Group name"), tr("Maximum character limit is")).arg(kFieldSize);
    if (name.contains('\''))
        return tr("Group name can't contains American single quotes!");
    return {};
}

void CAddGroupDlg::onSave()
{
    const bool wellFormed = faultOf(m_name->text()).isEmpty();
    onSaveAndContinue();
    if (wellFormed)
        close();
}

void CAddGroupDlg::onSaveAndContinue()
{
    if (const QString fault = faultOf(m_name->text()); !fault.isEmpty()) {
        FancyMessageBox::showMessage(fault);
        return;
    }

    const long result = CGlobalLogic::Instance()->addGroup(m_name->text());
    if (result > 0) {
        FancyMessageBox::showMessage(tr("Added Success!"));
        m_name->clear();
    } else if (result == ClientResult::GroupExists) {
        FancyMessageBox::showMessage(tr("Group name exist!"));
    } else {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(static_cast<int>(result)));
    }
}
