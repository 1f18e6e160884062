/*
 * Owns one device connection for a single login attempt and runs work on it in lanes. Within a
 * lane, work runs one item at a time in the order posted, while different lanes may run side by
 * side on the shared workers. The device is made by prepare, which must succeed before login.
 */
#include "connection/Session.h"

namespace halden {

namespace {

constexpr std::size_t kMaxWaitingWork = 1024;

} // namespace

Session::Session(long deviceId, long handle, TaskQueue& workers, Reports reports)
    : m_deviceId(deviceId)
    , m_handle(handle)
    , m_workers(workers)
    , m_reports(std::move(reports))
{
}

Session::~Session() = default;

bool Session::prepare(DeviceNetwork& network, const DeviceAddress& address)
{
    m_device = network.connect(address, *this);
    return m_device != nullptr;
}

Status Session::login()
{
    const Result<DeviceIdentity> identity = m_device->login();
    if (identity)
        m_identity = *identity;
    return identity.status();
}

void Session::close()
{
    // Set before the device is closed, so whoever sees the effects of closing already finds the
    // session over.
    m_over = true;
    if (m_device)
        m_device->close();
}

void Session::onConnectionLost()
{
    m_over = true;
    m_reports.lost();
}

void Session::onAlarm(const Alarm& alarm)
{
    m_reports.alarm(alarm);
}

bool Session::post(Work work, Lane lane)
{
    const std::lock_guard lock(m_mutex);
    std::deque<Work>& waiting = m_lanes[static_cast<int>(lane)];
    if (waiting.size() >= kMaxWaitingWork)
        return false;
    // Only an empty lane needs a runner. The runner waits for the mutex held here, so it finds the
    // work pushed below, and it keeps the session alive through self.
    if (waiting.empty() && !m_workers.post([self = shared_from_this(), &waiting] { self->runLane(waiting); }))
        return false;
    waiting.push_back(std::move(work));
    return true;
}

void Session::runLane(std::deque<Work>& waiting)
{
    std::unique_lock lock(m_mutex);
    // The item stays at the front while it runs, so post sees a lane in use and starts no second
    // runner. The lock is released meanwhile, so the work itself may post.
    for (; !waiting.empty(); waiting.pop_front()) {
        TaskQueue::Task task = [this, work = std::move(waiting.front())] { work(*this); };
        lock.unlock();
        TaskQueue::runAndRelease(task);
        lock.lock();
    }
}

} // namespace halden
