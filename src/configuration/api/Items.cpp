// The exports that hand a call on to one of the login's items.
#include "Ostrel.h"

#include "api/CConfigManager.h"

#include <new>

using namespace ostrel;

namespace {

template <class Item, class... Parameters, class... Arguments>
int callOn(CConfigManager& manager, int (Item::*operation)(Parameters...), Arguments&&... arguments)
{
    try {
        return (manager.item<Item>().*operation)(arguments...);
    } catch (const std::bad_alloc&) {
        return ConfigResult::Invalid;
    }
}

template <class Item, class... Parameters, class... Arguments>
int callPlain(unsigned long loginId, int (Item::*operation)(Parameters...), Arguments&&... arguments)
{
    const auto manager = GetConfigManager(loginId);
    return manager ? callOn(*manager, operation, arguments...) : ConfigResult::Invalid;
}

// True for an unknown login, which is refused for its own reason.
bool hasPossibleCounts(unsigned long loginId)
{
    const auto manager = GetConfigManager(loginId);
    return !manager || manager->device().hasPossibleCounts();
}

// Items index their records by the device's counts, so they may rely on those.
template <class Operation, class Record, class... Arguments>
int call(unsigned long loginId, Operation operation, Record* record, const Arguments&... arguments)
{
    const auto manager = GetConfigManager(loginId);
    if (!record || !manager || !manager->device().hasPossibleCounts())
        return ConfigResult::Invalid;
    return callOn(*manager, operation, *record, arguments...);
}

int withoutEffect(unsigned long loginId)
{
    return GetConfigManager(loginId) ? ConfigResult::NoEffect : ConfigResult::Invalid;
}

} // namespace

int Ostrel_GetRecordConfigInfo(RECORDSETTING_CONFIG* info, int channel, unsigned long loginId)
{
    return call(loginId, &CRecordConfig::GetRecordConfigInfo, info, channel);
}

int Ostrel_SaveRecordConfigInfo(RECORDSETTING_CONFIG* info, int channel, unsigned long loginId)
{
    return call(loginId, &CRecordConfig::SaveRecordConfigInfo, info, channel);
}

int Ostrel_GetSnapshotConfigInfo(SDK_SnapshotConfig* info, int channel, unsigned long loginId)
{
    return call(loginId, &CSnapShot::GetSnapShotConfigInfo, info, channel);
}

int Ostrel_SaveSnapshotConfigInfo(SDK_SnapshotConfig* info, int channel, unsigned long loginId)
{
    return call(loginId, &CSnapShot::SaveSnapShotConfigInfo, info, channel);
}

int Ostrel_GetDiskInfo(STORAGEDEVICEINFO_CONFIG* info, unsigned long loginId)
{
    return call(loginId, &CHDDInfo::GetDiskInfo, info);
}

int Ostrel_SetDiskCtlInfo(STORAGEDEVICEINFO_CONFIG* info, unsigned long loginId)
{
    return call(loginId, &CHDDInfo::SetDiskControl, info);
}

int Ostrel_GetMotionAlarmConfigInfo(MOTION_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CMotionDetect::GetMotionAlarmConfigInfo, info, channel);
}

int Ostrel_SaveMotionAlarmConfigInfo(MOTION_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CMotionDetect::SaveMotionAlarmConfigInfo, info, channel);
}

int Ostrel_GetShelterAlarmConfigInfo(SHELTER_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CBlind::GetShelterAlarmConfigInfo, info, channel);
}

int Ostrel_SaveShelterAlarmConfigInfo(SHELTER_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CBlind::SaveShelterAlarmConfigInfo, info, channel);
}

int Ostrel_GetVideoLossAlarmConfigInfo(VIDEO_LOSS_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CVideoLoss::GetVideoLossAlarmConfigInfo, info, channel);
}

int Ostrel_SaveVideoLossAlarmConfigInfo(VIDEO_LOSS_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CVideoLoss::SaveVideoLossAlarmConfigInfo, info, channel);
}

