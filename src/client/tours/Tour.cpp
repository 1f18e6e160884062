#include "tours/Tour.h"

#include "base/Dispatcher.h"
#include "base/LoopQueue.h"
#include "live/Previews.h"
#include "store/Store.h"

namespace halden {

namespace {

bool isSame(const Halden_WindowBinding& one, const Halden_WindowBinding& other)
{
    return one.used && other.used && one.deviceId == other.deviceId && one.channel == other.channel
           && one.streamType == other.streamType;
}

} // namespace

Tour::Tour(Store& store, Previews& previews, Dispatcher& messages, LoopQueue& gui, TaskQueue& events)
    : m_store(store)
    , m_previews(previews)
    , m_messages(messages)
    , m_gui(gui)
    , m_events(events)
{
}

int Tour::start(int baseWindow)
{
    if (baseWindow < 0 || baseWindow > kLiveWindowCount - kWindowsPerPage || !m_store.tours.after(0))
        return ClientResult::InvalidParam;
    const std::lock_guard lock(m_mutex);
    m_isRunning = true;
    m_baseWindow = baseWindow;
    m_project = {};
    // By way of the event loop, since the page starts to listen for window modes only after this has returned.
    m_gui.post([this, run = ++m_run] { m_events.post([this, run] { step(run); }); });
    return ClientResult::Success;
}

void Tour::stop()
{
    const std::lock_guard lock(m_mutex);
    m_isRunning = false;
    ++m_run;
}

bool Tour::isRunning() const
{
    const std::lock_guard lock(m_mutex);
    return m_isRunning;
}

void Tour::step(unsigned run)
{
    const std::lock_guard lock(m_mutex);
    if (run != m_run)
        return;
    std::optional<tagHalden_ProjectInfo> next = m_store.tours.after(m_project.projectId);
    if (!next)
        next = m_store.tours.after(0);
    // With every project removed the tour stays on, as its button does, and goes on when there is a new one.
    m_project = next.value_or(tagHalden_ProjectInfo());
    m_events.postAfter(std::chrono::seconds(std::max(m_project.stayTime, 1)), [this, run] { step(run); });
    if (!next)
        return;

    tagHalden_ProjectInfo shown = m_project;
    for (int pane = 0; pane < kWindowsPerPage; ++pane)
        shown.windows[pane] = wantedIn(pane);
    m_messages.post(PLAY_TOUR_WINDOW_MODE,
                    {0, 0, m_project.windowCount, MessageData::copyOf(shown), MessageData::number(m_baseWindow)});
    // All stops come first: a channel that moves to another pane must end up marked as playing.
    for (int pane = 0; pane < kWindowsPerPage; ++pane) {
        if (!isSame(m_previews.bindingOf(m_baseWindow + pane), wantedIn(pane)))
            m_previews.stop(m_baseWindow + pane);
    }
    fillEmptyWindows();
}

void Tour::onLoggedIn(long deviceId)
{
    const std::lock_guard lock(m_mutex);
    const auto isOfDevice = [deviceId](const Halden_WindowBinding& wanted) { return wanted.deviceId == deviceId; };
    if (m_isRunning && std::any_of(std::begin(m_project.windows), std::end(m_project.windows), isOfDevice))
        fillEmptyWindows();
}

void Tour::fillEmptyWindows()
{
    for (int pane = 0; pane < kWindowsPerPage; ++pane) {
        if (wantedIn(pane).used && !m_previews.find(m_baseWindow + pane))
            static_cast<void>(m_previews.start(m_baseWindow + pane, wantedIn(pane))); // reported by message
    }
}

Halden_WindowBinding Tour::wantedIn(int pane) const
{
    return pane < m_project.windowCount ? m_project.windows[pane] : Halden_WindowBinding();
}

} // namespace halden
