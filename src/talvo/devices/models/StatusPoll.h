#pragma once

#include "StoppableWorker.h"

struct Halden_DeviceInfo;

// Goes through the logged-in devices on a thread of its own: at once when started, and every 30 seconds after that.
class StatusPoll {
public:
    using Visitor = std::function<void(const Halden_DeviceInfo&)>;

    // The visitor runs on the poll's thread.
    void start(Visitor visitor);
    // Returns once the thread has ended, without waiting for its next round.
    void stop() { m_worker.stop(); }

private:
    void visitLoggedInDevices(const Visitor& visitor) const;

    StoppableWorker m_worker;
};
