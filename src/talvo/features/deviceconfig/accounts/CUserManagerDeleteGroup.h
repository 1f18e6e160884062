#pragma once

#include "CAccountDialog.h"

class EntryChooser;
class QLineEdit;
class QToolButton;

// Deletes groups one after another; it stays open on the groups that are left.
class CUserManagerDeleteGroup : public CAccountDialog {
    Q_OBJECT

public:
    explicit CUserManagerDeleteGroup(QWidget* page);

private:
    void fillForm() override;
    void onAnswer(DeviceConfigCommand operation, int result) override;
    void listGroups();
    void removeGroup(const QByteArray& name);
    void onbtnOK();

    EntryChooser* m_chooser;
    QLineEdit* m_name;
    QToolButton* m_ok;
};
