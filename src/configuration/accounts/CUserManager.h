// The users and groups of a device. Requests are checked against the accounts last read, so a get comes first.
#pragma once

#include "core/CConfigBase.h"

namespace ostrel {

class CUserManager : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetUserManagerConfigInfo(_USER_MANAGE_INFO& info);

    int AddUserInfo(const _USER_INFO& user);
    int ModifyUserInfo(const _CONF_MODIFYUSER& change);
    int DeleteUserInfo(std::string_view name);
    int AddGroupInfo(const _USER_GROUP_INFO& group);
    int ModifyGroupInfo(const _CONF_MODIFYGROUP& change);
    int DeleteGroupInfo(std::string_view name);
    // Takes both passwords in plain text.
    int ModifyPassword(const _CONF_MODIFY_PSW& change);

private:
    AccountCache& accounts() const { return device().accounts(); }
};

} // namespace ostrel
