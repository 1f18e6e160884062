#pragma once

#include "CAccountDialog.h"

class QComboBox;
class QLineEdit;
class QToolButton;

// What the dialogs that add and change a user share: the user's name, memo, sharing, group and the rights out of
// that group's, bound to the user being edited.
class CUserDialog : public CAccountDialog {
    Q_OBJECT

protected:
    CUserDialog(const QString& className, QWidget* page, const QString& nameEditName, int nameLength);

    // The record that the controls show; null when there is none.
    virtual _USER_INFO* shownUser() = 0;
    // The rights ticked when the operator picks another group.
    virtual QByteArrayList rightsAfterGroupChange() = 0;

    // Lists the groups of the copy; call before the bindings show the user.
    void listGroups();
    // The checks of OK: the name first, and after the edits are stored into the user, its rights. False, with the
    // message shown, when something was refused.
    bool checkName() const;
    bool storeEdits(_USER_INFO& user);
    QLayout* buttons(const QString& okText);

    QLineEdit* m_name;
    QCheckBox* m_sharable;
    QLineEdit* m_memo;
    QComboBox* m_group;
    QCheckBox* m_selectAll;
    QTableView* m_view;
    accounts::RightTable* m_rights;
    QToolButton* m_ok = nullptr;

private:
    void onGroupNameChanged(int index);

    int m_nameLength;
};
