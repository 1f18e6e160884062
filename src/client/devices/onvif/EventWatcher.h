// Turns a camera's events into alarms through a pull-point subscription, and notices when the camera is gone.
#pragma once

#include "Connection.h"

#include <thread>

namespace halden::onvif {

// Runs until the connection is over; the destructor waits for that.
class EventWatcher {
public:
    explicit EventWatcher(std::shared_ptr<Connection> connection);
    ~EventWatcher();

private:
    struct Subscription {
        Service service;
        QString address;
        KDSoapValueList referenceParameters;
        StopSignal::Clock::time_point renewal;

        Request request(const QString& nameSpace, const char* operation, std::vector<Element> parameters) const;
    };

    void run();
    Status subscribe();
    Status pull(Subscription& subscription);
    void unsubscribe();
    void dispatch(const Node& notification);
    std::optional<int> channelOf(const Node& source) const;
    std::optional<int> inputOf(const Node& source);
    void drop(const QString& topic, const Node& source, const QString& reason);

    const std::shared_ptr<Connection> m_connection;
    std::optional<Subscription> m_subscription;
    bool m_hasSubscribed = false;
    QStringList m_inputs; // of a camera that does not list them, in the order in which it first reported them
    int m_dropped = 0;    // events that named nothing known, as far as they are told
    std::thread m_thread;
};

} // namespace halden::onvif
