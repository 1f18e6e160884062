#pragma once

#include "CUserDialog.h"

class EntryChooser;

// Changes a user's name, memo, sharing, group and rights. Its password is changed elsewhere.
class CUserManagerModifyUser : public CUserDialog {
    Q_OBJECT

public:
    explicit CUserManagerModifyUser(QWidget* page);

private:
    void fillForm() override;
    _USER_INFO* shownUser() override;
    QByteArrayList rightsAfterGroupChange() override;
    void onbtnOK();
    // Sends the edits of the user shown; false, with the refusal told, when nothing was sent.
    bool sendShown(AfterAnswer after);

    EntryChooser* m_chooser;
};
