#include "recording/WindowPlans.h"

#include <QDebug>
#include <QStringList>

namespace halden {

namespace {

// As the recordings index tries again what it holds back, so that the plans are stored when its rows are.
constexpr std::chrono::seconds kPlanRetryInterval{10};

} // namespace

WindowPlans::WindowPlans(RecordTable<CronvidUnit>& table)
    : m_table(table)
{
    for (const CronvidUnit& plan : table.all())
        m_plans[static_cast<int>(plan.window)] = plan;
}

WindowPlans::~WindowPlans()
{
    const std::lock_guard storing(m_storeMutex);
    storeWaitingNow();
    if (m_waiting.empty())
        return;
    QStringList windows;
    for (const auto& [window, change] : m_waiting)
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

// Each window's plan is a row of its own, so that a change need not wait behind those of other windows. It waits for
// no lock either: the operator's click is answered at once.
bool WindowPlans::set(int window, const std::optional<CronvidUnit>& plan)
{
    const std::lock_guard storing(m_storeMutex);
    switch (m_table.write(window, plan, Database::Lock::DoNotWaitFor)) {
    case Database::Outcome::Done:
        m_waiting.erase(window);
        break;
    case Database::Outcome::Deferred:
        if (m_waiting.empty()) {
            qWarning() << "the recording plans cannot be stored now - a change holds at once, and is stored once the"
                          " data folder can be written";
            m_nextTry = Clock::now() + kPlanRetryInterval;
        }
        m_waiting[window] = plan;
        break;
    case Database::Outcome::Refused:
        return false;
    }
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
    if (!m_waiting.empty() && Clock::now() >= m_nextTry)
        storeWaitingNow();
    return !m_waiting.empty();
}

// One that the store refuses by itself is given up, as it would be refused again; the database has named it.
void WindowPlans::storeWaitingNow()
{
    if (m_waiting.empty())
        return;
    for (auto change = m_waiting.begin(); change != m_waiting.end(); change = m_waiting.erase(change)) {
        if (m_table.write(change->first, change->second, Database::Lock::DoNotWaitFor) == Database::Outcome::Deferred) {
            m_nextTry = Clock::now() + kPlanRetryInterval;
            return;
        }
    }
    qInfo() << "the recording plans that waited are stored";
}

} // namespace halden
