// Threads that are joined by their owner, and the ways in which they meet.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace vidro {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// Its owner tells the thread to end, and then waits for it. A thread that waits for itself is left to finish instead.
class COSThread {
public:
    COSThread() = default;
    COSThread(const COSThread&) = delete;
    COSThread& operator=(const COSThread&) = delete;
    ~COSThread() { wait(); }

    // Waits for the earlier thread. The name is shown by debuggers, and has at most 15 characters.
    bool start(const char* name, std::function<void()> work);
    void wait();
    bool isStarted() const { return m_thread.joinable(); }
    bool isCurrent() const { return m_thread.get_id() == std::this_thread::get_id(); }

private:
    std::thread m_thread;
};

// Wakes one thread. A signal that nobody waits for is kept until the next wait.
class COSEvent {
public:
    void set();
    void wait();
    void wait(Milliseconds limit);

private:
    std::condition_variable m_changed;
    std::mutex m_mutex;
    bool m_set = false;
};

// A recursive mutex that serves threads in the order they asked. With a plain one, a thread that unlocks and at once
// locks again can keep another waiting for as long as it has work.
class FairMutex {
public:
    void lock();
    void unlock();
    bool isHeldHere();

private:
    std::condition_variable m_turnChanged;
    std::mutex m_mutex;
    std::uint64_t m_nextTicket = 0;
    std::uint64_t m_turn = 0;
    std::thread::id m_owner;
    int m_depth = 0;
};

// Makes calls on a short-lived thread, so that the callee may stop and join the thread that asked for them.
class Notifier {
public:
    Notifier(const char* name, std::function<void()> call);

    void post();
    // Returns once no call is outstanding, or at once from within a call.
    void wait();

private:
    void run();

    const char* m_name;
    std::function<void()> m_call;
    std::condition_variable m_idle;
    std::mutex m_mutex;
    int m_outstanding = 0;
    COSThread m_thread;
};

// A value that any thread may read or replace as a whole.
template <typename T>
class Guarded {
public:
    T get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    // Returns the earlier value, which is thus destroyed outside the lock.
    T set(T value)
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_value, std::move(value));
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

// An object that stays alive for the calls that are using it while another call takes it away.
template <typename T>
using SharedSlot = Guarded<std::shared_ptr<T>>;

} // namespace vidro
