#include "media/CChannelManager.h"

#include "core/SaveSequence.h"

namespace ostrel {

int CChannelManager::GetDigChannelInfo(DIGIT_CHANNEL_CONFIG_INFO& info)
{
    records::clear(info);
    info.DigitalCount = GetDigChannelCount();
    info.AnalogCount = GetByChannelCount();

    int result = read(DeviceBlock::DecodePriority, info.DecodePriority);
    if (result == ConfigResult::ReadRefused)
        return result;
    info.PriorityRead = result == ConfigResult::Ok;
    if (info.PriorityRead)
        read(DeviceBlock::ChannelPriority, info.ChannelPriority);

    result = read(DeviceBlock::DigitalChannels, info.RemoteChannels);
    if (result <= 0)
        return result;
    info.ShieldTimeSync = has(IsShieidTimeSync);
    info.SupportDecodeTimeZone = has(IsSupportDecodeTimeZone);
    if (info.SupportDecodeTimeZone) {
        result = read(DeviceBlock::TimeSyncModes, info.TimeSyncModes);
        info.TimeSyncRead = result > 0;
    }
    return result;
}

int CChannelManager::SaveDigChannelInfo(DIGIT_CHANNEL_CONFIG_INFO& info)
{
    const bool firstToAll = info.DigitalCount == -1;
    SaveSequence save(*this, ConfigResult::NoEffect);
    for (int index = 0; index < GetDigChannelCount(); ++index)
        save.write(DeviceBlock::DigitalChannels, info.RemoteChannels.channels[firstToAll ? 0 : index], index);
    if (!isUnread(DeviceBlock::DecodePriority))
        save.writeUnlessUnread(DeviceBlock::ChannelPriority, info.ChannelPriority);
    if (has(IsSupportDecodeTimeZone))
        save.write(DeviceBlock::TimeSyncModes, info.TimeSyncModes);
    return save.result();
}

int CChannelManager::GetRemoteChannelInfo(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO& info)
{
    records::clear(info);
    records::setText(info.SoftwareVersion, records::textOf(GetSysInfo().softVersion));
    info.SupportOnvifClient = has(IsSupportOnvifClient);
    info.SupportProtocolMac = has(IsSupportProtocol_Mac);
    info.SupportProtocolNat = has(IsSupportProtocol_Nat);
    info.SupportLocalSearch = has(IsSupportLocalSeach);
    info.SupportSetIP = has(IsSupportSetIP);
    info.SupportNVR = has(IsSupportNVR);
    return read(DeviceBlock::NetCommon, info.NetCommon);
}

int CChannelManager::SearchLocalDeviceList(LocalDeviceList& list, SearchDeviceProtocol protocol)
{
    records::clear(list);
    return read(static_cast<DeviceBlock::Id>(protocol), list);
}

int CChannelManager::SearchDeviceList(SDK_NetDevList& list, SearchDeviceProtocol protocol)
{
    records::clear(list);
    const int result = read(static_cast<DeviceBlock::Id>(protocol), list);
    list.Count = records::usedCount(list.Count, list.Devices);
    return result;
}

int CChannelManager::ModifyDeviceCommNetInfo(SDK_IPSetCfg& request)
{
    return write(DeviceBlock::RemoteAddress, request);
}

int CChannelManager::GetDecorderChannelState(SDK_NetDecorderChnStatusAll& states)
{
    return read(DeviceBlock::ChannelStatus, states);
}

int CChannelManager::GetChannelName(SDK_ChannelNameConfigAll& names)
{
    return read(DeviceBlock::ChannelNames, names);
}

// Some firmware dates its build in the Solar Hijri calendar.
bool CChannelManager::isRecentBuild() const
{
    constexpr int kFirstGregorianYear = 2000;
    return has(GetSysInfo().buildTime.year < kFirstGregorianYear ? BuiltFrom{{1393, 5, 9}} : BuiltFrom{{2014, 7, 30}});
}

int CChannelManager::GetChannelModeConfigInfo(CHANNEL_MODE_CONFIG& info)
{
    info.RecentBuild = isRecentBuild();
    info.ShowPlaybackMaxNum = has(IsSupportShowPlaybackMaxNum);
    readAhdChannels(info.AhdChannels);
    return read(DeviceBlock::ChannelModes, info.ChannelModes);
}

int CChannelManager::SaveChannelModeConfigInfo(CHANNEL_MODE_CONFIG& info)
{
    return write(DeviceBlock::ChannelModes, info.ChannelModes);
}

} // namespace ostrel
