/*
 * Runs one body on a thread of its own and lets other threads cut its sleep short. wake() and
 * stop() set flags under the mutex and then notify; sleepFor() tests those flags, so a wake-up
 * sent while the body works is kept for its next sleep. A stop request stays set until the next
 * start().
 */
#include "StoppableWorker.h"

#include <QThread>

#include <pthread.h>
#include <string>

namespace {
// Linux allows 16 bytes including the final zero, and pthread_setname_np() refuses a longer name
// instead of cutting it.
constexpr std::size_t kMaxThreadNameLength = 15;
}

StoppableWorker::~StoppableWorker()
{
    stop();
}

void StoppableWorker::start(const char* name, std::function<void()> body)
{
    stop();
    {
        const std::lock_guard lock(m_mutex);
        m_running = true;
        m_stopRequested = false;
        m_woken = false;
    }
    m_thread = std::thread([this, name = std::string(name).substr(0, kMaxThreadNameLength), body = std::move(body)] {
        pthread_setname_np(pthread_self(), name.c_str());
        {
            const std::lock_guard lock(m_mutex);
            m_qtThread = QThread::currentThread();
            if (m_stopRequested) // stop() came first
                m_qtThread->requestInterruption();
        }
        body();
        // Under the lock, stop() sees either a thread object that is still alive or null.
        const std::lock_guard lock(m_mutex);
        m_running = false;
        m_qtThread = nullptr; // Qt drops it when the thread ends
    });
}

void StoppableWorker::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopRequested = true;
        if (m_qtThread)
            m_qtThread->requestInterruption();
    }
    m_changed.notify_all();
    // Joined without the lock, which the thread needs in order to finish. The body must not call
    // stop(), as a thread cannot join itself.
    if (m_thread.joinable())
        m_thread.join();
}

bool StoppableWorker::isRunning() const
{
    const std::lock_guard lock(m_mutex);
    return m_running;
}

void StoppableWorker::wake()
{
    {
        const std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_changed.notify_all();
}

bool StoppableWorker::sleepFor(std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, duration, [this] { return m_stopRequested || m_woken; });
    m_woken = false;
    return !m_stopRequested;
}

bool StoppableWorker::stopRequested() const
{
    const std::lock_guard lock(m_mutex);
    return m_stopRequested;
}
