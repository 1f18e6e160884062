#pragma once

#include "store/RecordTable.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

namespace halden {

// The recording plans of the live windows, as the recorder follows them. A change holds at once, also while the data
// folder cannot be written: the store takes it then once it can, tried again every 10 seconds without waiting for
// another program's lock, as the recordings index tries the rows that it holds back. For any thread.
class WindowPlans {
public:
    explicit WindowPlans(RecordTable<CronvidUnit>& table);
    // Tries a last time to store what waits, and names what it still cannot.
    ~WindowPlans();

    std::optional<CronvidUnit> find(int window) const;
    std::map<int, CronvidUnit> enabled() const;
    // None removes the window's plan. False, and nothing changes, where the store refuses the change by itself.
    bool set(int window, const std::optional<CronvidUnit>& plan);

    // Tries again to store what waits, when it is time to. True while some still wait.
    bool storeWaiting();

private:
    using Clock = std::chrono::steady_clock;
    using Change = std::optional<CronvidUnit>;

    // Of the store lock.
    void storeWaitingNow();

    RecordTable<CronvidUnit>& m_table;

    // Taken before the other, and held while the store writes, so that the store takes a window's changes in order.
    std::mutex m_storeMutex;
    std::map<int, Change> m_waiting; // the newest change of each window that the store has not taken
    Clock::time_point m_nextTry;

    mutable std::mutex m_mutex;
    std::map<int, CronvidUnit> m_plans;
};

} // namespace halden
