#include "network/ServiceTable.h"

namespace ostrel {

#define PLACE(field) offsetof(NET_SERVICE_INFO, field), sizeof(NET_SERVICE_INFO::field)

const ServiceBlock kWifiDhcp{NetService::Wifi, DeviceBlock::DHCP, ServiceBlock::Savable, PLACE(DHCP)};

const ServiceBlock* findService(int index)
{
    static constexpr ServiceBlock kServices[] = {
        {NetService::IPFilter, DeviceBlock::IPFilter, ServiceBlock::Savable, PLACE(IPFilter)},
        {NetService::DDNS, DeviceBlock::DDNS, ServiceBlock::Savable, PLACE(DDNS)},
        {NetService::Email, DeviceBlock::Email, ServiceBlock::Savable, PLACE(Email)},
        {NetService::Block40, DeviceBlock::Block40, ServiceBlock::ReadOnly, PLACE(Block40)},
        {NetService::NTP, DeviceBlock::NTP, ServiceBlock::Savable, PLACE(NTP)},
        {NetService::PPPoE, DeviceBlock::PPPoE, ServiceBlock::Savable, PLACE(PPPoE)},
        {NetService::ARSP, DeviceBlock::ARSP, ServiceBlock::Savable, PLACE(ARSP)},
        {NetService::Net3G, DeviceBlock::Net3G, ServiceBlock::Savable, PLACE(Net3G)},
        {NetService::Mobile, DeviceBlock::Mobile, ServiceBlock::Savable, PLACE(Mobile)},
        {NetService::UPnP, DeviceBlock::UPnP, ServiceBlock::Savable, PLACE(UPnP)},
        {NetService::FTP, DeviceBlock::FTP, ServiceBlock::Savable, PLACE(FTP)},
        {NetService::Wifi, DeviceBlock::Wifi, ServiceBlock::Savable, PLACE(Wifi)},
        {NetService::AlarmCenter, DeviceBlock::AlarmCenter, ServiceBlock::Savable, PLACE(AlarmCenter)},
        {NetService::RTSP, DeviceBlock::RTSP, ServiceBlock::Savable, PLACE(RTSP)},
        {NetService::PhoneMsg, DeviceBlock::PhoneMsg, ServiceBlock::ReadOnly, PLACE(PhoneMsg)},
        {NetService::MultiMediaMsg, DeviceBlock::MultiMediaMsg, ServiceBlock::ReadOnly, PLACE(MultiMediaMsg)},
        {NetService::DAS, DeviceBlock::DAS, ServiceBlock::Savable, PLACE(DAS)},
        {NetService::LocalSDKPlatform, DeviceBlock::LocalSDKPlatform, ServiceBlock::ReadOnly, PLACE(LocalSDKPlatform)},
        {NetService::Cloud, DeviceBlock::Cloud, ServiceBlock::Savable, PLACE(Cloud)},
        {NetService::VPN, DeviceBlock::VPN, ServiceBlock::ReadOnly, PLACE(VPN)},
        {NetService::SPVMN, DeviceBlock::SPVMN, ServiceBlock::ReadOnly, PLACE(SPVMN)},
        {NetService::PMS, DeviceBlock::PMS, ServiceBlock::Savable, PLACE(PMS)},
        {NetService::DomainServer, DeviceBlock::DomainServer, ServiceBlock::ReadOnly, PLACE(DomainServer)},
        {NetService::Block158, DeviceBlock::Block158, ServiceBlock::Savable, PLACE(Block158)},
        {NetService::Block159, DeviceBlock::Block159, ServiceBlock::ReadOnly, PLACE(Block159)},
        {NetService::Block163, DeviceBlock::Block163, ServiceBlock::ReadOnly, PLACE(Block163)},
        {NetService::IPv6, DeviceBlock::IPv6, ServiceBlock::Savable, PLACE(IPv6)},
        {NetService::DDNSTypes, DeviceBlock::DDNSTypes, ServiceBlock::ReadOnly, PLACE(DDNSExtra)},
        {NetService::KeyboardTable, DeviceBlock::KeyboardTable, ServiceBlock::ReadOnly, PLACE(KeyboardTable)},
        {NetService::PMSSettings, DeviceBlock::PMS, ServiceBlock::ReadOnly, PLACE(PMS)},
        {NetService::PMSValue, DeviceBlock::PMSValue, ServiceBlock::Savable, PLACE(PMSValue)},
        {NetService::Keyboard, DeviceBlock::Keyboard, ServiceBlock::ReadOnly, PLACE(Keyboard)},
        {NetService::Block72, DeviceBlock::Block72, ServiceBlock::Alone, 0, 80},
        {NetService::Block73, DeviceBlock::Block73, ServiceBlock::Alone, 0, 336},
        {NetService::Block74, DeviceBlock::Block74, ServiceBlock::Alone, 0, 336},
        {NetService::GodEye, DeviceBlock::GodEye, ServiceBlock::Alone, 0, sizeof(tagHalden_NetGodEyeConfig)},
        {NetService::Block144, DeviceBlock::Block144, ServiceBlock::Alone, 0, 352},
    };

    for (const ServiceBlock& service : kServices) {
        if (service.index == index)
            return &service;
    }
    return nullptr;
}

} // namespace ostrel
