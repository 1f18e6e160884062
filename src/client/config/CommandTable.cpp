#include "config/CommandTable.h"

#include "Ostrel.h"
#include "config/NetworkCommands.h"

#include <memory>
#include <vector>

namespace halden {

namespace {

using Step = CommandRoute::Step;

template <typename Record>
Step step(int (*function)(Record*, unsigned long))
{
    return [function](const ModuleCall& call) { return function(call.record<Record>(), call.login); };
}

template <typename Record>
Step step(int (*function)(Record*, int, unsigned long))
{
    return [function](const ModuleCall& call) { return function(call.record<Record>(), call.channel, call.login); };
}

Step getService(NetService::Index index)
{
    return [index](const ModuleCall& call) { return Ostrel_GetNetServiceConfigInfo(call.data, index, call.login); };
}

Step saveService(NetService::Index index, std::size_t offset = 0)
{
    return
        [=](const ModuleCall& call) { return Ostrel_SaveNetServiceConfigInfo(call.data + offset, index, call.login); };
}

CommandRoute service(DeviceConfigCommand id, NetService::Index index)
{
    return {id, getService(index), saveService(index)};
}

// The module checks a change against the accounts that it last read, which may be none since the last login.
template <typename Record, typename Change>
CommandRoute accountChange(DeviceConfigCommand id, Change change)
{
    return {id, {}, [change](const ModuleCall& call) {
                const int read =
                    Ostrel_GetUserManagerConfigInfo(std::make_unique<_USER_MANAGE_INFO>().get(), call.login);
                return read > 0 ? change(*call.record<Record>(), call.login) : read;
            }};
}

int deleteUser(_USER_INFO& user, unsigned long login)
{
    return Ostrel_DeleteUserInfo(std::string(records::textOf(user.Name)).data(), login);
}

int deleteGroup(_USER_GROUP_INFO& group, unsigned long login)
{
    return Ostrel_DeleteGroupInfo(std::string(records::textOf(group.Name)).data(), login);
}

int getFunctions(const ModuleCall& call)
{
    const int result = Ostrel_GetSystemFunction(call.record<SDK_SystemFunction>(), call.login);
    return result == 0 ? ConfigResult::Ok : result;
}

// A login may last for weeks, and the module would keep giving the run time that it first read.
int getVersion(const ModuleCall& call)
{
    Ostrel_Refresh(call.login);
    return Ostrel_GetSystemVirsionInfo(call.record<SYSTEM_VIRSION_INFO>(), call.login);
}

// The overlay page shows the device's clock in its own format.
int getOutputMode(const ModuleCall& call)
{
    auto* record = call.record<OUTPUT_MODE_CONFIG_INFO>();
    const int result = Ostrel_GetDisplayConfigInfo(record, call.login);
    return result > 0 ? Ostrel_GetGeneralConfigInfo(&record->generalConfig, call.login) : result;
}

// Here -1 says only that there was no local input to read.
int getAlarmInput(const ModuleCall& call)
{
    const int result = Ostrel_GetAlarmInConfigInfo(call.record<ALARM_IN_CONFIG_INFO>(), static_cast<short>(call.flag),
                                                   call.channel, call.login);
    return result == ConfigResult::Invalid ? ConfigResult::Ok : result;
}

int saveAlarmInput(const ModuleCall& call)
{
    return Ostrel_SaveAlarmInConfigInfo(call.record<ALARM_IN_CONFIG_INFO>(), 0, call.channel, call.login);
}

int searchDevices(const ModuleCall& call)
{
    if (call.flag == kOlderSearchFlag)
        return Ostrel_SearchLocalDeviceList(call.record<SDK_CONFIG_NET_COMMON>(), SEARCH_PRIVATE, call.login);

    // The module would read whatever block the flag names.
    const bool isSearch = call.flag == SEARCH_PRIVATE || (call.flag >= SEARCH_ONVIF && call.flag <= SEARCH_ALL);
    return isSearch
               ? Ostrel_SearchDeviceList(call.record<SDK_NetDevList>(), SearchDeviceProtocol(call.flag), call.login)
               : ConfigResult::Invalid;
}

// The page knows only the first of the two ports.
int getSerialPort(const ModuleCall& call)
{
    UART_CONFIG_INFO both{};
    const int result = Ostrel_GetUartConfigInfo(&both, call.login);
    *call.record<UART_PORT_CONFIG_INFO>() = {both.Uart[0], both.UartProtocols};
    return result;
}

int saveSerialPort(const ModuleCall& call)
{
    UART_CONFIG_INFO both{};
    const int result = Ostrel_GetUartConfigInfo(&both, call.login);
    both.Uart[0] = call.record<UART_PORT_CONFIG_INFO>()->port;
    return result > 0 ? Ostrel_SaveUartConfigInfo(&both, call.login) : result;
}

int getMaintenance(const ModuleCall& call)
{
    auto* record = call.record<MAINTENANCE_CONFIG_INFO>();
    const int result = Ostrel_GetAutoMaintainConfigInfo(&record->autoMaintain, call.login);
    return result > 0 ? Ostrel_GetUpgradeConfigInfo(&record->upgrade, call.login) : result;
}

std::vector<CommandRoute> allRoutes()
{
    constexpr auto kRequest = CommandRoute::Request;
    return {
        {DCC_SYSTEM_FUNCTION, getFunctions},
        {DCC_SYSTEM_VERSION, getVersion},

        {DCC_NET_COMMON, step(Ostrel_GetNetCommonConfigInfo), step(Ostrel_SaveNetCommonConfigInfo)},
        {DCC_NET_RTSP, step(Ostrel_GetNetCommonConfigInfo),
         saveService(NetService::RTSP, offsetof(NET_CONFIG_INFO, RTSP))},
        {DCC_NET_CLOUD, getCloud, saveService(NetService::Cloud)},
        {DCC_NET_DDNS, getDdns, saveService(NetService::DDNS, offsetof(tagHalden_NetDDNSConfig, entries))},
        {DCC_NET_DDNS_STATUS, getDdnsStatus},
        {DCC_NET_DDNS_APPLY, {}, applyDdns},
        {DCC_NET_EMAIL_TEST, {}, saveService(NetService::EmailTest)},
        {DCC_NET_PMS, getService(NetService::PMS), saveService(NetService::PMS, offsetof(tagHalden_NetPMSConfig, pms))},
        {DCC_NET_PMS_CLEAR_PHONE, {}, saveService(NetService::PMSValue)},
        {DCC_NET_WIFI_SEARCH, step(Ostrel_SearchWifiDevices)},
        service(DCC_NET_DAS, NetService::DAS),
        service(DCC_NET_EMAIL, NetService::Email),
        service(DCC_NET_FTP, NetService::FTP),
        service(DCC_NET_PPPOE, NetService::PPPoE),
        service(DCC_NET_IP_FILTER, NetService::IPFilter),
        service(DCC_NET_NTP, NetService::NTP),
        service(DCC_NET_ARSP, NetService::ARSP),
        service(DCC_NET_3G, NetService::Net3G),
        service(DCC_NET_MOBILE, NetService::Mobile),
        service(DCC_NET_UPNP, NetService::UPnP),
        service(DCC_NET_WIFI, NetService::Wifi),
        service(DCC_NET_ALARM_CENTER, NetService::AlarmCenter),
        service(DCC_NET_IPV6, NetService::IPv6),
        // The module refuses to save these.
        service(DCC_NET_PHONE, NetService::PhoneMsg),
        service(DCC_NET_PHONE_MMS, NetService::MultiMediaMsg),
        service(DCC_NET_DOMAIN_SERVER, NetService::DomainServer),
        service(DCC_NET_GOD_EYE, NetService::GodEye),
        service(DCC_NET_KEYBOARD, NetService::Keyboard),
        service(DCC_NET_LOCAL_SDK_PLATFORM, NetService::LocalSDKPlatform),
        service(DCC_NET_SPVMN, NetService::SPVMN),
        service(DCC_NET_VPN, NetService::VPN),

        {DCC_STORAGE, step(Ostrel_GetDiskInfo), step(Ostrel_SetDiskCtlInfo), kRequest},
        {DCC_RECORD, step(Ostrel_GetRecordConfigInfo), step(Ostrel_SaveRecordConfigInfo)},
        {DCC_SNAPSHOT, step(Ostrel_GetSnapshotConfigInfo), step(Ostrel_SaveSnapshotConfigInfo)},
        {DCC_GENERAL, step(Ostrel_GetGeneralConfigInfo), step(Ostrel_SaveGeneralConfigInfo)},
        {DCC_ENCODE, step(Ostrel_GetEncodeConfigInfo), step(Ostrel_SaveEncodeConfigInfo)},
        {DCC_ENCODE_SNAPSHOT, step(Ostrel_GetEncodeConfigInfo), step(Ostrel_SaveEncodeConfigInfo)},
        {DCC_OUTPUT_MODE, getOutputMode, step(Ostrel_SaveDisplayConfigInfo)},
        {DCC_PTZ, step(Ostrel_GetPTZConfigInfo), step(Ostrel_SavePTZConfigInfo)},
        {DCC_CAMERA_PARAM, step(Ostrel_GetCameraParamInfo), step(Ostrel_SaveCameraParamInfo)},
        {DCC_UART, getSerialPort, saveSerialPort},

        {DCC_ABNORMAL, step(Ostrel_GetAbnormalAlarmConfigInfo), step(Ostrel_SaveAbnormalAlarmConfigInfo)},
        {DCC_MOTION_DETECT, step(Ostrel_GetMotionAlarmConfigInfo), step(Ostrel_SaveMotionAlarmConfigInfo)},
        {DCC_BLIND_DETECT, step(Ostrel_GetShelterAlarmConfigInfo), step(Ostrel_SaveShelterAlarmConfigInfo)},
        {DCC_VIDEO_LOSS, step(Ostrel_GetVideoLossAlarmConfigInfo), step(Ostrel_SaveVideoLossAlarmConfigInfo)},
        {DCC_ALARM_IN, getAlarmInput, saveAlarmInput},
        {DCC_ALARM_OUT, step(Ostrel_GetAlarmOutConfigInfo), step(Ostrel_SaveAlarmOutConfigInfo)},

        {DCC_USER_MANAGER, step(Ostrel_GetUserManagerConfigInfo)},
        {DCC_USER_INFO, step(Ostrel_GetUserManagerConfigInfo)},
        accountChange<_USER_INFO>(DCC_USER_ADD, Ostrel_AddUserInfo),
        accountChange<_USER_GROUP_INFO>(DCC_GROUP_ADD, Ostrel_AddGroupInfo),
        accountChange<_CONF_MODIFYUSER>(DCC_USER_MODIFY, Ostrel_ModifyUserInfo),
        accountChange<_CONF_MODIFYGROUP>(DCC_GROUP_MODIFY, Ostrel_ModifyGroupInfo),
        accountChange<_CONF_MODIFY_PSW>(DCC_PASSWORD_MODIFY, Ostrel_ModifyPassword),
        accountChange<_USER_INFO>(DCC_USER_DELETE, deleteUser),
        accountChange<_USER_GROUP_INFO>(DCC_GROUP_DELETE, deleteGroup),

        {DCC_DIGITAL_CHANNEL, step(Ostrel_GetDigChannelInfo), step(Ostrel_SaveDigChannelInfo)},
        {DCC_REMOTE_CHANNEL, step(Ostrel_GetDigRemoteChannelInfo)},
        {DCC_REMOTE_DEVICE_SEARCH, searchDevices},
        {DCC_REMOTE_DEVICE_NET, {}, step(Ostrel_ModifyDeviceCommNetInfo)},
        {DCC_CHANNEL_STATUS, step(Ostrel_GetDecorderChannelState)},
        {DCC_CHANNEL_MODE, step(Ostrel_GetChannelModeConfigInfo), step(Ostrel_SaveChannelModeConfigInfo)},

        {DCC_RESTORE_DEFAULT, step(Ostrel_GetDefaultSetInfo), step(Ostrel_ResumeDefault), kRequest},
        {DCC_AUTO_MAINTAIN, getMaintenance, step(Ostrel_SaveAutoMaintainConfigInfo)},
        {DCC_CONFIG_EXPORT_IMPORT, step(Ostrel_GetExportConfigInfo), step(Ostrel_SaveImportConfigInfo), kRequest},
    };
}

} // namespace

const CommandRoute* findCommandRoute(int id)
{
    static const std::vector<CommandRoute> routes = allRoutes();
    const auto found =
        std::find_if(routes.begin(), routes.end(), [id](const CommandRoute& route) { return route.id == id; });
    return found == routes.end() ? nullptr : &*found;
}

} // namespace halden
