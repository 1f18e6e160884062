// Lets one thread cut short the waits of others, for good.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace halden {

class StopSignal {
public:
    using Clock = std::chrono::steady_clock;

    void raise()
    {
        const std::lock_guard lock(m_mutex);
        m_raised = true;
        m_changed.notify_all();
    }

    bool raised() const
    {
        const std::lock_guard lock(m_mutex);
        return m_raised;
    }

    // Both are false when the signal has been raised.
    bool sleepUntil(Clock::time_point time) const
    {
        std::unique_lock lock(m_mutex);
        return !m_changed.wait_until(lock, time, [this] { return m_raised; });
    }
    bool sleepFor(Clock::duration duration) const { return sleepUntil(Clock::now() + duration); }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_raised = false;
};

} // namespace halden
