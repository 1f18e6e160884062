#include "CUserManagerModifyUser.h"

#include "EntryChooser.h"
#include "FixedText.h"
#include "Form.h"

CUserManagerModifyUser::CUserManagerModifyUser(QWidget* page)
    : CUserDialog("CUserManagerModifyUser", page, "lineEditUser", accounts::kUserNameLength)
    , m_chooser(new EntryChooser("comboBoxUserName", bindings(), EntryChooser::SaveBeforeSwitch))
{
    finishForm(form::column({form::rows({
                                 {form::label(tr("UserName"), "labelUserName"), m_chooser},
                                 {form::label(tr("User"), "labelUser"), m_name, m_sharable},
                                 {form::label(tr("Memo"), "labelDescribe"), m_memo},
                                 {form::label(tr("Group"), "labelGroup"), m_group},
                                 {m_selectAll},
                             }),
                             form::grow(m_view), buttons(tr("Modify"))},
                            10),
               {590, 677});
    // Modify sends the user shown: before another is, the operator says whether to send the edits of this one.
    m_chooser->setEntryArray([this]() -> auto& { return accounts().Users; });
    m_chooser->setSave([this] { return sendShown(StayOpen); });
    connect(m_ok, &QToolButton::clicked, this, &CUserManagerModifyUser::onbtnOK);
}

_USER_INFO* CUserManagerModifyUser::shownUser()
{
    const int entry = m_chooser->entry();
    return entry >= 0 && entry < accounts::kMostUsers ? &accounts().Users[entry] : nullptr;
}

QByteArrayList CUserManagerModifyUser::rightsAfterGroupChange()
{
    const _USER_INFO* user = shownUser();
    return user ? accounts::rightsOf(*user) : QByteArrayList();
}

void CUserManagerModifyUser::fillForm()
{
    listGroups();
    const QList<int> users = offeredUsers();
    m_chooser->setEntries(userNames(users), users);
    m_ok->setEnabled(shownUser() != nullptr);
}

void CUserManagerModifyUser::onbtnOK()
{
    sendShown(AsDialogDoes);
}

bool CUserManagerModifyUser::sendShown(AfterAnswer after)
{
    _USER_INFO* user = shownUser();
    if (!user || !checkName() || !storeEdits(*user))
        return false;
    const int entry = m_chooser->entry();
    const auto change = std::make_unique<_CONF_MODIFYUSER>();
    records::setText(change->OldName, records::textOf(original().Users[entry].Name));
    change->User = *user;
    records::clear(change->User.Password); // not changed here
    send<DCC_USER_MODIFY>(*change, keepWhenTaken(&_USER_MANAGE_INFO::Users, entry, *user, m_chooser), after,
                          FixedText::read(original().Users[entry].Name));
    return true;
}
