#pragma once

#include "base/TaskQueue.h"
#include "devices/DeviceNetwork.h"
#include "records/client/DeviceRecords.h"

namespace halden {

class Connections;
class DeviceStore;
class Dispatcher;
class LoopQueue;

// Finds devices on the local network, remembers them by their LAN key, and changes their addresses.
class Lan {
public:
    Lan(DeviceNetwork& network, DeviceStore& devices, Connections& connections, Dispatcher& messages, LoopQueue& gui);

    // Blocks for at most the timeout.
    std::vector<Halden_LanDeviceInfo> search(AddressFamily family, std::chrono::milliseconds timeout,
                                             bool includeStored);
    std::optional<Halden_LanDeviceInfo> found(const std::string& lanKey) const;

    // Blocks. A stored device with that key moves along.
    Status changeAddress(const std::string& lanKey, const Credentials& credentials, const NetworkSettings& settings);

    // These two answer by message.
    void requestAddressChange(long deviceId, const Halden_ModifyIpRequest& request);
    void requestFreeAddress(long deviceId, char* lanDeviceInfo);

private:
    void moveStoredDevice(const std::string& lanKey, const NetworkSettings& settings);

    DeviceNetwork& m_network;
    DeviceStore& m_devices;
    Connections& m_connections;
    Dispatcher& m_messages;
    LoopQueue& m_gui;

    mutable std::mutex m_mutex;
    std::map<std::string, Halden_LanDeviceInfo> m_found[2]; // by the last search of each address family

    TaskQueue m_requests{"halden-lan"};
};

} // namespace halden
