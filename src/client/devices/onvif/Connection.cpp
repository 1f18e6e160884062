/*
 * Keeps the alarm state of one login and passes changes to the listener until the login is lost or
 * closed. Reports from the camera's events and from streams meet in change(), while m_lostPictures
 * marks the video losses that streams may end. The listener is called with m_mutex held, so it
 * must not call back into methods that take the lock, and once close() has returned it is not
 * called again.
 */
#include "Connection.h"

namespace halden::onvif {

Connection::Connection(std::unique_ptr<SoapClient> soap, Description description, DeviceListener& listener,
                       const Timeouts& timeouts, const std::set<int>& lostPictures)
    : m_soap(std::move(soap))
    , m_description(std::move(description))
    , m_timeouts(timeouts)
    , m_listener(&listener)
    , m_lostPictures(lostPictures)
{
    // Entered as active without telling the listener, so that a stream that ends the loss later
    // finds it in m_alarms and the end is reported.
    for (const int channel : lostPictures)
        m_alarms.insert({AlarmKind::VideoLoss, channel});
}

Patience Connection::patience() const
{
    return {[this] { return m_over.raised(); }, m_timeouts.request};
}

Result<Node> Connection::call(const Request& request) const
{
    Result<Node> reply = m_soap->call(request, patience());
    return !reply && reply.error() == Error::WrongPassword ? Error::NoRight : std::move(reply);
}

void Connection::lose()
{
    const std::lock_guard lock(m_mutex);
    if (!m_listener)
        return;
    // The pointer is cleared along with the call, so a second lose() returns above and the loss is
    // told once.
    std::exchange(m_listener, nullptr)->onConnectionLost();
    m_over.raise();
}

void Connection::close()
{
    const std::lock_guard lock(m_mutex);
    m_listener = nullptr;
    m_over.raise();
}

bool Connection::isOpen() const
{
    const std::lock_guard lock(m_mutex);
    return m_listener != nullptr;
}

void Connection::report(AlarmKind kind, int channel, bool active)
{
    const std::lock_guard lock(m_mutex);
    if (kind == AlarmKind::VideoLoss) {
        // The camera's signal may be back while its pictures are not: that loss ends with them, not with its word.
        if (!active && m_lostPictures.count(channel) != 0)
            return;
        m_lostPictures.erase(channel); // the camera goes on to tell when it ends, and no stream may end it before
    }
    change(kind, channel, active);
}

void Connection::reportLostPictures(int channel, bool lost)
{
    const std::lock_guard lock(m_mutex);
    if (!lost) {
        if (m_lostPictures.erase(channel) != 0)
            change(AlarmKind::VideoLoss, channel, false);
    } else if (m_alarms.count({AlarmKind::VideoLoss, channel}) == 0) { // else it stays whose it is
        m_lostPictures.insert(channel);
        change(AlarmKind::VideoLoss, channel, true);
    }
}

bool Connection::hasLostPictures(int channel) const
{
    const std::lock_guard lock(m_mutex);
    return m_lostPictures.count(channel) != 0;
}

void Connection::change(AlarmKind kind, int channel, bool active)
{
    const bool changed = active ? m_alarms.insert({kind, channel}).second : m_alarms.erase({kind, channel}) != 0;
    if (changed && m_listener)
        m_listener->onAlarm({kind, channel, active, std::time(nullptr)});
}

bool Connection::isNewRefusal(int channel, StreamKind kind, const QString& refusal)
{
    const std::lock_guard lock(m_mutex);
    // A first refusal meets the empty string that the map creates, so the texts A, A, B in turn
    // give true, false, true.
    QString& warned = m_refusals[{channel, kind}];
    return std::exchange(warned, refusal) != refusal;
}

void Connection::forgetRefusal(int channel, StreamKind kind)
{
    const std::lock_guard lock(m_mutex);
    m_refusals.erase({channel, kind});
}

bool Connection::isStreaming() const
{
    // Now minus the initial time_point::min() would overflow, so the two seconds are taken from
    // now instead.
    return m_lastFrame.load() > StopSignal::Clock::now() - std::chrono::seconds(2);
}

} // namespace halden::onvif
