#include "CAddViewProjectDlg.h"

#include "FancyMessageBox.h"
#include "Form.h"

namespace {

constexpr int kMaxNameBytes = 64;

} // namespace

CAddViewProjectDlg::CAddViewProjectDlg(QWidget* parent)
    : CBoxDialog("CAddViewProjectDlg", parent)
    , m_name(form::lineEdit("lineEditName"))
{
    setWindowTitle(tr("Add View"));
    setFixedSize(350, 200);
    m_name->setPlaceholderText(tr("Input view name please"));

    QToolButton* save = form::primaryButton(tr("Save"), "CommonToolButton");
    QToolButton* cancel = form::button(tr("Cancel"), "CommonToolButton");
    form::fill(
        this,
        form::column({form::stretch, form::row({tr("Name:"), m_name}), form::stretch, form::buttonRow({save, cancel})}),
        24);
    m_name->setFocus();

    connect(save, &QToolButton::clicked, this, &CAddViewProjectDlg::onSave);
    connect(cancel, &QToolButton::clicked, this, &CAddViewProjectDlg::onCancel);
}

QString CAddViewProjectDlg::faultOf(const QString& name)
{
    if (name.isEmpty())
        return tr("Input view name!");
    if (name.toUtf8().size() > kMaxNameBytes)
        return QString("%1 %2 %3").arg(tr("View name"), tr("Maximum character limit is")).arg(kMaxNameBytes);
    if (name.contains('\''))
        return tr("View name can't contains American single quotes!");
    return {};
}

void CAddViewProjectDlg::onSave()
{
    if (const QString fault = faultOf(m_name->text()); !fault.isEmpty()) {
        FancyMessageBox::showMessage(fault);
        return;
    }
    emit viewSaved(m_name->text());
    close();
}
