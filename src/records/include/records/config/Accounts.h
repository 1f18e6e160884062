// The users and groups that a device keeps, and the requests that change them.
#pragma once

#include "records/config/Basics.h"

constexpr int kMaxAccountRights = 200;

// The names that begin with an underscore are part of the configuration module's exported symbols.
// NOLINTBEGIN(bugprone-reserved-identifier)

struct _USER_INFO {
    std::int32_t RightCount;
    char Rights[kMaxAccountRights][32];
    char Group[32];
    char Memo[32];
    char Name[32];
    char Password[32];   // plain in a request to add; otherwise in the device's form
    ConfigFlag Reserved; // the account cannot be deleted
    ConfigFlag Sharable;
    std::uint8_t padding[2];
};
CONFIG_RECORD_SIZE(_USER_INFO, 6536);
CONFIG_FIELD_AT(_USER_INFO, Name, 6468);

struct _USER_GROUP_INFO {
    std::int32_t RightCount;
    char Memo[32];
    char Name[32];
    char Rights[kMaxAccountRights][32];
};
CONFIG_RECORD_SIZE(_USER_GROUP_INFO, 6468);
CONFIG_FIELD_AT(_USER_GROUP_INFO, Name, 36);

struct _USER_MANAGE_INFO {
    std::int32_t RightCount;
    char Rights[kMaxAccountRights][32];
    std::int32_t GroupCount;
    _USER_GROUP_INFO Groups[50];
    std::int32_t UserCount;
    _USER_INFO Users[60];
};
CONFIG_RECORD_SIZE(_USER_MANAGE_INFO, 721972);
CONFIG_FIELD_AT(_USER_MANAGE_INFO, UserCount, 329808);

struct _CONF_MODIFYUSER {
    char OldName[32];
    _USER_INFO User;
};
CONFIG_RECORD_SIZE(_CONF_MODIFYUSER, 6568);

struct _CONF_MODIFYGROUP {
    char OldName[32];
    _USER_GROUP_INFO GroupInfo;
};
CONFIG_RECORD_SIZE(_CONF_MODIFYGROUP, 6500);

struct _CONF_MODIFY_PSW {
    char UserName[32];
    char OldPassword[32];
    char NewPassword[32];
};
CONFIG_RECORD_SIZE(_CONF_MODIFY_PSW, 96);

// Copies of the users with their passwords scrambled, which some devices keep besides.
struct _EXTENDED_USER_LIST {
    std::int32_t Count;
    _USER_INFO Users[64];
};
CONFIG_RECORD_SIZE(_EXTENDED_USER_LIST, 418308);

// NOLINTEND(bugprone-reserved-identifier)

using tagHalden_AccountUser = _USER_INFO;
using tagHalden_AccountGroup = _USER_GROUP_INFO;
using tagHalden_UserManageInfo = _USER_MANAGE_INFO;

namespace records {

// The user or group of that name among the used entries, or null.
template <class Account, std::size_t N>
Account* findAccount(Account (&accounts)[N], int count, std::string_view name)
{
    Account* end = accounts + usedCount(count, accounts);
    Account* found = std::find_if(accounts, end, [name](const Account& entry) { return textOf(entry.Name) == name; });
    return found == end ? nullptr : found;
}

// False when the list is full.
template <class Account, std::size_t N>
bool appendAccount(Account (&accounts)[N], std::int32_t& count, const Account& account)
{
    if (!isIndexOf(count, accounts))
        return false;
    accounts[count++] = account;
    return true;
}

// `account` is one of the used entries. The order of the others is kept.
template <class Account, std::size_t N>
void removeAccount(Account (&accounts)[N], std::int32_t& count, Account* account)
{
    count = usedCount(count, accounts) - 1;
    std::copy(account + 1, accounts + count + 1, account);
    clear(accounts[count]);
}

inline bool groupHasUser(const _USER_MANAGE_INFO& accounts, std::string_view group)
{
    return std::any_of(accounts.Users, accounts.Users + usedCount(accounts.UserCount, accounts.Users),
                       [group](const _USER_INFO& user) { return textOf(user.Group) == group; });
}

} // namespace records
