#include "CUserManagerModifyPassword.h"

#include "EntryChooser.h"
#include "FixedText.h"
#include "Form.h"

CUserManagerModifyPassword::CUserManagerModifyPassword(QWidget* page)
    : CAccountDialog("CUserManagerModifyPassword", page)
    , m_chooser(new EntryChooser("comboBoxUserName", bindings(), EntryChooser::KeepEdits))
    , m_oldPassword(accounts::textEdit("lineEditOldPassword", accounts::kPasswordLength, true))
    , m_newPassword(accounts::textEdit("lineEditNewPassword", accounts::kPasswordLength, true))
    , m_confirmation(accounts::textEdit("lineEditConfirmPassword", accounts::kPasswordLength, true))
{
    QToolButton* ok = form::primaryButton(tr("OK"));
    QToolButton* cancel = form::button(tr("Cancel"));
    finishForm(form::column({form::rows({
                                 {form::label(tr("UserName"), "labelUserName"), m_chooser},
                                 {form::label(tr("Old Password"), "labelOldPassword"), m_oldPassword},
                                 {form::label(tr("New Password"), "labelNewPassword"), m_newPassword},
                                 {form::label(tr("Confirm Password"), "labelConfirmPassword"), m_confirmation},
                             }),
                             form::stretch, form::buttonRow({ok, cancel})},
                            10),
               {448, 314});
    connect(ok, &QToolButton::clicked, this, &CUserManagerModifyPassword::onbtnOK);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
}

void CUserManagerModifyPassword::fillForm()
{
    for (QLineEdit* edit : {m_oldPassword, m_newPassword, m_confirmation})
        edit->clear();
    const QList<int> users = offeredUsers();
    m_chooser->setEntries(userNames(users), users);
}

void CUserManagerModifyPassword::onbtnOK()
{
    if (!checkPassword(m_newPassword, m_confirmation,
                       QT_TR_NOOP("The New Password is not the same with the Confirm Password !")))
        return;
    // Without a user to offer, the name goes empty, and the device answers.
    _CONF_MODIFY_PSW change{};
    if (const int user = m_chooser->entry(); user >= 0 && user < accounts::kMostUsers)
        records::setText(change.UserName, records::textOf(accounts().Users[user].Name));
    FixedText::write(change.OldPassword, m_oldPassword->text());
    FixedText::write(change.NewPassword, m_newPassword->text());
    send<DCC_PASSWORD_MODIFY>(change);
    records::clear(change);
}

void CUserManagerModifyPassword::onAnswer(DeviceConfigCommand operation, int result)
{
    if (result <= 0)
        qDebug() << "ModifyPassword:Result:" << result;
    CAccountDialog::onAnswer(operation, result);
}
