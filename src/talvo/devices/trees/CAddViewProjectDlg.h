#pragma once

#include "CBoxDialog.h"

class QLineEdit;

// Asks for the name under which the live layout is to be saved.
class CAddViewProjectDlg : public CBoxDialog {
    Q_OBJECT

public:
    explicit CAddViewProjectDlg(QWidget* parent = nullptr);

signals:
    void viewSaved(const QString& name);

public slots:
    void onSave();
    void onCancel() { close(); }

private:
    static QString faultOf(const QString& name);

    QLineEdit* m_name;
};
