#include "system/SettingItems.h"

#include "core/SaveSequence.h"

namespace ostrel {

int CGeneralConfig::GetGeneralConfigInfo(GENERAL_CONFIG_INFO& info)
{
    std::memset(&info, 0, offsetof(GENERAL_CONFIG_INFO, NTP.serverAddress));
    int result = read(DeviceBlock::General, info.General);
    if (result <= 0)
        return result;
    info.SupportNTP = has(IsSupportNTP) && IsIPC();
    if (info.SupportNTP)
        result = read(DeviceBlock::NTP, info.NTP);
    if (result < 0)
        return result;
    info.SupportTimeZone = has(IsSupportTimeZone);
    if (info.SupportTimeZone)
        result = read(DeviceBlock::TimeZone, info.TimeZone);
    if (result < 0)
        return result;

    info.Languages = device().GetLanguageFun();
    if (info.Languages.count > 0)
        info.VideoStandards = device().GetVstdFun();
    return result;
}

int CGeneralConfig::saveClockAndSettings(const GENERAL_BLOCK& general)
{
    const int clock = write(DeviceBlock::Clock, general.clock);
    const int settings = write(DeviceBlock::General, general);
    if (settings == ConfigResult::NeedsRestart)
        return settings;
    return clock < 0 || settings > 0 ? clock : settings;
}

int CGeneralConfig::SaveGeneralConfigInfo(GENERAL_CONFIG_INFO& info)
{
    const int result = saveClockAndSettings(info.General);
    const bool stored = result > 0 || result == ConfigResult::NeedsRestart;
    if (!stored || !has(IsSupportTimeZone) || isUnread(DeviceBlock::TimeZone))
        return result;
    const int zone = write(DeviceBlock::TimeZone, info.TimeZone);
    return zone > 0 ? result : zone;
}

int CPTZConfig::GetPTZConfigInfo(PTZ_CONFIG_INFO& info)
{
    records::clear(info);
    info.ChannelCount = GetChannelCount();
    info.SupportResumePtzState = has(IsSupportResumePtzState);
    if (info.SupportResumePtzState
        && read(DeviceBlock::ResumePtzState, info.ResumePtzState) == ConfigResult::ReadRefused)
        return ConfigResult::ReadRefused;

    int result = GetByChannelCount() > 0 ? read(DeviceBlock::Ptz, info.PTZ) : ConfigResult::Ok;
    if (isPlainSuccess(result))
        result = read(DeviceBlock::RS485, info.Block85);
    // No device block fills the list of RS485 protocols.
    if (isPlainSuccess(result))
        info.PtzProtocols = device().GetPtzFunc();
    return result;
}

int CPTZConfig::SavePTZConfigInfo(PTZ_CONFIG_INFO& info)
{
    SaveSequence save(*this, ConfigResult::NoEffect, {SaveRule::Final});
    if (info.ChannelCount != -1 || GetByChannelCount() == 0)
        save.writeEach(DeviceBlock::Ptz, info.PTZ, GetByChannelCount());
    else if (has(IsSupportSetAllChannel))
        save.write(DeviceBlock::Ptz, info.PTZ[0], DeviceBlock::kAllChannels);
    else
        return ConfigResult::AllChannelsUnsupported;

    save.write(DeviceBlock::RS485, info.Block85);
    if (has(IsSupportResumePtzState))
        save.writeUnlessUnread(DeviceBlock::ResumePtzState, info.ResumePtzState);
    return save.result();
}

int CUartConfig::GetUartConfigInfo(UART_CONFIG_INFO& info)
{
    const int result = read(DeviceBlock::Uart, info.Uart);
    // No device block fills the list of protocols.
    if (isPlainSuccess(result))
        records::clear(info.UartProtocols);
    return result;
}

int CUartConfig::SaveUartConfigInfo(UART_CONFIG_INFO& info)
{
    return write(DeviceBlock::Uart, info.Uart);
}

} // namespace ostrel
