#pragma once

#include "ConfigPage.h"

class CAccountDialog;
class CUserManagerAddGroup;
class CUserManagerAddUser;
class CUserManagerDeleteGroup;
class CUserManagerModifyPassword;
class CUserManagerModifyUser;
class QStandardItemModel;
class QTableView;

// The users of a device with their groups, and the operations on its accounts. Each operation is sent by itself, by the
// page or by one of its dialogs; after every one that the device takes the page reads the accounts again.
class CUserManagerConfig : public ConfigPage<DCC_USER_MANAGER> {
    Q_OBJECT

public:
    explicit CUserManagerConfig(QWidget* parent = nullptr);

    bool hasSettings() const override { return false; }

public slots:
    void onAddUser();
    void onAddGroup();
    void onModifyUser();
    void onModifyGroup();
    void onModifyPassword();
    void onDeleteUser();
    void onDeleteGroup();
    void onRefrush();

private:
    void fill() override;
    void showUserInfo();
    // Whether the operator can act on the accounts shown.
    bool canOperate() const;
    void run(CAccountDialog* dialog, const char* title);
    void onDeleteUserAnswer(int result);

    void setRefreshing(bool refreshing);

    QWidget* m_operations; // they wait while the accounts are read again, so that no dialog works on the old ones
    QStandardItemModel* m_userModel;
    QTableView* m_table;
    CUserManagerAddGroup* m_addGroupDialog;
    CUserManagerAddUser* m_addUserDialog;
    CUserManagerDeleteGroup* m_deleteGroupDialog;
    CUserManagerModifyPassword* m_modifyPasswordDialog;
    CUserManagerModifyUser* m_modifyUserDialog;
};
