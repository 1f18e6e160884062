// One login to a camera, shared by the device, its streams and its event watcher. Thread-safe.
#pragma once

#include "Description.h"
#include "devices/Device.h"
#include "devices/common/StopSignal.h"

#include <set>

namespace halden::onvif {

class Connection {
public:
    // The channels of lostPictures have a video loss that runs on from the last login, as if this one had reported it.
    Connection(std::unique_ptr<SoapClient> soap, Description description, DeviceListener& listener,
               const Timeouts& timeouts, const std::set<int>& lostPictures);

    SoapClient& soap() const { return *m_soap; }
    const Description& description() const { return m_description; }
    const Timeouts& timeouts() const { return m_timeouts; }

    // Raised once the connection is lost or closed.
    const StopSignal& over() const { return m_over; }
    Patience patience() const;

    // With the camera's refusal of a logged-in user told as NoRight.
    Result<Node> call(const Request& request) const;

    bool isOpen() const;
    void lose();
    void close();

    // Passes on only what changes the state of an alarm.
    void report(AlarmKind kind, int channel, bool active);
    bool isActive(AlarmKind kind, int channel) const;

    // A camera whose frames keep coming is there, whatever its services do.
    void noteFrame() { m_lastFrame = StopSignal::Clock::now(); }
    bool isStreaming() const;

private:
    const std::unique_ptr<SoapClient> m_soap;
    const Description m_description;
    const Timeouts m_timeouts;
    StopSignal m_over;
    std::atomic<StopSignal::Clock::time_point> m_lastFrame{StopSignal::Clock::time_point::min()};

    mutable std::mutex m_mutex;
    DeviceListener* m_listener; // null once it is over
    std::set<std::pair<AlarmKind, int>> m_alarms;
};

} // namespace halden::onvif
