#pragma once

#include "CBoxDialog.h"

class QLineEdit;

// Creates device groups.
class CAddGroupDlg : public CBoxDialog {
    Q_OBJECT

public:
    explicit CAddGroupDlg(QWidget* parent = nullptr);

public slots:
    void onSave();
    void onSaveAndContinue();
    void onCancel() { close(); }

private:
    static QString faultOf(const QString& name);

    QLineEdit* m_name;
};