int Ostrel_GetVideoAnalyseAlarmConfigInfo(VIDEO_ANALYSE_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CVideoAnalyse::GetVideoAnalyseAlarmConfigInfo, info, channel);
}

int Ostrel_SaveVideoAnalyseAlarmConfigInfo(VIDEO_ANALYSE_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CVideoAnalyse::SaveVideoAnalyseAlarmConfigInfo, info, channel);
}

int Ostrel_GetAlarmInConfigInfo(ALARM_IN_CONFIG_INFO* info, short ipcOnly, int input, unsigned long loginId)
{
    if (!hasPossibleCounts(loginId))
        return ConfigResult::AlarmInputUnread;
    return call(loginId, &CAlarmIn::GetAlarmInConfigInfo, info, ipcOnly, input);
}

int Ostrel_SaveAlarmInConfigInfo(ALARM_IN_CONFIG_INFO* info, short /*ipcOnly*/, int input, unsigned long loginId)
{
    return call(loginId, &CAlarmIn::SaveAlarmInConfigInfo, info, input);
}

int Ostrel_GetAlarmOutConfigInfo(ALARM_OUT_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CAlarmOut::GetAlarmOutConfigInfo, info);
}

int Ostrel_SaveAlarmOutConfigInfo(ALARM_OUT_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CAlarmOut::SaveAlarmOutConfigInfo, info);
}

int Ostrel_GetAbnormalAlarmConfigInfo(ABNORMAL_ALARM_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CAbnormal::GetAbnormalAlarmConfigInfo, info);
}

int Ostrel_SaveAbnormalAlarmConfigInfo(ABNORMAL_ALARM_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CAbnormal::SaveAbnormalAlarmConfigInfo, info);
}

int Ostrel_GetCameraParamInfo(CAMERA_PARAM_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CCameraPara::GetCameraParaInfo, info, channel);
}

int Ostrel_SaveCameraParamInfo(CAMERA_PARAM_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CCameraPara::SaveCameraParaInfo, info, channel);
}

int Ostrel_GetDisplayConfigInfo(OUTPUT_MODE_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CDisplayConfig::GetDisplayConfigInfo, info);
}

int Ostrel_SaveDisplayConfigInfo(OUTPUT_MODE_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CDisplayConfig::SaveDisplayConfigInfo, info);
}

int Ostrel_GetEncodeConfigInfo(ENCODE_CONFIG_INFO* info, int channel, unsigned long loginId)
{
    return call(loginId, &CEncodeConfig::GetEncodeConfigInfo, info, channel);
}

int Ostrel_SaveEncodeConfigInfo(ENCODE_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CEncodeConfig::SaveEncodeConfigInfo, info);
}

int Ostrel_GetCodeStreamValue(ENCODE_CONFIG_INFO* info, int channel, int stream, int* list, unsigned long loginId)
{
    return call(loginId, &CEncodeConfig::GetCodeStreamValue, info, channel, stream, list);
}

int Ostrel_FrameChange(ENCODE_CONFIG_INFO* info, int channel, SDK_VIDEO_FORMAT previous, int stream, int* list,
                       unsigned long loginId)
{
    return call(loginId, &CEncodeConfig::FrameChange, info, channel, previous, stream, list);
}

int Ostrel_GetDigChannelInfo(DIGIT_CHANNEL_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CChannelManager::GetDigChannelInfo, info);
}

int Ostrel_SaveDigChannelInfo(DIGIT_CHANNEL_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CChannelManager::SaveDigChannelInfo, info);
}

int Ostrel_GetDigRemoteChannelInfo(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO* info, unsigned long loginId)
{
    return call(loginId, &CChannelManager::GetRemoteChannelInfo, info);
}

int Ostrel_GetChannelName(SDK_ChannelNameConfigAll* info, unsigned long loginId)
{
    return call(loginId, &CChannelManager::GetChannelName, info);
}

