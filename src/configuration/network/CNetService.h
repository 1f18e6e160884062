// The network services of a device, one at a time or all together. It keeps a copy of what it last read, and a save
// sends only the blocks that differ from it.
#pragma once

#include "core/SaveSequence.h"
#include "network/ServiceTable.h"

#include <vector>

namespace ostrel {

class CNetService : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    // `buffer` is the first byte of the service's record, or of a NET_SERVICE_INFO for NetService::All.
    int GetNetServiceInfo(char& buffer, int index);
    int SaveNetServiceInfo(char& buffer, int index);
    int SearchDevice(SDK_NetWifiDeviceAll& found);

private:
    int GetAllNetServiceInfo(char* all);
    int GetOneNetServiceInfo(char* buffer, int index);
    int SaveAllNetServiceInfo(const char* all);
    int SaveOneNetServiceInfo(const char* buffer, int index);

    int readAsPartOfAll(const ServiceBlock& service, char* all);
    int readWifi(tagHalden_NetWifiConfig& record);
    int readPushService(tagHalden_NetPMSConfig& record);
    int readBlock(const ServiceBlock& block, void* target);
    void writeIfChanged(SaveSequence& save, const ServiceBlock& block, const void* source);

    std::vector<const ServiceBlock*> offeredServices() const;
    char* keptCopy(const ServiceBlock& block) { return reinterpret_cast<char*>(&m_copy) + block.offset; }

    NET_SERVICE_INFO m_copy{};
    std::set<DeviceBlock::Id> m_written; // since their last read, so that the copy says nothing about them
};

} // namespace ostrel
