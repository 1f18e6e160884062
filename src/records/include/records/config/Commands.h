// The record behind each configuration command, for the pages and the client library alike.
#pragma once

#include "records/config/Accounts.h"
#include "records/config/Alarm.h"
#include "records/config/Camera.h"
#include "records/config/CommandIds.h"
#include "records/config/Display.h"
#include "records/config/Encode.h"
#include "records/config/Maintenance.h"
#include "records/config/SerialPorts.h"
#include "records/config/Storage.h"
#include "records/config/SystemFunction.h"

struct ConfigCommandInfo {
    enum Answer {
        ExactLength, // an answer of another length is dropped
        AnyLength,
        SaveOnly,
    };

    DeviceConfigCommand id;
    int recordSize;
    Answer answer = ExactLength;
};

inline constexpr ConfigCommandInfo kConfigCommands[] = {
    {DCC_SYSTEM_FUNCTION, sizeof(SDK_SystemFunction)},
    {DCC_SYSTEM_VERSION, sizeof(SYSTEM_VIRSION_INFO)},
    {DCC_NET_COMMON, sizeof(NET_CONFIG_INFO)},
    {DCC_NET_DAS, sizeof(tagHalden_NetDASConfig)},
    {DCC_NET_CLOUD, sizeof(tagHalden_NetCloudConfig)},
    {DCC_NET_EMAIL, sizeof(tagHalden_NetEmailConfig)},
    {DCC_NET_EMAIL_TEST, sizeof(tagHalden_NetEmailConfig), ConfigCommandInfo::SaveOnly},
    {DCC_NET_FTP, sizeof(tagHalden_NetFTPConfig)},
    {DCC_NET_DDNS, sizeof(tagHalden_NetDDNSConfig)},
    {DCC_NET_DDNS_STATUS, sizeof(tagHalden_DDNSStatus), ConfigCommandInfo::AnyLength},
    {DCC_NET_DDNS_APPLY, sizeof(tagHalden_NetDDNSConfig), ConfigCommandInfo::SaveOnly},
    {DCC_NET_PPPOE, sizeof(tagHalden_NetPPPoEConfig)},
    {DCC_NET_RTSP, sizeof(NET_CONFIG_INFO)},
    {DCC_NET_IP_FILTER, sizeof(tagHalden_NetIPFilterConfig)},
    {DCC_NET_NTP, sizeof(tagHalden_NetNTPConfig)},
    {DCC_NET_ARSP, sizeof(tagHalden_NetARSPConfig)},
    {DCC_NET_3G, sizeof(tagHalden_Net3GConfig)},
    {DCC_NET_MOBILE, sizeof(tagHalden_NetMobileConfig)},
    {DCC_NET_UPNP, sizeof(tagHalden_NetUPNPConfig)},
    {DCC_NET_WIFI, sizeof(tagHalden_NetWifiConfig)},
    {DCC_NET_WIFI_SEARCH, sizeof(SDK_NetWifiDeviceAll)},
    {DCC_NET_ALARM_CENTER, sizeof(tagHalden_NetAlarmCenterConfig)},
    {DCC_NET_PMS, sizeof(tagHalden_NetPMSConfig)},
    {DCC_NET_PMS_CLEAR_PHONE, sizeof(std::int32_t), ConfigCommandInfo::SaveOnly},
    {DCC_NET_PHONE, sizeof(tagHalden_NetPhoneConfig)},
    {DCC_NET_PHONE_MMS, sizeof(tagHalden_NetPhoneMultiMediaMsgConfig)},
    {DCC_NET_DOMAIN_SERVER, sizeof(tagHalden_NetDomainServerConfig)},
    {DCC_NET_GOD_EYE, sizeof(tagHalden_NetGodEyeConfig)},
    {DCC_NET_KEYBOARD, sizeof(tagHalden_NetKeyBoardConfig)},
    {DCC_NET_LOCAL_SDK_PLATFORM, sizeof(tagHalden_NetLocalSDKPlatformConfig)},
    {DCC_NET_SPVMN, sizeof(tagHalden_NetSPVMNConfig)},
    {DCC_NET_VPN, sizeof(tagHalden_NetVPNConfig)},
    {DCC_NET_IPV6, sizeof(tagHalden_NetIPv6Config)},
    {DCC_STORAGE, sizeof(STORAGEDEVICEINFO_CONFIG)},
    {DCC_RECORD, sizeof(RECORDSETTING_CONFIG)},
    {DCC_SNAPSHOT, sizeof(SDK_SnapshotConfig)},
    {DCC_GENERAL, sizeof(GENERAL_CONFIG_INFO)},
    {DCC_RESTORE_DEFAULT, sizeof(RESUME_DEFAULT_INFO)},
    {DCC_ENCODE, sizeof(ENCODE_CONFIG_INFO)},
    {DCC_OUTPUT_MODE, sizeof(OUTPUT_MODE_CONFIG_INFO)},
    {DCC_ENCODE_SNAPSHOT, sizeof(ENCODE_CONFIG_INFO)},
    {DCC_PTZ, sizeof(PTZ_CONFIG_INFO)},
    {DCC_CAMERA_PARAM, sizeof(CAMERA_PARAM_INFO)},
    {DCC_ABNORMAL, sizeof(ABNORMAL_ALARM_CONFIG_INFO)},
    {DCC_MOTION_DETECT, sizeof(MOTION_ALARM_CONFIG_INFO)},
    {DCC_BLIND_DETECT, sizeof(SHELTER_ALARM_CONFIG_INFO)},
    {DCC_VIDEO_LOSS, sizeof(VIDEO_LOSS_ALARM_CONFIG_INFO)},
    {DCC_ALARM_IN, sizeof(ALARM_IN_CONFIG_INFO)},
    {DCC_ALARM_OUT, sizeof(ALARM_OUT_CONFIG_INFO)},
    {DCC_USER_MANAGER, sizeof(_USER_MANAGE_INFO)},
    {DCC_USER_ADD, sizeof(_USER_INFO), ConfigCommandInfo::SaveOnly},
    {DCC_GROUP_ADD, sizeof(_USER_GROUP_INFO), ConfigCommandInfo::SaveOnly},
    {DCC_USER_MODIFY, sizeof(_CONF_MODIFYUSER), ConfigCommandInfo::SaveOnly},
    {DCC_GROUP_MODIFY, sizeof(_CONF_MODIFYGROUP), ConfigCommandInfo::SaveOnly},
    {DCC_PASSWORD_MODIFY, sizeof(_CONF_MODIFY_PSW), ConfigCommandInfo::SaveOnly},
    {DCC_USER_DELETE, sizeof(_USER_INFO), ConfigCommandInfo::SaveOnly},
    {DCC_GROUP_DELETE, sizeof(_USER_GROUP_INFO), ConfigCommandInfo::SaveOnly},
    {DCC_USER_INFO, sizeof(_USER_MANAGE_INFO)},
    {DCC_DIGITAL_CHANNEL, sizeof(DIGIT_CHANNEL_CONFIG_INFO)},
    {DCC_REMOTE_CHANNEL, sizeof(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO)},
    {DCC_REMOTE_DEVICE_SEARCH, sizeof(SDK_NetDevList), ConfigCommandInfo::AnyLength},
    {DCC_REMOTE_DEVICE_NET, sizeof(SDK_IPSetCfg), ConfigCommandInfo::SaveOnly},
    {DCC_UART, sizeof(UART_PORT_CONFIG_INFO)},
    {DCC_AUTO_MAINTAIN, sizeof(MAINTENANCE_CONFIG_INFO)},
    {DCC_CONFIG_EXPORT_IMPORT, sizeof(DEVICEIMPORTANDEXPORT_CONFIG)},
    {DCC_CHANNEL_STATUS, sizeof(SDK_NetDecorderChnStatusAll)},
    {DCC_CHANNEL_MODE, sizeof(CHANNEL_MODE_CONFIG), ConfigCommandInfo::AnyLength},
};

// Null for an id that names nothing.
constexpr const ConfigCommandInfo* findConfigCommand(int id)
{
    for (const ConfigCommandInfo& command : kConfigCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// 0 for an id that names nothing.
inline int configRecordSize(int id)
{
    const ConfigCommandInfo* command = findConfigCommand(id);
    return command ? command->recordSize : 0;
}
