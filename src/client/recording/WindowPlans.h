#pragma once

#include "records/client/RecordingRecords.h"
#include "store/RecordTable.h"
#include "store/WaitingWrites.h"

#include <map>
#include <mutex>
#include <optional>

namespace halden {

// The recording plans of the live windows, as the recorder follows them. A change holds at once, also while the data
// folder cannot be written: it is stored once it can, as the recordings index enters the rows that it holds back. For
// any thread.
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
    // Locked before the other, and held while the store writes, so that a window's changes are stored in their order.
    std::mutex m_storeMutex;
    WaitingWrites<int, std::optional<CronvidUnit>> m_waiting;

    mutable std::mutex m_mutex;
    std::map<int, CronvidUnit> m_plans;
};

} // namespace halden
