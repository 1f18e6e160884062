/*
 * Each primitive here keeps its state under a mutex and waits on a condition, except COSThread,
 * which its owner alone handles. FairMutex hands out numbered tickets. Notifier counts posted
 * calls, and one thread works them off until the count is 0.
 */
#include "base/Threading.h"

#include <pthread.h>
#include <system_error>

namespace vidro {

bool COSThread::start(const char* name, std::function<void()> work)
{
    // Assigning to a std::thread that is still joinable would end the program.
    wait();
    try {
        m_thread = std::thread([name, work = std::move(work)] {
            pthread_setname_np(pthread_self(), name);
            work();
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void COSThread::wait()
{
    if (isCurrent())
        m_thread.detach();
    else if (isStarted())
        m_thread.join();
}

void COSEvent::set()
{
    {
        const std::lock_guard lock(m_mutex);
        m_set = true;
    }
    m_changed.notify_one();
}

void COSEvent::wait()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_set; });
    m_set = false;
}

void COSEvent::wait(Milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, limit, [this] { return m_set; });
    m_set = false;
}

void FairMutex::lock()
{
    std::unique_lock lock(m_mutex);
    if (m_owner != std::this_thread::get_id()) {
        // If waiters hold tickets 5 and 6, unlock() moves m_turn to 5 and wakes both; only 5 goes
        // on. Waking just one could pick 6 and stall.
        m_turnChanged.wait(lock, [this, ticket = m_nextTicket++] { return m_turn == ticket; });
        m_owner = std::this_thread::get_id();
    }
    ++m_depth;
}

void FairMutex::unlock()
{
    const std::lock_guard lock(m_mutex);
    if (--m_depth > 0)
        return;
    m_owner = {};
    ++m_turn;
    m_turnChanged.notify_all();
}

bool FairMutex::isHeldHere()
{
    const std::lock_guard lock(m_mutex);
    return m_owner == std::this_thread::get_id();
}

Notifier::Notifier(const char* name, std::function<void()> call)
    : m_name(name)
    , m_call(std::move(call))
{
}

void Notifier::post()
{
    const std::lock_guard lock(m_mutex);
    // A count above 0 means run() will still see this call, even one posted from within a call.
    if (m_outstanding > 0 || m_thread.start(m_name, [this] { run(); }))
        ++m_outstanding;
}

void Notifier::wait()
{
    std::unique_lock lock(m_mutex);
    if (m_thread.isCurrent())
        return;
    m_idle.wait(lock, [this] { return m_outstanding == 0; });
    m_thread.wait();
}

void Notifier::run()
{
    std::unique_lock lock(m_mutex);
    // The count drops only after the call, so wait() cannot return while one is running.
    for (; m_outstanding > 0; --m_outstanding) {
        lock.unlock();
        m_call();
        lock.lock();
    }
    m_idle.notify_all();
}

} // namespace vidro
