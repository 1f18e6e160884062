/*
 * Keeps tasks in a map sorted by due time, from which one thread takes the earliest. Posting,
 * finishing and the thread's loop share the map and the finishing flag under one mutex, while the
 * tasks themselves run outside it. Tasks with equal times keep their posting order.
 */
#include "base/SerialQueue.h"

#include <QDebug>

#include <pthread.h>

namespace halden {

namespace {

thread_local const SerialQueue* currentQueue = nullptr;

void runGuarded(SerialQueue::Task task)
{
    try {
        task();
    } catch (const std::exception& error) {
        qCritical() << "a task of the client library failed:" << error.what();
    }
}

} // namespace

SerialQueue::SerialQueue(const char* threadName)
    : m_threadName(threadName)
{
}

SerialQueue::~SerialQueue()
{
    finish();
}

bool SerialQueue::postAfter(std::chrono::milliseconds delay, Task task)
{
    const std::lock_guard lock(m_mutex);
    if (m_finishing)
        return false;
    // Started under the lock, so two first posts cannot both create the thread.
    if (!m_thread.joinable())
        m_thread = std::thread(&SerialQueue::run, this);
    const auto added = m_tasks.emplace(Clock::now() + delay, std::move(task));
    // Only a new earliest task shortens the sleep; for a later one the thread wakes in time
    // anyway.
    if (added == m_tasks.begin())
        m_changed.notify_one();
    return true;
}

void SerialQueue::finish()
{
    // Declared outside the locked block, so the dropped tasks are destroyed without the lock and
    // their destructors may use the queue.
    decltype(m_tasks) delayed;
    {
        const std::lock_guard lock(m_mutex);
        m_finishing = true;
        // Tasks due by now stay and still run. The iterator moves on before extract takes its node
        // out.
        for (auto task = m_tasks.upper_bound(Clock::now()); task != m_tasks.end();)
            delayed.insert(m_tasks.extract(task++));
        m_changed.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool SerialQueue::isCurrentThread() const
{
    return currentQueue == this;
}

std::size_t SerialQueue::waitingCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

void SerialQueue::run()
{
    currentQueue = this;
    pthread_setname_np(pthread_self(), m_threadName);

    std::unique_lock lock(m_mutex);
    // Finishing alone does not end the loop; the remaining tasks run first.
    while (!m_tasks.empty() || !m_finishing) {
        if (m_tasks.empty()) {
            m_changed.wait(lock);
        } else if (const auto due = m_tasks.begin()->first; due > Clock::now()) {
            m_changed.wait_until(lock, due);
        } else {
            auto next = m_tasks.extract(m_tasks.begin());
            lock.unlock();
            runGuarded(std::move(next.mapped()));
            lock.lock();
        }
    }
}

} // namespace halden
