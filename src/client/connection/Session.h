#pragma once

#include "base/TaskQueue.h"
#include "devices/DeviceNetwork.h"

#include <atomic>
#include <deque>
#include <typeindex>

namespace halden {

// One login to a device. A lost connection ends it for good: the next login is another session.
class Session final : private DeviceListener, public std::enable_shared_from_this<Session> {
public:
    // Work runs in order within a lane, and the lanes side by side, so that a slow search never delays a PTZ stop.
    enum class Lane { Requests, Commands };
    using Work = std::function<void(Session&)>;

    // Called on the device's threads; they must not block.
    struct Reports {
        std::function<void()> lost;
        std::function<void(const Alarm&)> alarm;
    };

    Session(long deviceId, long handle, TaskQueue& workers, Reports reports);
    ~Session() override;

    // These three are for Connections. Only login() blocks.
    bool prepare(DeviceNetwork& network, const DeviceAddress& address);
    Status login();
    void close();

    long deviceId() const { return m_deviceId; }
    long handle() const { return m_handle; } // positive, and never used again
    const DeviceIdentity& identity() const { return m_identity; }
    bool isOver() const { return m_over; }
    // Its calls fail at once when the session is over.
    Device& device() { return *m_device; }

    // The work runs even if the session ends meanwhile, so that it can answer. False when too much is waiting.
    bool post(Work work, Lane lane = Lane::Requests);

    // What another part of the library keeps for the length of this login, made as State(Session&) on first use.
    // Only for work in the lane of requests.
    template <typename State>
    State& attached()
    {
        std::shared_ptr<void>& state = m_attached[typeid(State)];
        if (!state)
            state = std::make_shared<State>(*this);
        return *static_cast<State*>(state.get());
    }

private:
    void onConnectionLost() override;
    void onAlarm(const Alarm& alarm) override;
    void runLane(std::deque<Work>& waiting);

    const long m_deviceId;
    const long m_handle;
    TaskQueue& m_workers;
    const Reports m_reports;
    std::atomic<bool> m_over{false};
    std::unique_ptr<Device> m_device;
    DeviceIdentity m_identity;
    std::map<std::type_index, std::shared_ptr<void>> m_attached;

    std::mutex m_mutex;
    std::deque<Work> m_lanes[2]; // the first of each is running
};

} // namespace halden
