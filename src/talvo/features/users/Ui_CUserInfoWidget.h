#pragma once

#include <QCoreApplication>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

struct Ui_CUserInfoWidget {
    void setupUi(QWidget* card);

    QToolButton* currentUserTag = nullptr;
    QToolButton* removeButton = nullptr;
    QToolButton* toolButtonUser = nullptr;
    QLineEdit* lineEditName = nullptr;
    QLineEdit* lineEditPassword = nullptr;
    QToolButton* toolButtonEdit = nullptr;
    QLabel* labelConfirm = nullptr;
    QLineEdit* lineEditConfirmPsw = nullptr;
    QLabel* labelConfirmRight = nullptr;
    QToolButton* toolButtonOK = nullptr;
    QToolButton* toolButtonCancel = nullptr;

    Q_DECLARE_TR_FUNCTIONS(CUserInfoWidget)
};
