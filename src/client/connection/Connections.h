#pragma once

#include "connection/Retries.h"
#include "connection/Session.h"

#include <set>

namespace halden {

class Dispatcher;
struct Store;

// Keeps every stored device logged in: tries again after a failure or a loss, as the schedule says, until the device
// refuses the account. Reports logins, losses and alarms.
class Connections {
public:
    // Called on the thread of the events: after the login is reported, and before the loss is.
    struct Observer {
        std::function<void(long deviceId)> loggedIn;
        std::function<void(const Session&)> lost;
    };

    Connections(Store& store, DeviceNetwork& network, Dispatcher& messages, TaskQueue& events, Observer observer);
    ~Connections();

    void connectAll();
    // Follows the store after a device was added, edited or removed. A session whose address still holds is kept.
    void follow(long deviceId);
    // Logs out everywhere and waits for all work. The events must have finished.
    void close();
    // No window waits for the channel's pictures any more: a video loss that the device carries while it is away ends.
    // Those of a device that is logged in are for its streams to end.
    void endCarriedLoss(long deviceId, int channel);

    // Fails with NoSuchDevice or Offline.
    Result<std::shared_ptr<Session>> session(long deviceId) const;
    // Queues work on a logged-in device. On failure it never runs, and answering is left to the caller.
    Status post(long deviceId, Session::Work work, Session::Lane lane = Session::Lane::Requests) const;
    // The same, but waits for the work and returns its result code, or the reason why it did not run.
    int call(long deviceId, const std::function<int(Session&)>& work) const;

private:
    struct Link {
        long handle = 0;
        DeviceAddress address;
        std::shared_ptr<Session> session; // null between attempts
        bool isLoggedIn = false;
        int failureCount = 0;
        std::optional<Error> reportedError;
        std::set<std::pair<AlarmKind, int>> runningAlarms;
        bool carriesVideoLoss = false; // over a lost connection, to the next login
    };
    // A device that may come back keeps the video losses that it carries; one that is removed or changed ends them.
    enum class Ending { ForNow, ForGood };

    void reconcile(long deviceId);
    void attempt(long deviceId);
    void onLoggedIn(long deviceId, Link& link);
    void onFailed(long deviceId, Link& link, Error error);
    void onAlarm(long deviceId, Link& link, const Alarm& alarm);
    void endSession(long deviceId, Link& link, Ending ending = Ending::ForNow);
    void endAlarms(long deviceId, Link& link, Ending ending);
    // After a loss when there is no error.
    void retryLater(long deviceId, Link& link, std::optional<Error> error = {});
    // Runs the step among the events, unless the attempt with that handle has been replaced by then.
    void postFor(long deviceId, long handle, std::function<void(Link&)> step, std::chrono::milliseconds delay = {});
    void postAlarm(long deviceId, const Alarm& alarm);

    Store& m_store;
    DeviceNetwork& m_network;
    Dispatcher& m_messages;
    TaskQueue& m_events;
    const Observer m_observer;
    const RetrySchedule m_schedule{};
    // Apart, so that devices that do not answer cannot hold up work on those that do.
    TaskQueue m_logins{"halden-login", 64};
    TaskQueue m_workers{"halden-device", 64};

    // Of the events' thread.
    std::map<long, Link> m_links;
    long m_lastHandle = 0;

    mutable std::mutex m_mutex;
    std::map<long, std::shared_ptr<Session>> m_loggedIn;
};

} // namespace halden
