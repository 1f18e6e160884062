#include "core/AccountCache.h"

#include "core/PasswordScrambler.h"
#include "security/Md5.h"

using namespace records;

namespace ostrel {
namespace {

template <class Holder>
void limitRights(Holder& holder)
{
    holder.RightCount = usedCount(holder.RightCount, holder.Rights);
}

template <class Account, std::size_t N>
void limitAccounts(Account (&accounts)[N], std::int32_t& count)
{
    count = usedCount(count, accounts);
    std::for_each_n(accounts, count, limitRights<Account>);
}

template <class Account>
void takeNameAndRights(Account& account, const Account& from)
{
    std::memcpy(account.Name, from.Name, sizeof account.Name);
    std::memcpy(account.Memo, from.Memo, sizeof account.Memo);
    account.RightCount = usedCount(from.RightCount, from.Rights);
    std::memcpy(account.Rights, from.Rights, account.RightCount * sizeof account.Rights[0]);
}

void takeAllButPassword(_USER_INFO* user, const _USER_INFO& from)
{
    if (!user)
        return;
    takeNameAndRights(*user, from);
    std::memcpy(user->Group, from.Group, sizeof user->Group);
    user->Reserved = from.Reserved;
    user->Sharable = from.Sharable;
}

// A cut form could never be restored, so a password whose form does not fit gets none.
void setScrambledPassword(_USER_INFO& entry, std::string_view plain)
{
    const std::string scrambled = scramblePassword(plain).value_or(std::string());
    setText(entry.Password, scrambled.size() < sizeof entry.Password ? scrambled : std::string());
}

} // namespace

AccountCache::AccountCache(const DeviceLink& link, const SDK_SystemFunction& functions)
    : m_link(link)
    , m_functions(functions)
{
}

template <class Request>
int AccountCache::send(DeviceBlock::Id block, const Request& request)
{
    return m_link.set(block, 0, &request, sizeof request);
}

void AccountCache::afterRead(_USER_MANAGE_INFO* read)
{
    if (read) {
        limitRights(*read);
        limitAccounts(read->Groups, read->GroupCount);
        limitAccounts(read->Users, read->UserCount);
        m_userManageInfo = *read;
    }
    if (m_functions.ExtendedUserList)
        readExtendedList();
}

// Keeps each user of the account block at most once, and nobody else.
void AccountCache::readExtendedList()
{
    _EXTENDED_USER_LIST& list = m_extendedUserList;
    clear(list);
    list.Count = m_userManageInfo.UserCount;
    m_extendedListUnread = m_link.get(DeviceBlock::ExtendedUsers, DeviceBlock::kWholeDevice, &list, sizeof list) <= 0;
    limitAccounts(list.Users, list.Count);

    for (int i = 0; i < list.Count;) {
        _USER_INFO* entry = &list.Users[i];
        const std::string_view name = textOf(entry->Name);
        if (!name.empty() && GetUserInfo(name) && extendedEntry(name) == entry)
            ++i;
        else
            removeAccount(list.Users, list.Count, entry);
    }
}

// Writing a list that could not be read would wipe the device's.
bool AccountCache::keepsExtendedList() const
{
    return m_functions.ExtendedUserList && !m_extendedListUnread;
}

_USER_INFO* AccountCache::extendedEntry(std::string_view name)
{
    return findAccount(m_extendedUserList.Users, m_extendedUserList.Count, name);
}

void AccountCache::writeExtendedList(int channel)
{
    m_link.set(DeviceBlock::ExtendedUsers, channel, &m_extendedUserList, sizeof m_extendedUserList);
}

_USER_INFO* AccountCache::GetUserInfo(std::string_view name)
{
    return findAccount(m_userManageInfo.Users, m_userManageInfo.UserCount, name);
}

_USER_GROUP_INFO* AccountCache::GetGroupInfo(std::string_view name)
{
    return findAccount(m_userManageInfo.Groups, m_userManageInfo.GroupCount, name);
}

bool AccountCache::HasUser(std::string_view group) const
{
    return groupHasUser(m_userManageInfo, group);
}

int AccountCache::SaveUserInfo(const _USER_INFO& user)
{
    const int result = send(DeviceBlock::AddUser, user);
    if (result <= 0)
        return result;

    _USER_INFO entry = user;
    limitRights(entry);
    setText(entry.Password, security::devicePassword(textOf(user.Password)));
    if (appendAccount(m_userManageInfo.Users, m_userManageInfo.UserCount, entry) && keepsExtendedList()) {
        setScrambledPassword(entry, textOf(user.Password));
        appendAccount(m_extendedUserList.Users, m_extendedUserList.Count, entry);
        writeExtendedList();
    }
    return result;
}

int AccountCache::ModifyUserInfo(const _CONF_MODIFYUSER& change)
{
    const int result = send(DeviceBlock::ModifyUser, change);
    if (result <= 0)
        return result;

    takeAllButPassword(GetUserInfo(textOf(change.OldName)), change.User);
    if (keepsExtendedList()) {
        takeAllButPassword(extendedEntry(textOf(change.OldName)), change.User);
        writeExtendedList();
    }
    return result;
}

int AccountCache::DeleteUserInfo(_USER_INFO& cached)
{
    const int result = send(DeviceBlock::DeleteUser, cached);
    if (result <= 0)
        return result;

    _USER_INFO* entry = extendedEntry(textOf(cached.Name));
    removeAccount(m_userManageInfo.Users, m_userManageInfo.UserCount, &cached);
    if (keepsExtendedList()) {
        if (entry)
            removeAccount(m_extendedUserList.Users, m_extendedUserList.Count, entry);
        writeExtendedList();
    }
    return result;
}

int AccountCache::AddGroupInfo(const _USER_GROUP_INFO& group)
{
    const int result = send(DeviceBlock::AddGroup, group);
    if (result > 0) {
        _USER_GROUP_INFO entry = group;
        limitRights(entry);
        appendAccount(m_userManageInfo.Groups, m_userManageInfo.GroupCount, entry);
    }
    return result;
}

int AccountCache::ModifyGroupInfo(const _CONF_MODIFYGROUP& change)
{
    const int result = send(DeviceBlock::ModifyGroup, change);
    if (_USER_GROUP_INFO* group = GetGroupInfo(textOf(change.OldName)); group && result > 0)
        takeNameAndRights(*group, change.GroupInfo);
    return result;
}

int AccountCache::DeleteGroupInfo(_USER_GROUP_INFO& cached)
{
    const int result = send(DeviceBlock::DeleteGroup, cached);
    if (result > 0)
        removeAccount(m_userManageInfo.Groups, m_userManageInfo.GroupCount, &cached);
    return result;
}

int AccountCache::ModifyPsw(const _CONF_MODIFY_PSW& change, const char* plainNewPassword)
{
    const int result = send(DeviceBlock::ModifyPassword, change);
    _USER_INFO* user = GetUserInfo(textOf(change.UserName));
    if (result <= 0 || !user)
        return result;

    std::memcpy(user->Password, change.NewPassword, sizeof user->Password);
    if (plainNewPassword && keepsExtendedList()) {
        if (!extendedEntry(textOf(user->Name)))
            appendAccount(m_extendedUserList.Users, m_extendedUserList.Count, *user);
        if (_USER_INFO* entry = extendedEntry(textOf(user->Name)))
            setScrambledPassword(*entry, plainNewPassword);
        writeExtendedList(0);
    }
    return result;
}

} // namespace ostrel
