#include "system/MaintenanceItems.h"

namespace ostrel {

int CSetDefault::GetResumeDefaultConfigInfo(RESUME_DEFAULT_INFO& info)
{
    records::clear(info);
    info.canResumeComm = !has(AnnouncesPtz) || has(FunctionFlag{&SDK_SystemFunction::PtzExtra})
                         || has(FunctionFlag{&SDK_SystemFunction::Ptz});
    info.canResumeCameraPara = IsIPC() && device().GetCameraAbility();
    info.canResumeEncode = GetByChannelCount() > 0 || GetDigChannelCount() == 0;
    return ConfigResult::Ok;
}

int CSetDefault::ResumeDefaultConfig(RESUME_DEFAULT_INFO& info)
{
    return write(DeviceBlock::RestoreDefaults, info.resumeSelection);
}

int CImportConfig::GetDeviceExportConfigInfo(DEVICEIMPORTANDEXPORT_CONFIG& info)
{
    records::clear(info);
    std::memcpy(info.softVersion, GetSysInfo().softVersion, records::textOf(GetSysInfo().softVersion).size());
    const int result = read(DeviceBlock::Export, info.configData, DeviceBlock::kWholeDevice, &info.length);
    if (info.length <= sizeof info.configData)
        return result;
    info.length = 0;
    return ConfigResult::Invalid;
}

int CImportConfig::SaveDeviceImportConfigInfo(DEVICEIMPORTANDEXPORT_CONFIG& info)
{
    if (info.length > sizeof info.configData)
        return ConfigResult::Invalid;
    return SaveConfigInfo(DeviceBlock::Import, info.configData, static_cast<long>(info.length),
                          DeviceBlock::kWholeDevice);
}

int CAutoMaintain::GetAutoMaintainConfigInfo(AUTOMAINTAIN_CONFIG& info)
{
    records::clear(info);
    const int result = read(DeviceBlock::AutoMaintain, info.autoMaintainBlock);
    if (result <= 0)
        return result;
    info.supportCloudUpgrade = has(IsSupportCloudUpgradeConfig);
    return info.supportCloudUpgrade ? read(DeviceBlock::CloudUpgrade, info.cloudUpgradeBlock) : result;
}

int CAutoMaintain::SetAutoMaintainConfigInfo(AUTOMAINTAIN_CONFIG& info)
{
    const int result = write(DeviceBlock::AutoMaintain, info.autoMaintainBlock);
    const bool withUpgrade = result > 0 && info.supportCloudUpgrade && has(IsSupportCloudUpgradeConfig);
    return withUpgrade ? write(DeviceBlock::CloudUpgrade, info.cloudUpgradeBlock) : result;
}

int CSystemUpgrade::GetUpgradeDeviceInfo(UPGRADE_CONFIG& info)
{
    info.supportCloudUpgrade = has(IsSupportCloudUpgradeConfig);
    records::setText(info.upgradeIdentity, records::textOf(GetSysInfo().upgradeIdentity));
    info.buildTime = GetSysInfo().buildTime;
    info.upgradeInfoResult =
        info.supportCloudUpgrade ? read(DeviceBlock::OnlineVersions, info.upgradeInfo) : ConfigResult::Invalid;
    return ConfigResult::Ok;
}

int CReboot::Reboot()
{
    return SaveConfigInfo(DeviceBlock::Reboot, nullptr, 0, DeviceBlock::kWholeDevice);
}

int CLogInfo::GetLogInfo(SDK_LogList& list, SDK_LogSearchCondition condition)
{
    return device().GetLogInfo(reinterpret_cast<char*>(&condition), reinterpret_cast<char*>(&list), sizeof list);
}

int CLogInfo::ClearLogInfo()
{
    return SaveConfigInfo(DeviceBlock::ClearLog, nullptr, 0, DeviceBlock::kWholeDevice);
}

int CVersion::GetSystemVirsionInfo(SYSTEM_VIRSION_INFO& info)
{
    device().GetSystemConfigInfo(); // after a refresh, brings the run time up to date
    const SDK_DeviceSystemInfo& system = GetSysInfo();
    std::memcpy(info.softVersion, system.softVersion, sizeof info.softVersion);
    info.analogChannelCount = system.analogChannelCount;
    info.digitalChannelCount = system.digitalChannelCount;
    info.alarmInCount = system.alarmInCount;
    info.alarmOutCount = system.alarmOutCount;
    info.deviceRunTime = system.deviceRunTime;
    info.supportVersionProduct = has(IsSupportVersionProduct);
    info.buildTime = system.buildTime;

    const int result = read(DeviceBlock::NatStatus, info.versionBlock);
    if (result > 0)
        read(DeviceBlock::ProductId, info.versionExtraBlock);
    return result;
}

} // namespace ostrel
