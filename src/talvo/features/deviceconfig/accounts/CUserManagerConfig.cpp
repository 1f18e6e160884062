#include "CUserManagerConfig.h"

#include "AccountForms.h"
#include "CMessageBox.h"
#include "CUserManagerAddGroup.h"
#include "CUserManagerAddUser.h"
#include "CUserManagerDeleteGroup.h"
#include "CUserManagerModifyPassword.h"
#include "CUserManagerModifyUser.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

enum Column { Number, UserName, Group };

constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 30;

} // namespace

CUserManagerConfig::CUserManagerConfig(QWidget* parent)
    : ConfigPage("CUserManagerConfig", parent)
    , m_userModel(new QStandardItemModel(this))
    , m_table(form::make<QTableView>("tableViewUser"))
    , m_addGroupDialog(new CUserManagerAddGroup(this))
    , m_addUserDialog(new CUserManagerAddUser(this))
    , m_deleteGroupDialog(new CUserManagerDeleteGroup(this))
    , m_modifyPasswordDialog(new CUserManagerModifyPassword(this))
    , m_modifyUserDialog(new CUserManagerModifyUser(this))
{
    m_userModel->setHorizontalHeaderLabels({tr("No."), tr("User Name"), tr("Group")});
    form::setUpTable(m_table);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter); // over the centred cells
    m_table->setModel(m_userModel);
    m_table->setColumnWidth(Number, 40);
    m_table->setColumnWidth(UserName, 200);
    m_table->setMinimumSize(280, 240);

    const std::pair<const char*, void (CUserManagerConfig::*)()> operations[] = {
        {QT_TR_NOOP("Modify User"), &CUserManagerConfig::onModifyUser},
        {QT_TR_NOOP("Modify Group"), &CUserManagerConfig::onModifyGroup},
        {QT_TR_NOOP("Modify Password"), &CUserManagerConfig::onModifyPassword},
        {QT_TR_NOOP("Add User"), &CUserManagerConfig::onAddUser},
        {QT_TR_NOOP("Add Group"), &CUserManagerConfig::onAddGroup},
        {QT_TR_NOOP("Delete User"), &CUserManagerConfig::onDeleteUser},
        {QT_TR_NOOP("Delete Group"), &CUserManagerConfig::onDeleteGroup},
        {QT_TR_NOOP("Refresh"), &CUserManagerConfig::onRefrush},
    };
    auto* buttons = form::column({}, 6);
    for (const auto& [text, slot] : operations) {
        QToolButton* button = form::button(tr(text));
        button->setMinimumSize(kButtonWidth, kButtonHeight); // and more, should a skin or a translation need it
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, slot);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    m_operations = form::box(buttons);
    setForm(form::row({form::grow(m_table), m_operations}, 20), Fit::Filling);

    for (CAccountDialog* dialog : std::initializer_list<CAccountDialog*>{
             m_addGroupDialog, m_addUserDialog, m_deleteGroupDialog, m_modifyPasswordDialog, m_modifyUserDialog})
        connect(dialog, &CAccountDialog::accountsChanged, this, &CUserManagerConfig::onRefrush);
}

void CUserManagerConfig::fill()
{
    setRefreshing(false);
    showUserInfo();
}

void CUserManagerConfig::setRefreshing(bool refreshing)
{
    m_operations->setEnabled(!refreshing);
}

void CUserManagerConfig::showUserInfo()
{
    m_userModel->setRowCount(0);
    const bool hideDefaultUser = selection().channel != -1;
    const _USER_MANAGE_INFO& accounts = record();
    for (int user = 0; user < records::usedCount(accounts.UserCount, accounts.Users); ++user) {
        const _USER_INFO& entry = accounts.Users[user];
        if (hideDefaultUser && records::textOf(entry.Name) == accounts::kDefaultUser)
            continue;
        const QList<QStandardItem*> row = {new QStandardItem(QString::number(m_userModel->rowCount() + 1)),
                                           new QStandardItem(FixedText::read(entry.Name)),
                                           new QStandardItem(FixedText::read(entry.Group))};
        for (QStandardItem* item : row)
            item->setTextAlignment(Qt::AlignCenter);
        row[Number]->setData(accounts::bytesOf(entry.Name), Qt::UserRole);
        m_userModel->appendRow(row);
    }
}

bool CUserManagerConfig::canOperate() const
{
    return isVisible() && isLoaded() && link();
}

void CUserManagerConfig::run(CAccountDialog* dialog, const char* title)
{
    if (!dialog->setUp(link(), record()))
        return;
    dialog->setWindowTitle(tr(title));
    dialog->exec();
}

void CUserManagerConfig::onAddUser()
{
    if (record().UserCount >= accounts::kMostUsers) {
        FancyMessageBox::showMessage(tr("The number of users isn't more than 60 !"));
        return;
    }
    if (canOperate())
        run(m_addUserDialog, QT_TR_NOOP("Add User Dlg"));
}

void CUserManagerConfig::onAddGroup()
{
    if (record().GroupCount >= accounts::kMostGroups) {
        FancyMessageBox::showMessage(tr("The number of groups isn't more than 50 !"));
        return;
    }
    if (canOperate()) {
        m_addGroupDialog->setMode(CUserManagerAddGroup::Add);
        run(m_addGroupDialog, QT_TR_NOOP("Add Group Dlg"));
    }
}

void CUserManagerConfig::onModifyUser()
{
    if (canOperate())
        run(m_modifyUserDialog, QT_TR_NOOP("Modify User Dlg"));
}

void CUserManagerConfig::onModifyGroup()
{
    if (canOperate()) {
        m_addGroupDialog->setMode(CUserManagerAddGroup::Modify);
        run(m_addGroupDialog, QT_TR_NOOP("Modify Group Dlg"));
    }
}

void CUserManagerConfig::onModifyPassword()
{
    if (canOperate())
        run(m_modifyPasswordDialog, QT_TR_NOOP("Modify Password Dlg"));
}

void CUserManagerConfig::onDeleteGroup()
{
    if (canOperate())
        run(m_deleteGroupDialog, QT_TR_NOOP("Delete Group Dlg"));
}

void CUserManagerConfig::onDeleteUser()
{
    const QModelIndex row = m_table->selectionModel()->selectedRows(Number).value(0);
    if (!row.isValid()) {
        refuse(m_table, tr("Please Select One User!"));
        return;
    }
    const QByteArray name = row.data(Qt::UserRole).toByteArray();
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), tr("Are you sure to delete this User?"),
                              tr("Yes"), tr("No"), {}, 0, -1, false)
        != 0)
        return;
    // The accounts may have been read again while the question stood: the user is looked up afresh by name.
    _USER_MANAGE_INFO& accounts = record();
    const _USER_INFO* user = records::findAccount(accounts.Users, accounts.UserCount,
                                                  std::string_view(name.constData(), std::size_t(name.size())));
    if (!user || !canOperate())
        return;
    link()->send<DCC_USER_DELETE>(*user, this, [this](int result) { onDeleteUserAnswer(result); });
}

void CUserManagerConfig::onDeleteUserAnswer(int result)
{
    FancyMessageBox::showMessage(accounts::resultText(DCC_USER_DELETE, result));
    if (result > 0)
        onRefrush();
}

void CUserManagerConfig::onRefrush()
{
    if (!link() || !isLoaded())
        return;
    setRefreshing(true);
    link()->request<DCC_USER_INFO>(this, [this](const ConfigLink::Answer<DCC_USER_INFO>& answer) {
        setRefreshing(false);
        if (!answer.succeeded())
            return; // the table keeps its rows
        record() = *answer.record;
        showUserInfo();
    });
}
