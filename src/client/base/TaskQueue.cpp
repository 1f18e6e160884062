/*
 * Runs timed tasks on up to a set number of threads, which share one map sorted by due time. Each
 * post decides whether another thread is needed, and each thread loops, taking the earliest due
 * task and running it without the lock. Finishing leaves the due tasks to the threads and then
 * joins them.
 */
#include "base/TaskQueue.h"

#include <QDebug>

#include <pthread.h>

namespace halden {

namespace {

thread_local const TaskQueue* currentQueue = nullptr;

} // namespace

TaskQueue::TaskQueue(const char* threadName, std::size_t threadLimit)
    : m_threadName(threadName)
    , m_threadLimit(threadLimit)
{
}

TaskQueue::~TaskQueue()
{
    finish();
}

bool TaskQueue::postAfter(std::chrono::milliseconds delay, Task task)
{
    const std::lock_guard lock(m_mutex);
    if (m_finishing)
        return false;
    // A thread is added only when the running and waiting tasks already occupy the existing ones.
    // With one thread busy and nothing waiting, 1 <= 1 adds a second; with two threads and one
    // busy, 2 <= 1 fails and the idle one serves.
    if (m_threads.size() < m_threadLimit && m_threads.size() <= m_busyCount + m_tasks.size())
        m_threads.emplace_back(&TaskQueue::run, this);
    const auto added = m_tasks.emplace(Clock::now() + delay, std::move(task));
    // With several threads a later task also needs a wake-up, since the thread that takes the
    // earlier one may stay busy past its time.
    if (added == m_tasks.begin() || m_threadLimit > 1)
        m_changed.notify_one();
    return true;
}

void TaskQueue::finish()
{
    decltype(m_tasks) delayed;
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(m_mutex);
        m_finishing = true;
        for (auto task = m_tasks.upper_bound(Clock::now()); task != m_tasks.end();)
            delayed.insert(m_tasks.extract(task++));
        // Joined from a local list without the lock, which the threads need to end; a second
        // finish finds none left.
        threads.swap(m_threads);
        m_changed.notify_all();
    }
    for (std::thread& thread : threads)
        thread.join();
}

bool TaskQueue::isCurrentThread() const
{
    return currentQueue == this;
}

std::size_t TaskQueue::waitingCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

void TaskQueue::runAndRelease(Task& task)
{
    try {
        task();
    } catch (const std::exception& error) {
        qCritical() << "a task of the client library failed:" << error.what();
    }
    // Frees what the task captured before run takes the lock again.
    task = nullptr;
}

void TaskQueue::run()
{
    currentQueue = this;
    pthread_setname_np(pthread_self(), m_threadName);

    std::unique_lock lock(m_mutex);
    while (!m_tasks.empty() || !m_finishing) {
        if (m_tasks.empty()) {
            m_changed.wait(lock);
        } else if (const auto due = m_tasks.begin()->first; due > Clock::now()) {
            m_changed.wait_until(lock, due);
        } else {
            auto next = m_tasks.extract(m_tasks.begin());
            ++m_busyCount;
            lock.unlock();
            runAndRelease(next.mapped());
            lock.lock();
            --m_busyCount;
        }
    }
}

} // namespace halden
