#pragma once

#include <QWidget>

// The page on which an administrator manages the client's users.
class CUserManageWidget : public QWidget {
    Q_OBJECT

public:
    explicit CUserManageWidget(QWidget* parent = nullptr);
};
