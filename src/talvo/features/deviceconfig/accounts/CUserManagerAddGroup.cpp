#include "CUserManagerAddGroup.h"

#include "EntryChooser.h"
#include "FixedText.h"
#include "Form.h"

#include <QTableView>

CUserManagerAddGroup::CUserManagerAddGroup(QWidget* page)
    : CAccountDialog("CUserManagerAddGroup", page)
    , m_chooser(new EntryChooser("comboBoxGroupName", bindings(), EntryChooser::SaveBeforeSwitch))
    , m_name(accounts::textEdit("lineEditGroup", accounts::kNewNameLength))
{
    QTableView* view = rightView();
    m_rights = new accounts::RightTable(view, context());
    m_selectAll = selectAllBox(*m_rights);
    m_ok = form::primaryButton(tr("OK"));
    QToolButton* cancel = form::button(tr("Cancel"));
    finishForm(form::column({form::rows({
                                 {form::label(tr("GroupName"), "labelGroupName"), m_chooser},
                                 {form::label(tr("Group"), "labelGroup"), m_name},
                                 {m_selectAll},
                             }),
                             form::grow(view), form::buttonRow({m_ok, cancel})},
                            10),
               {522, 647});

    const auto group = [this] { return shownGroup(); };
    bindings().add(m_name, accounts::textControl(m_name, accounts::kNewNameLength),
                   editors::textField([group] { return group() ? &group()->Name : nullptr; }));
    bindings().add(view, m_rights->control(), accounts::rightsField(group));

    // OK sends the group shown: before another is, the operator says whether to send the edits of this one.
    m_chooser->setEntryArray([this]() -> auto& { return accounts().Groups; });
    m_chooser->setSave([this] { return sendShown(StayOpen); });
    connect(m_ok, &QToolButton::clicked, this, &CUserManagerAddGroup::onbtnOK);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
}

_USER_GROUP_INFO* CUserManagerAddGroup::shownGroup()
{
    if (m_mode == Add)
        return &m_newGroup;
    const int entry = m_chooser->entry();
    return entry >= 0 && entry < accounts::kMostGroups ? &accounts().Groups[entry] : nullptr;
}

void CUserManagerAddGroup::fillForm()
{
    {
        const QSignalBlocker quiet(m_selectAll);
        m_selectAll->setChecked(false);
    }
    m_rights->setKeys(accounts::rightsOf(accounts()));
    form::setRowVisible(m_chooser, m_mode == Modify);
    if (m_mode == Add) {
        records::clear(m_newGroup);
        accounts::setRights(m_newGroup, m_rights->keys()); // a new group starts with every right
        m_chooser->setEntries({});
    } else {
        m_chooser->setEntries(groupNames());
    }
    m_ok->setEnabled(shownGroup() != nullptr);
}

void CUserManagerAddGroup::onbtnOK()
{
    sendShown(AsDialogDoes);
}

bool CUserManagerAddGroup::sendShown(AfterAnswer after)
{
    _USER_GROUP_INFO* group = shownGroup();
    if (!group)
        return false;
    if (!accounts::isTrueName(m_name->text())) {
        tell(QT_TR_NOOP("Group name can not contain .[ ] %\\ can not begin with &, also can not be empty"), m_name);
        return false;
    }
    if (!bindings().store())
        return false;
    if (group->RightCount <= 0) {
        tell(QT_TR_NOOP("Empty Authority"), m_rights->view());
        return false;
    }
    if (m_mode == Add) {
        send<DCC_GROUP_ADD>(*group);
        return true;
    }
    const int entry = m_chooser->entry();
    const auto change = std::make_unique<_CONF_MODIFYGROUP>();
    records::setText(change->OldName, records::textOf(original().Groups[entry].Name));
    change->GroupInfo = *group;
    send<DCC_GROUP_MODIFY>(*change, keepWhenTaken(&_USER_MANAGE_INFO::Groups, entry, *group, m_chooser), after,
                           FixedText::read(original().Groups[entry].Name));
    return true;
}
