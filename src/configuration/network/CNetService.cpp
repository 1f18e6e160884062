#include "network/CNetService.h"

namespace ostrel {

namespace {

// Any failed write ends a save of services, the call for a restart included.
constexpr SaveRule kServiceRule{SaveRule::Final};

const ServiceBlock& blockOf(NetService::Index index)
{
    return *findService(index);
}

} // namespace

int CNetService::GetNetServiceInfo(char& buffer, int index)
{
    return index == NetService::All ? GetAllNetServiceInfo(&buffer) : GetOneNetServiceInfo(&buffer, index);
}

int CNetService::SaveNetServiceInfo(char& buffer, int index)
{
    return index == NetService::All ? SaveAllNetServiceInfo(&buffer) : SaveOneNetServiceInfo(&buffer, index);
}

int CNetService::SearchDevice(SDK_NetWifiDeviceAll& found)
{
    const int result = read(DeviceBlock::WifiScan, found);
    found.count = records::usedCount(found.count, found.entries);
    return result;
}

std::vector<const ServiceBlock*> CNetService::offeredServices() const
{
    std::vector<const ServiceBlock*> offered;
    if (!device().GetSystemFunction())
        return offered;
    const NET_SERVER_ABILITY ability = device().GetNetServerAbility();
    for (int index = 0; records::isIndexOf(index, ability.service); ++index) {
        const ServiceBlock* service = findService(index);
        if (ability.service[index] && service && service->use != ServiceBlock::Alone)
            offered.push_back(service);
    }
    return offered;
}

int CNetService::readBlock(const ServiceBlock& block, void* target)
{
    const int result =
        GetConfigInfo(block.id, static_cast<char*>(target), block.size, DeviceBlock::kWholeDevice, nullptr);
    if (result > 0 && block.use != ServiceBlock::Alone) {
        std::memcpy(keptCopy(block), target, block.size);
        m_written.erase(block.id);
    }
    return result;
}

void CNetService::writeIfChanged(SaveSequence& save, const ServiceBlock& block, const void* source)
{
    if (m_written.count(block.id) == 0 && std::memcmp(keptCopy(block), source, block.size) == 0)
        return;
    m_written.insert(block.id);
    save.writeBytes(block.id, static_cast<const char*>(source), block.size);
}

int CNetService::GetAllNetServiceInfo(char* all)
{
    int result = ConfigResult::Invalid;
    for (const ServiceBlock* service : offeredServices())
        result = readAsPartOfAll(*service, all);
    return result;
}

int CNetService::readAsPartOfAll(const ServiceBlock& service, char* all)
{
    const auto readInPlace = [&](const ServiceBlock& block) { return readBlock(block, all + block.offset); };
    if (service.index == NetService::DDNS)
        readInPlace(blockOf(NetService::DDNSTypes));
    if (service.index == NetService::Wifi && has(IsSupportWifiDHCP)) {
        if (const int result = readInPlace(kWifiDhcp); result <= 0)
            return result;
    }
    const int result = readInPlace(service);
    return service.index == NetService::PMS && result > 0 ? readInPlace(blockOf(NetService::PMSValue)) : result;
}

int CNetService::GetOneNetServiceInfo(char* buffer, int index)
{
    const ServiceBlock* service = findService(index);
    if (!service)
        return ConfigResult::Invalid;

    switch (index) {
    case NetService::Wifi:
        return readWifi(*reinterpret_cast<tagHalden_NetWifiConfig*>(buffer));
    case NetService::PMS:
        return readPushService(*reinterpret_cast<tagHalden_NetPMSConfig*>(buffer));
    case NetService::VPN: {
        auto& record = *reinterpret_cast<tagHalden_NetVPNConfig*>(buffer);
        const int result = readBlock(*service, &record.vpn);
        if (result > 0)
            record.serverNameMode = device().GetsysFunc().NetVPNExtra;
        return result;
    }
    case NetService::Keyboard: {
        auto& record = *reinterpret_cast<tagHalden_NetKeyBoardConfig*>(buffer);
        const int result = readBlock(blockOf(NetService::KeyboardTable), &record.table);
        return result < 0 ? result : readBlock(*service, &record.keyboard);
    }
    default:
        return readBlock(*service, buffer);
    }
}

int CNetService::readWifi(tagHalden_NetWifiConfig& record)
{
    record.dhcpPresent = has(IsSupportWifiDHCP);
    const int result = record.dhcpPresent ? readBlock(kWifiDhcp, &record.dhcpBlock) : ConfigResult::Ok;
    return result <= 0 ? result : readBlock(blockOf(NetService::Wifi), &record.wifi);
}

int CNetService::readPushService(tagHalden_NetPMSConfig& record)
{
    record.phoneInfoNumValid = false;
    if (const int result = readBlock(blockOf(NetService::PMS), &record.pms); result <= 0)
        return result;
    const int result = readBlock(blockOf(NetService::PMSValue), &record.phoneInfoNum);
    record.phoneInfoNumValid = result > 0;
    m_copy.PMSValue = record.phoneInfoNum;
    return std::max<int>(result, ConfigResult::Ok);
}

int CNetService::SaveAllNetServiceInfo(const char* all)
{
    SaveSequence save(*this, ConfigResult::Ok, kServiceRule);
    for (const ServiceBlock* service : offeredServices()) {
        // A read of all services reports only its last failure, so the record may have holes.
        const bool isWifi = service->index == NetService::Wifi;
        if (service->use != ServiceBlock::Savable || isUnread(service->id) || (isWifi && isUnread(kWifiDhcp.id)))
            continue;
        if (isWifi)
            writeIfChanged(save, kWifiDhcp, all + kWifiDhcp.offset);
        writeIfChanged(save, *service, all + service->offset);
    }
    return save.result();
}

int CNetService::SaveOneNetServiceInfo(const char* buffer, int index)
{
    if (index == NetService::EmailTest)
        return SaveConfigInfo(DeviceBlock::EmailTest, buffer, sizeof(tagHalden_NetEmailConfig),
                              DeviceBlock::kWholeDevice);
    const ServiceBlock* service = findService(index);
    if (!service || service->use != ServiceBlock::Savable)
        return ConfigResult::Invalid;

    // The push service is saved from the start of the buffer, although its read leads with a flag.
    SaveSequence save(*this, ConfigResult::Ok, kServiceRule);
    if (index == NetService::Wifi) {
        writeIfChanged(save, kWifiDhcp, buffer + offsetof(tagHalden_NetWifiConfig, dhcpBlock));
        buffer += offsetof(tagHalden_NetWifiConfig, wifi);
    }
    writeIfChanged(save, *service, buffer);
    return save.result();
}

} // namespace ostrel
