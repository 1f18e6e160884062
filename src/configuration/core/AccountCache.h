// A login's copy of the device's users and groups. Each change is sent to the device and, once accepted, made in the
// copy as well, so that later checks see it without another read.
#pragma once

#include "core/DeviceLink.h"
#include "records/config/Accounts.h"
#include "records/config/SystemFunction.h"

namespace ostrel {

class AccountCache {
public:
    AccountCache(const DeviceLink& link, const SDK_SystemFunction& functions);

    // Follows every read of the account block; null when it failed. Limits the counts of `read` to their arrays.
    void afterRead(_USER_MANAGE_INFO* read);

    _USER_INFO* GetUserInfo(std::string_view name);
    _USER_GROUP_INFO* GetGroupInfo(std::string_view name);
    bool HasUser(std::string_view group) const;

    // All give the result of the device's write.
    int SaveUserInfo(const _USER_INFO& user);
    int ModifyUserInfo(const _CONF_MODIFYUSER& change);
    int DeleteUserInfo(_USER_INFO& cached);
    int AddGroupInfo(const _USER_GROUP_INFO& group);
    int ModifyGroupInfo(const _CONF_MODIFYGROUP& change);
    int DeleteGroupInfo(_USER_GROUP_INFO& cached);
    // The passwords of `change` are in the device's form. The extended list follows only when the plain one is given.
    int ModifyPsw(const _CONF_MODIFY_PSW& change, const char* plainNewPassword);

private:
    template <class Request>
    int send(DeviceBlock::Id block, const Request& request);

    void readExtendedList();
    bool keepsExtendedList() const;
    _USER_INFO* extendedEntry(std::string_view name);
    void writeExtendedList(int channel = DeviceBlock::kWholeDevice);

    const DeviceLink& m_link;
    const SDK_SystemFunction& m_functions;
    _USER_MANAGE_INFO m_userManageInfo{};
    _EXTENDED_USER_LIST m_extendedUserList{};
    bool m_extendedListUnread = false;
};

} // namespace ostrel
