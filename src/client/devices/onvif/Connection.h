// One login to a camera, shared by the device, its streams and its event watcher. Thread-safe.
#pragma once

#include "Description.h"
#include "devices/Device.h"
#include "devices/common/StopSignal.h"

#include <map>
#include <set>

namespace halden::onvif {

class Connection {
public:
    // The channels of lostPictures have a video loss that runs on from the last login, as if a stream of this one had
    // reported it.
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

    // These pass on only what changes the state of an alarm.
    void report(AlarmKind kind, int channel, bool active); // by the camera's events, which end any video loss
    // By a stream, which ends only a video loss that runs on from the last login or that a stream has raised: one that
    // the camera has reported stands until the camera says that it is over.
    void reportLostPictures(int channel, bool lost);
    bool hasLostPictures(int channel) const; // a video loss that a stream would end

    // Whether a refusal of what the camera sent for one of its streams is yet to be warned of, which it then is not:
    // it is warned of once, until the stream's pictures come again or the reason changes.
    bool isNewRefusal(int channel, StreamKind kind, const QString& refusal);
    void forgetRefusal(int channel, StreamKind kind); // the stream's pictures have come

    // A camera whose frames keep coming is there, whatever its services do.
    void noteFrame() { m_lastFrame = StopSignal::Clock::now(); }
    bool isStreaming() const;

private:
    void change(AlarmKind kind, int channel, bool active); // under the lock

    const std::unique_ptr<SoapClient> m_soap;
    const Description m_description;
    const Timeouts m_timeouts;
    StopSignal m_over;
    std::atomic<StopSignal::Clock::time_point> m_lastFrame{StopSignal::Clock::time_point::min()};

    mutable std::mutex m_mutex;
    DeviceListener* m_listener; // null once it is over
    std::set<std::pair<AlarmKind, int>> m_alarms;
    std::set<int> m_lostPictures; // the channels whose video loss is the streams' to end, not the camera's
    std::map<std::pair<int, StreamKind>, QString> m_refusals; // warned of, by stream
};

} // namespace halden::onvif
