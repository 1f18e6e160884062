#pragma once

#include <QObject>

#include <functional>
#include <mutex>
#include <vector>

namespace halden {

// Hands tasks from any thread to the event loop of the thread that this object lives in. However many tasks wait, the
// loop is woken once. Those that still wait when the queue is destroyed never run.
class LoopQueue : public QObject {
public:
    using Task = std::function<void()>;

    void post(Task task);

protected:
    void customEvent(QEvent* event) override;

private:
    std::mutex m_mutex;
    std::vector<Task> m_tasks;
};

} // namespace halden