int Ostrel_SearchLocalDeviceList(SDK_CONFIG_NET_COMMON* list, SearchDeviceProtocol protocol, unsigned long loginId)
{
    return call(loginId, &CChannelManager::SearchLocalDeviceList, reinterpret_cast<LocalDeviceList*>(list), protocol);
}

int Ostrel_SearchDeviceList(SDK_NetDevList* list, SearchDeviceProtocol protocol, unsigned long loginId)
{
    return call(loginId, &CChannelManager::SearchDeviceList, list, protocol);
}

int Ostrel_ModifyDeviceCommNetInfo(SDK_IPSetCfg* info, unsigned long loginId)
{
    return call(loginId, &CChannelManager::ModifyDeviceCommNetInfo, info);
}

int Ostrel_GetDecorderChannelState(SDK_NetDecorderChnStatusAll* info, unsigned long loginId)
{
    return call(loginId, &CChannelManager::GetDecorderChannelState, info);
}

int Ostrel_GetChannelModeConfigInfo(CHANNEL_MODE_CONFIG* info, unsigned long loginId)
{
    return call(loginId, &CChannelManager::GetChannelModeConfigInfo, info);
}

int Ostrel_SaveChannelModeConfigInfo(CHANNEL_MODE_CONFIG* info, unsigned long loginId)
{
    return call(loginId, &CChannelManager::SaveChannelModeConfigInfo, info);
}

int Ostrel_GetNetCommonConfigInfo(NET_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CNetCommonConfig::GetNetCommonConfigInfo, info);
}

int Ostrel_SaveNetCommonConfigInfo(NET_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CNetCommonConfig::SaveNetCommonConfigInfo, info);
}

int Ostrel_GetNetServiceConfigInfo(char* buf, int index, unsigned long loginId)
{
    return call(loginId, &CNetService::GetNetServiceInfo, buf, index);
}

int Ostrel_SaveNetServiceConfigInfo(char* buf, int index, unsigned long loginId)
{
    return call(loginId, &CNetService::SaveNetServiceInfo, buf, index);
}

int Ostrel_SearchWifiDevices(SDK_NetWifiDeviceAll* info, unsigned long loginId)
{
    return call(loginId, &CNetService::SearchDevice, info);
}

int Ostrel_GetGeneralConfigInfo(GENERAL_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CGeneralConfig::GetGeneralConfigInfo, info);
}

int Ostrel_SaveGeneralConfigInfo(GENERAL_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CGeneralConfig::SaveGeneralConfigInfo, info);
}

int Ostrel_GetPTZConfigInfo(PTZ_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CPTZConfig::GetPTZConfigInfo, info);
}

int Ostrel_SavePTZConfigInfo(PTZ_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CPTZConfig::SavePTZConfigInfo, info);
}

int Ostrel_GetUartConfigInfo(UART_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CUartConfig::GetUartConfigInfo, info);
}

int Ostrel_SaveUartConfigInfo(UART_CONFIG_INFO* info, unsigned long loginId)
{
    return call(loginId, &CUartConfig::SaveUartConfigInfo, info);
}

int Ostrel_GetUserManagerConfigInfo(_USER_MANAGE_INFO* info, unsigned long loginId)
{
    return call(loginId, &CUserManager::GetUserManagerConfigInfo, info);
}

int Ostrel_AddUserInfo(_USER_INFO user, unsigned long loginId)
{
    return call(loginId, &CUserManager::AddUserInfo, &user);
}

int Ostrel_AddGroupInfo(_USER_GROUP_INFO group, unsigned long loginId)
{
    return call(loginId, &CUserManager::AddGroupInfo, &group);
}

int Ostrel_ModifyUserInfo(_CONF_MODIFYUSER change, unsigned long loginId)
{
    return call(loginId, &CUserManager::ModifyUserInfo, &change);
}

