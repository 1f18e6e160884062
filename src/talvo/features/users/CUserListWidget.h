#pragma once

#include <QList>
#include <QWidget>

class CUserInfoWidget;
class QHBoxLayout;
class QToolButton;
struct Halden_UserInfo;

// The client's users, a card for each, and the button that adds an operator.
class CUserListWidget : public QWidget {
    Q_OBJECT

public:
    explicit CUserListWidget(QWidget* parent = nullptr);

private:
    void onUserAdded(const Halden_UserInfo& user);
    void onAddUser();
    void onUserRemoved(long userId);
    void updateAddButton();

    QToolButton* m_add;
    QHBoxLayout* m_row;
    QList<CUserInfoWidget*> m_cards;
};
