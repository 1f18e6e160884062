#pragma once

#include "devices/DeviceTypes.h"

#include <atomic>

namespace halden {

class Connections;
class Dispatcher;

// Searches devices for recordings. The requests of one search share its number; another number voids their answers.
class DeviceSearch {
public:
    DeviceSearch(Connections& connections, Dispatcher& messages);

    // One DEV_RECORD_FOUND for each file follows, or one with an error code.
    Status request(long deviceId, int channel, TimeSpan span, RecordType type, int searchNumber);
    // Voids the answers that are on their way.
    void supersede() { ++m_search; }

private:
    Connections& m_connections;
    Dispatcher& m_messages;
    std::atomic<int> m_searchNumber{0};
    std::atomic<unsigned> m_search{0}; // unlike the callers' numbers, it does not come round again
};

} // namespace halden
