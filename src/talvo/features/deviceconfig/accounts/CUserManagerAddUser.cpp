#include "CUserManagerAddUser.h"

#include "FixedText.h"
#include "Form.h"

#include <QComboBox>

CUserManagerAddUser::CUserManagerAddUser(QWidget* page)
    : CUserDialog("CUserManagerAddUser", page, "lineEditUserName", accounts::kNewNameLength)
    , m_password(accounts::textEdit("lineEditUserPassword", accounts::kPasswordLength, true))
    , m_confirmation(accounts::textEdit("lineEditConfirmPassword", accounts::kPasswordLength, true))
{
    finishForm(form::column({form::rows({
                                 {form::label(tr("UserName"), "labelUserName"), m_name, m_sharable},
                                 {form::label(tr("User Password"), "labelUserPassword"), m_password},
                                 {form::label(tr("Confirm Password"), "labelConfirmPassword"), m_confirmation},
                                 {form::label(tr("Memo"), "labelDescribe"), m_memo},
                                 {form::label(tr("Group"), "labelGroup"), m_group},
                                 {m_selectAll},
                             }),
                             form::grow(m_view), buttons(tr("OK"))},
                            10),
               {630, 679});
    connect(m_ok, &QToolButton::clicked, this, &CUserManagerAddUser::onbtnOK);
}

QByteArrayList CUserManagerAddUser::rightsAfterGroupChange()
{
    return accounts::rightsOf(accounts()); // all that the device lists
}

void CUserManagerAddUser::fillForm()
{
    m_password->clear();
    m_confirmation->clear();
    // A new user is sharable, in the first group, with every right of it that the device lists.
    records::clear(m_user);
    m_user.Sharable = 1;
    const _USER_MANAGE_INFO& block = accounts();
    if (records::usedCount(block.GroupCount, block.Groups) > 0) {
        const _USER_GROUP_INFO& first = block.Groups[0];
        records::setText(m_user.Group, records::textOf(first.Name));
        QByteArrayList rights = accounts::rightsOf(first);
        const QByteArrayList offered = accounts::rightsOf(block);
        rights.erase(
            std::remove_if(rights.begin(), rights.end(), [&](const QByteArray& key) { return !offered.contains(key); }),
            rights.end());
        accounts::setRights(m_user, rights);
    }
    listGroups();
    bindings().show();
    m_ok->setEnabled(m_group->count() > 0);
}

void CUserManagerAddUser::onbtnOK()
{
    if (m_group->count() == 0 || !checkName())
        return;
    if (!checkPassword(m_password, m_confirmation,
                       QT_TR_NOOP("The Password is not the same with the Confirm Password !")))
        return;
    if (!storeEdits(m_user))
        return;
    FixedText::write(m_user.Password, m_password->text());
    m_user.Reserved = 0;
    send<DCC_USER_ADD>(m_user);
    records::clear(m_user.Password); // the request holds its own copy
}
