/*
 * Collects tasks under a lock and runs them in batches from a posted Qt event.
 */
#include "base/LoopQueue.h"

#include <QCoreApplication>

namespace halden {

void LoopQueue::post(Task task)
{
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        // An earlier task has already posted the event that will fetch this one.
        if (m_tasks.size() > 1)
            return;
    }
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void LoopQueue::customEvent(QEvent*)
{
    // Swapped out so that tasks run without the lock and may post again.
    std::vector<Task> tasks;
    {
        const std::lock_guard lock(m_mutex);
        tasks.swap(m_tasks);
    }
    for (const Task& task : tasks)
        task();
}

} // namespace halden
