#include "Connection.h"

namespace halden::onvif {

Connection::Connection(std::unique_ptr<SoapClient> soap, Description description, DeviceListener& listener,
                       const Timeouts& timeouts, const std::set<int>& lostPictures)
    : m_soap(std::move(soap))
    , m_description(std::move(description))
    , m_timeouts(timeouts)
    , m_listener(&listener)
{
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
    const bool changed = active ? m_alarms.insert({kind, channel}).second : m_alarms.erase({kind, channel}) != 0;
    if (changed && m_listener)
        m_listener->onAlarm({kind, channel, active, std::time(nullptr)});
}

bool Connection::isActive(AlarmKind kind, int channel) const
{
    const std::lock_guard lock(m_mutex);
    return m_alarms.count({kind, channel}) != 0;
}

bool Connection::isStreaming() const
{
    return m_lastFrame.load() > StopSignal::Clock::now() - std::chrono::seconds(2);
}

} // namespace halden::onvif
