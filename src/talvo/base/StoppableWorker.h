#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QThread;

// A thread that sleeps between rounds of work and can be woken or stopped at once. Declare it as the last member of
// its owner, so that it is joined before anything that its body uses is destroyed.
//
//     m_worker.start("log writer", [this] {
//         while (m_worker.sleepFor(200ms))
//             writeQueued();
//     });
class StoppableWorker {
public:
    StoppableWorker() = default;
    ~StoppableWorker();
    StoppableWorker(const StoppableWorker&) = delete;
    StoppableWorker& operator=(const StoppableWorker&) = delete;

    // For the owner's thread. Starting stops an earlier run first; the name shows in debuggers and process lists.
    void start(const char* name, std::function<void()> body);
    // Also asks the thread to end in Qt's way (QThread::requestInterruption), for calls in the body that watch that.
    void stop();
    bool isRunning() const;

    // For any thread: ends the current sleep, or the next one when the body is at work.
    void wake();

    // For the body. False once the worker is to stop.
    bool sleepFor(std::chrono::milliseconds duration);
    bool stopRequested() const;

private:
    std::thread m_thread;
    QThread* m_qtThread = nullptr; // while the body runs

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_woken = false;
};
