#pragma once

#include "devices/DeviceTypes.h"

#include <atomic>
#include <vector>

namespace halden {

class Connections;
class Dispatcher;

// Answers the log page with one page of a device's log at a time, and remembers which page that was.
class DeviceLogPager {
public:
    DeviceLogPager(Connections& connections, Dispatcher& messages);

    // The direction is a LogPage. DEV_LOG_PAGE_STATE follows whatever the result.
    Status request(long deviceId, LogType type, TimeSpan span, int direction);

private:
    void answer(long deviceId, const Result<std::vector<LogEntry>>& entries, int page, unsigned request);

    Connections& m_connections;
    Dispatcher& m_messages;
    std::atomic<int> m_page{0};
    std::atomic<unsigned> m_lastRequest{0};
};

} // namespace halden
