#pragma once

#include "CAccountDialog.h"

class EntryChooser;
class QLineEdit;
class QToolButton;

// Adds a group with the rights that it is given, or changes a group's name and rights.
class CUserManagerAddGroup : public CAccountDialog {
    Q_OBJECT

public:
    enum Mode { Add, Modify };

    explicit CUserManagerAddGroup(QWidget* page);

    void setMode(Mode mode) { m_mode = mode; }

private:
    void fillForm() override;
    _USER_GROUP_INFO* shownGroup();
    void onbtnOK();
    // Sends the group shown; false, with the refusal told, when nothing was sent.
    bool sendShown(AfterAnswer after);

    Mode m_mode = Add;
    _USER_GROUP_INFO m_newGroup{};
    EntryChooser* m_chooser;
    QLineEdit* m_name;
    QCheckBox* m_selectAll;
    accounts::RightTable* m_rights;
    QToolButton* m_ok;
};
