#include "network/CNetCommonConfig.h"

#include "core/SaveSequence.h"

#include <arpa/inet.h>

namespace ostrel {

namespace {

// At least one leading one-bit, and none after the first zero-bit.
bool isNetmask(NetworkIPv4 address)
{
    const std::uint32_t hostBits = ~ntohl(address);
    return address != 0 && (hostBits & (hostBits + 1)) == 0;
}

} // namespace

bool CNetCommonConfig::IsSupportNetOrder()
{
    ConfigFlag supported = 0;
    return read(DeviceBlock::NetOrderAbility, supported) >= 0 && supported;
}

int CNetCommonConfig::GetNetCommonConfigInfo(NET_CONFIG_INFO& info)
{
    records::clear(info);
    int result = read(DeviceBlock::NetCommon, info.NetCommon);
    const auto readIf = [&](bool supported, ConfigFlag& flag, DeviceBlock::Id id, auto& block) {
        flag = supported;
        if (supported)
            result = read(id, block);
        return result >= 0;
    };
    const bool good = result >= 0 && readIf(has(IsSupportDHCP), info.SupportDHCP, DeviceBlock::DHCP, info.DHCP)
                      && readIf(has(IsSupportDNS), info.SupportDNS, DeviceBlock::DNS, info.DNS)
                      && readIf(has(IsSupportModifyOnvif), info.SupportModifyOnvif, DeviceBlock::Onvif, info.Onvif)
                      && readIf(IsSupportNetOrder(), info.SupportNetOrder, DeviceBlock::NetOrder, info.NetOrder);
    m_orderMissed = isUnread(DeviceBlock::NetOrderAbility);
    return good ? read(DeviceBlock::RTSP, info.RTSP) : result;
}

int CNetCommonConfig::SaveNetCommonConfigInfo(NET_CONFIG_INFO& info)
{
    const SDK_CONFIG_NET_COMMON& common = info.NetCommon;
    if (!isNetmask(common.Submask))
        return ConfigResult::BadNetmask;
    if (common.Submask & (common.Gateway ^ common.HostIP))
        return ConfigResult::BadGateway;

    SaveSequence save(*this, ConfigResult::NoEffect, {SaveRule::Reported, true});
    save.writeUnlessUnread(DeviceBlock::DHCP, info.DHCP);
    save.writeUnlessUnread(DeviceBlock::DNS, info.DNS);
    save.write(DeviceBlock::NetCommon, common);

    save.setRule({});
    if (!save.failed() && IsSupportNetOrder() && !m_orderMissed)
        save.writeUnlessUnread(DeviceBlock::NetOrder, info.NetOrder);
    if (has(IsSupportModifyOnvif))
        save.write(DeviceBlock::Onvif, info.Onvif);
    return save.result();
}

} // namespace ostrel
