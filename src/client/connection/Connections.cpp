/*
 * Runs one login attempt after another for each stored device and turns what happens to its
 * session into messages, store updates and observer calls. The links are changed on the events'
 * thread alone: logins and device reports come from elsewhere and are posted there as steps. Each
 * attempt gets a fresh handle, and a step whose handle is no longer current is dropped. Other
 * threads see only m_loggedIn, a copy of the finished logins under the mutex, through which
 * session, post and call find a device.
 */
#include "connection/Connections.h"

#include "base/Dispatcher.h"
#include "base/Text.h"
#include "store/Store.h"

namespace halden {

namespace {

DeviceAddress addressOf(const Halden_DeviceInfo& device)
{
    DeviceAddress address;
    address.vendor = static_cast<Vendor>(device.deviceType);
    // Either the serial or the host and port are filled in, and the rest keeps its defaults, so
    // isSame ignores edits to the fields that are not used to reach the device.
    if (isReachedBySerial(device)) {
        address.serial = toQt(device.serialNo);
    } else {
        address.host = toQt(device.address);
        address.port = device.port;
    }
    address.credentials = {toQt(device.userName), toQt(device.password)};
    return address;
}

bool isSame(const DeviceAddress& one, const DeviceAddress& other)
{
    const auto parts = [](const DeviceAddress& address) {
        return std::tie(address.vendor, address.host, address.port, address.serial, address.credentials.user,
                        address.credentials.password);
    };
    return parts(one) == parts(other);
}

void takeIdentity(Halden_DeviceInfo& device, const DeviceIdentity& identity)
{
    device.deviceClass = static_cast<int>(identity.deviceClass);
    device.analogChannels = identity.analogChannels;
    device.digitalChannels = identity.digitalChannels;
    device.alarmInCount = identity.alarmInputs;
    device.alarmOutCount = identity.alarmOutputs;
    // For a device reached by serial, the stored number is part of its address. Overwriting it
    // could make the next reconcile see a changed address and end a good session.
    if (!isReachedBySerial(device))
        setField(device.serialNo, identity.serial.toStdString());
    setField(device.macAddress, identity.mac.toStdString());
    setField(device.modelName, identity.model.toStdString());
}

std::set<int> lostPictures(const std::set<std::pair<AlarmKind, int>>& runningAlarms)
{
    std::set<int> channels;
    for (const auto& [kind, channel] : runningAlarms) {
        if (kind == AlarmKind::VideoLoss)
            channels.insert(channel);
    }
    return channels;
}

} // namespace

Connections::Connections(Store& store, DeviceNetwork& network, Dispatcher& messages, TaskQueue& events,
                         Observer observer)
    : m_store(store)
    , m_network(network)
    , m_messages(messages)
    , m_events(events)
    , m_observer(std::move(observer))
{
}

Connections::~Connections()
{
    close();
}

void Connections::connectAll()
{
    m_events.post([this] {
        for (const Halden_DeviceInfo& device : m_store.devices.inGroup(kAllGroups)) {
            // A device whose retries have stopped still has its link, so it is passed over here;
            // follow is what starts it again.
            if (!m_links.count(device.deviceId))
                attempt(device.deviceId);
        }
    });
}

void Connections::follow(long deviceId)
{
    m_events.post([this, deviceId] { reconcile(deviceId); });
}

void Connections::close()
{
    // The links have no lock. Reading them on the caller's thread works only because no event can
    // run any more.
    for (const auto& [deviceId, link] : m_links) {
        if (link.session)
            link.session->close();
    }
    m_logins.finish();
    m_workers.finish();
}

void Connections::endCarriedLoss(long deviceId, int channel)
{
    m_events.post([this, deviceId, channel] {
        const auto found = m_links.find(deviceId);
        if (found == m_links.end() || found->second.isLoggedIn)
            return;
        Link& link = found->second;
        // Nothing erased means that no start is outstanding for this channel, so no end may be
        // sent.
        if (link.runningAlarms.erase({AlarmKind::VideoLoss, channel}) == 0)
            return;
        postAlarm(deviceId, {AlarmKind::VideoLoss, channel, false, std::time(nullptr)});
        if (link.session) // its login, under way, was told of the loss
            link.session->device().carryVideoLoss(lostPictures(link.runningAlarms));
    });
}

Result<std::shared_ptr<Session>> Connections::session(long deviceId) const
{
    // The store is asked first, so a device just removed gives NoSuchDevice even while its session
    // is still being ended.
    if (!m_store.devices.find(deviceId))
        return Error::NoSuchDevice;
    const std::lock_guard lock(m_mutex);
    const auto found = m_loggedIn.find(deviceId);
    if (found == m_loggedIn.end())
        return Error::Offline;
    // The caller shares ownership: the session may be closed in the meantime, but it is not
    // destroyed under the caller.
    return found->second;
}

Status Connections::post(long deviceId, Session::Work work, Session::Lane lane) const
{
    const auto found = session(deviceId);
    if (!found)
        return found.status();
    // The session refuses work when its lane is full or the worker queue takes no more, and both
    // are reported as Timeout.
    return (*found)->post(std::move(work), lane) ? Status() : Error::Timeout;
}

// Must not be called from work in the Requests lane of the same device: that lane runs one item at
// a time, so the call would wait for itself.
int Connections::call(long deviceId, const std::function<int(Session&)>& work) const
{
    // A packaged task can only be moved; sharing it lets the queued lambda be copied.
    const auto task = std::make_shared<std::packaged_task<int(Session&)>>(work);
    std::future<int> result = task->get_future();
    const Status queued = post(deviceId, [task](Session& session) { (*task)(session); });
    return queued ? result.get() : queued.code();
}

void Connections::reconcile(long deviceId)
{
    const auto device = m_store.devices.find(deviceId);
    if (const auto found = m_links.find(deviceId); found != m_links.end()) {
        Link& link = found->second;
        // A link that is still logging in or waiting to retry is replaced even if its address is
        // unchanged, so an edit leads to an attempt at once.
        if (device && link.isLoggedIn && isSame(link.address, addressOf(*device)))
            return;
        endSession(deviceId, link, Ending::ForGood);
        // Erasing the link also forgets its failure count and last reported error. If the device
        // was removed, attempt then finds nothing in the store and stops.
        m_links.erase(found);
    }
    attempt(deviceId);
}

void Connections::attempt(long deviceId)
{
    const auto device = m_store.devices.find(deviceId);
    if (!device)
        return;
    // On a retry this is the existing link, whose failure count, reported error and carried alarms
    // live on from the attempt before.
    Link& link = m_links[deviceId];
    const long handle = link.handle = ++m_lastHandle;
    link.address = addressOf(*device);

    Session::Reports reports;
    reports.lost = [this, deviceId, handle] {
        postFor(deviceId, handle, [this, deviceId](Link& link) {
            if (!link.isLoggedIn)
                return; // the login's own step will find the session over
            endSession(deviceId, link);
            retryLater(deviceId, link);
        });
    };
    reports.alarm = [this, deviceId, handle](const Alarm& alarm) {
        postFor(deviceId, handle, [this, deviceId, alarm](Link& link) { onAlarm(deviceId, link, alarm); });
    };
    link.session = std::make_shared<Session>(deviceId, handle, m_workers, std::move(reports));
    // NotSupported has no retry delay, so the device then rests until follow is called for it.
    if (!link.session->prepare(m_network, link.address))
        return onFailed(deviceId, link, Error::NotSupported);
    link.carriesVideoLoss = link.session->device().carriesVideoLoss();
    // The device must know of the losses still running before its login is queued, as that may
    // start on another thread at once.
    link.session->device().carryVideoLoss(lostPictures(link.runningAlarms));

    m_logins.post([this, deviceId, session = link.session] {
        // The capture runs login here, on the login thread, where it may block; only the step with
        // its outcome goes to the events' thread.
        postFor(deviceId, session->handle(), [this, deviceId, status = session->login()](Link& link) {
            // The connection can drop between a successful login and this step. The session is
            // then over, and the attempt counts as failed with Offline.
            if (status && !link.session->isOver())
                onLoggedIn(deviceId, link);
            else
                onFailed(deviceId, link, status ? Error::Offline : status.error());
        });
    });
}

void Connections::onLoggedIn(long deviceId, Link& link)
{
    link.isLoggedIn = true;
    link.failureCount = 0;
    link.reportedError.reset();
    {
        // The session is published before the message and the observer call, so whoever reacts to
        // them can already use it.
        const std::lock_guard lock(m_mutex);
        m_loggedIn[deviceId] = link.session;
    }
    m_store.devices.update(deviceId, [&](Halden_DeviceInfo& device) {
        takeIdentity(device, link.session->identity());
        device.loginHandle = link.handle;
    });
    m_messages.post(DEV_LOGIN_RESULT, {deviceId, 0, ClientResult::Success});
    m_observer.loggedIn(deviceId);
}

void Connections::onFailed(long deviceId, Link& link, Error error)
{
    endSession(deviceId, link);
    const Error reported = reportedLoginFailure(error);
    // Only a change of error is reported: Offline, ConnectFailed and then Timeout give two
    // messages, since ConnectFailed is reported as Offline. A login clears the memory.
    if (std::exchange(link.reportedError, reported) != reported)
        m_messages.post(DEV_LOGIN_RESULT, {deviceId, 0, static_cast<int>(reported)});
    retryLater(deviceId, link, error);
}

void Connections::endSession(long deviceId, Link& link, Ending ending)
{
    // With the link's session taken away, onAlarm accepts no more starts, while ends are still
    // matched against the running alarms.
    std::shared_ptr<Session> session = std::move(link.session);
    if (!session)
        return endAlarms(deviceId, link, ending); // those that it carries between two attempts
    session->close();
    const bool wasLoggedIn = std::exchange(link.isLoggedIn, false);
    if (wasLoggedIn) {
        {
            const std::lock_guard lock(m_mutex);
            m_loggedIn.erase(deviceId);
        }
        m_store.devices.update(deviceId, [](Halden_DeviceInfo& device) { device.loginHandle = 0; });
        // The observer gets a session that is closed but still alive, and that other threads can
        // no longer look up.
        m_observer.lost(*session);
    }
    endAlarms(deviceId, link, ending);
    // An attempt that never logged in has no disconnection to report, and neither has a device
    // that is gone from the store.
    if (wasLoggedIn && m_store.devices.find(deviceId))
        m_messages.post(DEV_DISCONNECTED, {deviceId});
    // Destroying a device waits for its threads.
    m_workers.post([session = std::move(session)] {});
}

void Connections::endAlarms(long deviceId, Link& link, Ending ending)
{
    const bool keepsVideoLoss = link.carriesVideoLoss && ending == Ending::ForNow;
    // The set is emptied before the loop, so losses that are kept go into the new set without
    // disturbing the iteration. A carried loss on channel 2 stays running, while another kind of
    // alarm on that channel gets its end.
    for (const auto& [kind, channel] : std::exchange(link.runningAlarms, {})) {
        if (kind == AlarmKind::VideoLoss && keepsVideoLoss)
            link.runningAlarms.insert({kind, channel});
        else
            postAlarm(deviceId, {kind, channel, false, std::time(nullptr)});
    }
}

void Connections::retryLater(long deviceId, Link& link, std::optional<Error> error)
{
    // The count is that of earlier failures: an unreachable device waits 500, 1000 and then 2000
    // ms each time, while one that answers and fails goes on through 4000 and 8000 to 15000 ms.
    // The original error is needed here, not the reported one.
    const std::optional<std::chrono::milliseconds> delay = m_schedule.delay(link.failureCount, error);
    if (!delay)
        return;
    ++link.failureCount;
    postFor(
        deviceId, link.handle, [this, deviceId](Link&) { attempt(deviceId); }, *delay);
}

void Connections::postFor(long deviceId, long handle, std::function<void(Link&)> step, std::chrono::milliseconds delay)
{
    m_events.postAfter(delay, [this, deviceId, handle, step = std::move(step)] {
        // The link is looked up when the step runs, not when it is posted. If a retry waits under
        // handle 7 and follow starts handle 8, the retry finds 8 and does nothing.
        if (const auto found = m_links.find(deviceId); found != m_links.end() && found->second.handle == handle)
            step(found->second);
    });
}

// Starts and ends come in pairs, whatever the device sends.
void Connections::onAlarm(long deviceId, Link& link, const Alarm& alarm)
{
    const std::pair source(alarm.kind, alarm.channel);
    // The insertion comes last, so a start held back by congestion or arming is not recorded and
    // its end stays silent too. Ends skip those checks: a start that was sent gets its end even if
    // the channel has been disarmed since.
    const bool isNews =
        alarm.active ? link.session && !m_messages.isCongested()
                           && m_store.arming.isArmed(deviceId, alarm.channel, static_cast<::AlarmKind>(alarm.kind))
                           && link.runningAlarms.insert(source).second
                     : link.runningAlarms.erase(source) > 0;
    if (isNews)
        postAlarm(deviceId, alarm);
}

void Connections::postAlarm(long deviceId, const Alarm& alarm)
{
    // The number is 1 for an end and 0 for a start, the reverse of alarm.active.
    m_messages.post(static_cast<::AlarmKind>(alarm.kind),
                    {deviceId, alarm.channel, static_cast<int>(alarm.time), MessageData::number(!alarm.active)});
}

} // namespace halden
