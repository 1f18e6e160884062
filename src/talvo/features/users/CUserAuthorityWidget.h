#pragma once

#include "CBoxDialog.h"
#include "ClientMetaTypes.h"

class QCheckBox;
class QStandardItemModel;
class QTableView;

// The rights of one client user as a list of tick boxes. Those of an administrator can only be looked at.
class CUserAuthorityWidget : public CBoxDialog {
    Q_OBJECT

public:
    explicit CUserAuthorityWidget(QWidget* parent = nullptr);

    void onShowUserAuthority(const Halden_UserInfo& user);

signals:
    // The same user with the rights that were ticked. Storing them is the receiver's job.
    void setUserInfo(const Halden_UserInfo& user);

private:
    void showRights(int rights);
    void onBtnOk();

    QStandardItemModel* m_model;
    QTableView* m_table;
    QCheckBox* m_selectAll;
    QToolButton* m_ok;
    Halden_UserInfo m_user;
};