int Ostrel_ModifyGroupInfo(_CONF_MODIFYGROUP change, unsigned long loginId)
{
    return call(loginId, &CUserManager::ModifyGroupInfo, &change);
}

int Ostrel_ModifyPassword(_CONF_MODIFY_PSW change, unsigned long loginId)
{
    return call(loginId, &CUserManager::ModifyPassword, &change);
}

int Ostrel_DeleteUserInfo(char* name, unsigned long loginId)
{
    return name ? callPlain(loginId, &CUserManager::DeleteUserInfo, name) : ConfigResult::Invalid;
}

int Ostrel_DeleteGroupInfo(char* name, unsigned long loginId)
{
    return name ? callPlain(loginId, &CUserManager::DeleteGroupInfo, name) : ConfigResult::Invalid;
}

int Ostrel_GetSystemVirsionInfo(SYSTEM_VIRSION_INFO* info, unsigned long loginId)
{
    return call(loginId, &CVersion::GetSystemVirsionInfo, info);
}

int Ostrel_GetDefaultSetInfo(RESUME_DEFAULT_INFO* info, unsigned long loginId)
{
    return call(loginId, &CSetDefault::GetResumeDefaultConfigInfo, info);
}

int Ostrel_ResumeDefault(RESUME_DEFAULT_INFO* info, unsigned long loginId)
{
    return call(loginId, &CSetDefault::ResumeDefaultConfig, info);
}

int Ostrel_GetAutoMaintainConfigInfo(AUTOMAINTAIN_CONFIG* info, unsigned long loginId)
{
    return call(loginId, &CAutoMaintain::GetAutoMaintainConfigInfo, info);
}

int Ostrel_SaveAutoMaintainConfigInfo(AUTOMAINTAIN_CONFIG* info, unsigned long loginId)
{
    return call(loginId, &CAutoMaintain::SetAutoMaintainConfigInfo, info);
}

int Ostrel_GetExportConfigInfo(DEVICEIMPORTANDEXPORT_CONFIG* info, unsigned long loginId)
{
    return call(loginId, &CImportConfig::GetDeviceExportConfigInfo, info);
}

int Ostrel_SaveImportConfigInfo(DEVICEIMPORTANDEXPORT_CONFIG* info, unsigned long loginId)
{
    return call(loginId, &CImportConfig::SaveDeviceImportConfigInfo, info);
}

int Ostrel_GetUpgradeConfigInfo(UPGRADE_CONFIG* info, unsigned long loginId)
{
    return call(loginId, &CSystemUpgrade::GetUpgradeDeviceInfo, info);
}

int Ostrel_GetLogInfo(SDK_LogSearchCondition condition, SDK_LogList* list, unsigned long loginId)
{
    return call(loginId, &CLogInfo::GetLogInfo, list, condition);
}

int Ostrel_ClearLogInfo(unsigned long loginId)
{
    return callPlain(loginId, &CLogInfo::ClearLogInfo);
}

int Ostrel_Reboot(unsigned long loginId)
{
    return callPlain(loginId, &CReboot::Reboot);
}

int Ostrel_GetSpotConfigInfo(SPOT_CONFIG_INFO*, unsigned long loginId)
{
    return withoutEffect(loginId);
}

int Ostrel_SaveSpotConfigInfo(SPOT_CONFIG_INFO*, unsigned long loginId)
{
    return withoutEffect(loginId);
}

int Ostrel_GetTourConfigInfo(TOUR_CONFIG_INFO*, unsigned long loginId)
{
    return withoutEffect(loginId);
}

int Ostrel_SaveTourConfigInfo(TOUR_CONFIG_INFO*, unsigned long loginId)
{
    return withoutEffect(loginId);
}

int Ostrel_GetSystemUpgradeConfigInfo(_USER_MANAGE_INFO*, unsigned long loginId)
{
    return withoutEffect(loginId);
}

int Ostrel_SystemUpgrade(char*, int, unsigned long loginId)
{
    return withoutEffect(loginId);
}
