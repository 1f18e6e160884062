#pragma once

#include "base/TaskQueue.h"
#include "devices/Device.h"

namespace halden {

class Connections;
class Dispatcher;

// Firmware upgrades. Each device's reports end with a success or a failure, and a batch with device -1.
class Upgrades {
public:
    Upgrades(Connections& connections, Dispatcher& messages);

    // Without a file the device fetches the firmware itself.
    void start(long deviceId, const std::optional<QString>& firmwareFile);
    void startBatch(const std::vector<long>& deviceIds, const QString& firmwareFile);

private:
    void run(long deviceId, const std::optional<QString>& firmwareFile, int channel);

    Connections& m_connections;
    Dispatcher& m_messages;
    TaskQueue m_queue{"halden-upgrade", 8};
};

} // namespace halden
