#pragma once

#include "ClientMetaTypes.h"
#include "Ui_CUserInfoWidget.h"

#include <QWidget>

class CUserAuthorityWidget;

// The card of one client user: name, password, and the way to its rights. Its record changes only when the client
// library has accepted the change.
class CUserInfoWidget : public QWidget {
    Q_OBJECT

public:
    explicit CUserInfoWidget(QWidget* parent = nullptr);

    void initWithInfo(const Halden_UserInfo& user);
    const Halden_UserInfo& userInfo() const { return m_user; }

signals:
    void removeUser(long userId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool isTrueName(const QString& name);
    static void showRefusal(int result);

    void setEditStyle(bool edit);
    void showRecord();
    void updateMatch();
    void onEditUserName(const QString& name);
    void onPasswordEdited(QLineEdit* edit);
    void onOK();
    void onCancel();
    void onEditUserAuthority();
    void onSetUserInfo(const Halden_UserInfo& user);

    Ui_CUserInfoWidget m_ui;
    CUserAuthorityWidget* m_rights;
    Halden_UserInfo m_user;
    QString m_acceptedName;
    bool m_editing = false;
};
