#include "CUserDialog.h"

#include "FixedText.h"
#include "Form.h"

#include <QTableView>

CUserDialog::CUserDialog(const QString& className, QWidget* page, const QString& nameEditName, int nameLength)
    : CAccountDialog(className, page)
    , m_name(accounts::textEdit(nameEditName, nameLength))
    , m_sharable(form::checkBox("checkBoxSharable", tr("Sharable")))
    , m_memo(accounts::textEdit("lineEditDescribe", accounts::kMemoLength))
    , m_group(form::comboBox("comboBoxGroup"))
    , m_view(rightView())
    , m_rights(new accounts::RightTable(m_view, context()))
    , m_nameLength(nameLength)
{
    m_selectAll = selectAllBox(*m_rights);
    const auto user = [this] { return shownUser(); };
    const auto field = [user](auto member) {
        return [user, member] {
            _USER_INFO* shown = user();
            return shown ? &(shown->*member) : nullptr;
        };
    };
    bindings().add(m_name, accounts::textControl(m_name, nameLength), editors::textField(field(&_USER_INFO::Name)));
    bindings().bind(m_sharable, field(&_USER_INFO::Sharable));
    bindings().add(m_memo, accounts::textControl(m_memo, accounts::kMemoLength),
                   editors::textField(field(&_USER_INFO::Memo)));
    bindings().add(m_group,
                   {[this] { return m_group->currentIndex() < 0 ? QVariant() : m_group->currentData(); },
                    [this](const QVariant& name) { m_group->setCurrentIndex(std::max(m_group->findData(name), 0)); }},
                   accounts::nameField(field(&_USER_INFO::Group)));
    bindings().add(m_view, m_rights->control(), accounts::rightsField(user));

    connect(m_group, qOverload<int>(&QComboBox::currentIndexChanged), this, &CUserDialog::onGroupNameChanged);
}

QLayout* CUserDialog::buttons(const QString& okText)
{
    m_ok = form::primaryButton(okText);
    QToolButton* cancel = form::button(tr("Cancel"));
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
    return form::buttonRow({m_ok, cancel});
}

void CUserDialog::listGroups()
{
    {
        const QSignalBlocker quiet(m_selectAll);
        m_selectAll->setChecked(false);
    }
    const QSignalBlocker quiet(m_group);
    m_group->clear();
    const _USER_MANAGE_INFO& block = accounts();
    for (int group = 0; group < records::usedCount(block.GroupCount, block.Groups); ++group)
        m_group->addItem(FixedText::read(block.Groups[group].Name), accounts::bytesOf(block.Groups[group].Name));
    m_group->setCurrentIndex(-1); // so that showing the user lists the rights of its group
}

void CUserDialog::onGroupNameChanged(int index)
{
    if (index < 0 || index >= accounts::kMostGroups) {
        m_rights->setKeys({});
        return;
    }
    m_rights->setKeys(accounts::rightsOf(accounts().Groups[index]));
    m_rights->tick(rightsAfterGroupChange());
}

bool CUserDialog::checkName() const
{
    return accounts::isTrueName(m_name->text())
           || refuse(m_name, tr("User name can not contain .[ ] %\\ can not begin with &, also can not be empty"));
}

bool CUserDialog::storeEdits(_USER_INFO& user)
{
    if (!bindings().store())
        return false;
    return user.RightCount > 0 || refuse(m_rights->view(), tr("Empty Authority"));
}
