#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace halden {

// Runs tasks in the order they fall due, on threads of its own that start when they are needed and sleep between
// tasks. With the default limit of one thread the tasks run one after another.
class TaskQueue {
public:
    using Task = std::function<void()>;

    // The name shows in debuggers and process lists; 15 characters at most.
    explicit TaskQueue(const char* threadName, std::size_t threadLimit = 1);
    ~TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // False once the queue has been told to finish.
    bool post(Task task) { return postAfter({}, std::move(task)); }
    bool postAfter(std::chrono::milliseconds delay, Task task);

    // Waits for the function's turn and its result. On the queue's own threads, and after the queue has finished, the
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

    // Runs what is due, drops what is delayed, and joins the threads. Not to be called by a task.
    void finish();

    bool isCurrentThread() const;
    std::size_t waitingCount() const;

    // Runs a task the way the queue does: nothing is thrown, and what the task holds is let go at once.
    static void runAndRelease(Task& task);

private:
    using Clock = std::chrono::steady_clock;

    void run();

    const char* const m_threadName;
    const std::size_t m_threadLimit;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, Task> m_tasks;
    std::vector<std::thread> m_threads;
    std::size_t m_busyCount = 0;
    bool m_finishing = false;
};

} // namespace halden
