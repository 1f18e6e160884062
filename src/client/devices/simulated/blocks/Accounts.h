// The users and groups of a simulated device, which decide its logins and what each may do.
#pragma once

#include "devices/DeviceTypes.h"
#include "records/config/Accounts.h"

#include <QStringList>

#include <vector>

namespace halden::sim {

class Unit;

class Accounts {
public:
    // Those of the unit's file, or else the site file's administrator.
    explicit Accounts(Unit& unit);

    Status checkLogin(const Credentials& credentials) const;
    bool permits(const QString& user, const QString& right) const;
    static QString channelRight(const char* prefix, int channel);

    // Whoever may not manage accounts sees only their own.
    void describe(const QString& asker, _USER_MANAGE_INFO& info) const;

    // The password of a new user arrives in plain text, the others in the device's form.
    Status addUser(const _USER_INFO& request);
    Status modifyUser(const _CONF_MODIFYUSER& request);
    Status deleteUser(const _USER_INFO& request);
    Status addGroup(const _USER_GROUP_INFO& request);
    Status modifyGroup(const _CONF_MODIFYGROUP& request);
    Status deleteGroup(const _USER_GROUP_INFO& request);
    Status changePassword(const _CONF_MODIFY_PSW& request);
    void restore();

private:
    // A user or a group.
    struct Account {
        QString name;
        QString memo;
        QStringList rights;
        QString group = {};
        QString password = {};
        bool reserved = false; // has every right, and keeps its name
        bool sharable = true;
    };
    using List = std::vector<Account>;

    void takeFactoryAccounts();
    bool load();
    Status save();
    QStringList allRights() const;
    Status takeUser(Account& user, const _USER_INFO& record);

    Unit& m_unit;
    List m_users;
    List m_groups;
};

} // namespace halden::sim
