#include "accounts/CUserManager.h"

#include "security/Md5.h"

using namespace records;

namespace ostrel {

int CUserManager::GetUserManagerConfigInfo(_USER_MANAGE_INFO& info)
{
    return read(DeviceBlock::Accounts, info);
}

int CUserManager::AddUserInfo(const _USER_INFO& user)
{
    return accounts().GetUserInfo(textOf(user.Name)) ? ConfigResult::UserExists : accounts().SaveUserInfo(user);
}

int CUserManager::ModifyUserInfo(const _CONF_MODIFYUSER& change)
{
    return accounts().ModifyUserInfo(change);
}

int CUserManager::DeleteUserInfo(std::string_view name)
{
    _USER_INFO* user = accounts().GetUserInfo(name);
    if (!user)
        return ConfigResult::NoSuchUser;
    return user->Reserved ? ConfigResult::UserReserved : accounts().DeleteUserInfo(*user);
}

int CUserManager::AddGroupInfo(const _USER_GROUP_INFO& group)
{
    return accounts().GetGroupInfo(textOf(group.Name)) ? ConfigResult::GroupExists : accounts().AddGroupInfo(group);
}

int CUserManager::ModifyGroupInfo(const _CONF_MODIFYGROUP& change)
{
    return accounts().ModifyGroupInfo(change);
}

int CUserManager::DeleteGroupInfo(std::string_view name)
{
    if (accounts().HasUser(name))
        return ConfigResult::GroupNotEmpty;
    _USER_GROUP_INFO* group = accounts().GetGroupInfo(name);
    return group ? accounts().DeleteGroupInfo(*group) : ConfigResult::NoSuchGroup;
}

int CUserManager::ModifyPassword(const _CONF_MODIFY_PSW& change)
{
    const _USER_INFO* user = accounts().GetUserInfo(textOf(change.UserName));
    if (!user)
        return ConfigResult::NoSuchUser;

    _CONF_MODIFY_PSW hashed = change;
    setText(hashed.OldPassword, security::devicePassword(textOf(change.OldPassword)));
    setText(hashed.NewPassword, security::devicePassword(textOf(change.NewPassword)));
    if (textOf(hashed.OldPassword) != textOf(user->Password))
        return ConfigResult::WrongPassword;
    return accounts().ModifyPsw(hashed, nullptr);
}

} // namespace ostrel
