#include "recording/WindowPlans.h"

#include <QDebug>
#include <QStringList>

namespace halden {

// Each window's plan is a row of its own, so that a change need not wait behind those of other windows. It waits for
// no lock either: the operator's click is answered at once.
WindowPlans::WindowPlans(RecordTable<CronvidUnit>& table)
    : m_waiting("recording plans", [&table](int window, const std::optional<CronvidUnit>& plan) {
        return table.write(window, plan, Database::Lock::DoNotWaitFor);
    })
{
    for (const CronvidUnit& plan : table.all())
        m_plans[static_cast<int>(plan.window)] = plan;
}

WindowPlans::~WindowPlans()
{
    const std::lock_guard storing(m_storeMutex);
    m_waiting.retryNow();
    if (m_waiting.waiting().empty())
        return;
    QStringList windows;
    for (const auto& [window, change] : m_waiting.waiting())
        windows << QString::number(window);
    qWarning().noquote() << "the recording plans of the windows" << windows.join(", ")
                         << "could not be stored - the next start follows them as they were stored before";
}

std::optional<CronvidUnit> WindowPlans::find(int window) const
{
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_plans.find(window); found != m_plans.end())
        return found->second;
    return std::nullopt;
}

std::map<int, CronvidUnit> WindowPlans::enabled() const
{
    const std::lock_guard lock(m_mutex);
    std::map<int, CronvidUnit> enabled;
    std::copy_if(m_plans.begin(), m_plans.end(), std::inserter(enabled, enabled.end()),
                 [](const auto& entry) { return entry.second.enable; });
    return enabled;
}

bool WindowPlans::set(int window, const std::optional<CronvidUnit>& plan)
{
    const std::lock_guard storing(m_storeMutex);
    if (!m_waiting.write(window, plan))
        return false;
    const std::lock_guard lock(m_mutex);
    if (plan)
        m_plans[window] = *plan;
    else
        m_plans.erase(window);
    return true;
}

bool WindowPlans::storeWaiting()
{
    const std::lock_guard storing(m_storeMutex);
    return m_waiting.retry();
}

} // namespace halden
