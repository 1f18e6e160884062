#pragma once

#include "CUserDialog.h"

// Adds a user to one of the device's groups, with some of that group's rights.
class CUserManagerAddUser : public CUserDialog {
    Q_OBJECT

public:
    explicit CUserManagerAddUser(QWidget* page);

private:
    void fillForm() override;
    _USER_INFO* shownUser() override { return &m_user; }
    QByteArrayList rightsAfterGroupChange() override;
    void onbtnOK();

    _USER_INFO m_user{};
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
};
