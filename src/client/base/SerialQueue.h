#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace halden {

// Runs tasks one after another on a thread of its own, which starts with the first task and sleeps between them.
class SerialQueue {
public:
    using Task = std::function<void()>;

    // The name shows in debuggers and process lists; 15 characters at most.
    explicit SerialQueue(const char* threadName);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    // False once the queue has been told to finish.
    bool post(Task task) { return postAfter({}, std::move(task)); }
    bool postAfter(std::chrono::milliseconds delay, Task task);

    // Waits for the function's turn and its result. On the queue's own thread, and after the queue has finished, the
    // function runs at once.
    template <typename Function>
    auto call(Function&& function)
    {
        const auto task = std::make_shared<std::packaged_task<decltype(function())()>>(std::ref(function));
        auto result = task->get_future();
        if (isCurrentThread() || !post([task] { (*task)(); }))
            (*task)();
        return result.get();
    }

    // Runs what is due, drops what is delayed, and joins the thread. Not to be called by a task.
    void finish();

    bool isCurrentThread() const;
    std::size_t waitingCount() const;

private:
    using Clock = std::chrono::steady_clock;

    void run();

    const char* const m_threadName;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, Task> m_tasks;
    bool m_finishing = false;
};

} // namespace halden
