#pragma once

#include "CAccountDialog.h"

class EntryChooser;
class QLineEdit;
class QToolButton;

// Changes a user's password; the device decides whether the old one was right.
class CUserManagerModifyPassword : public CAccountDialog {
    Q_OBJECT

public:
    explicit CUserManagerModifyPassword(QWidget* page);

private:
    void fillForm() override;
    void onAnswer(DeviceConfigCommand operation, int result) override;
    void onbtnOK();

    EntryChooser* m_chooser;
    QLineEdit* m_oldPassword;
    QLineEdit* m_newPassword;
    QLineEdit* m_confirmation;
};
