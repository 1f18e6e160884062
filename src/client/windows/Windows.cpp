#include "windows/Windows.h"

#include "base/Dispatcher.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

namespace halden {

namespace {

// The decoders, streams and their buffers of a window are hundreds of allocations on threads of their own. Once they
// are all gone, the allocator's heaps are mostly free space scattered between what is still in use, which it keeps
// unless asked: without this, each round of opening and closing all windows left the program megabytes larger.
void giveBackFreeHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Windows::Windows(LoopQueue& gui, Dispatcher& dispatcher, Sound& speaker, Opened opened)
    : screens(gui, dispatcher)
    , messages(dispatcher)
    , sound(speaker)
    , m_opened(std::move(opened))
{
}

Windows::~Windows()
{
    closeAll();
}

Status Windows::open(const std::shared_ptr<Showing>& showing)
{
    const std::lock_guard lock(m_mutex);
    std::shared_ptr<Showing>& slot = m_showings[showing->window()];
    if (slot)
        closeLocked(slot, Showing::Reason::Stopped);
    showing->m_ticket = showing->m_screen.acquire();
    const Status status = showing->start();
    if (status) {
        slot = showing;
        m_hasShown = true;
        if (m_opened)
            m_opened(*showing);
    } else
        retire(showing);
    return status;
}

bool Windows::close(const Showing& showing, Showing::Reason reason)
{
    return closeIf([&showing](const Showing& candidate) { return &candidate == &showing; }, reason);
}

bool Windows::closeIf(const Test& test, Showing::Reason reason)
{
    const std::lock_guard lock(m_mutex);
    bool closedAny = false;
    for (std::shared_ptr<Showing>& slot : m_showings) {
        if (slot && test(*slot)) {
            closeLocked(slot, reason);
            closedAny = true;
        }
    }
    return closedAny;
}

void Windows::closeAll()
{
    closeIf([](const Showing&) { return true; });
    m_retiring.finish();
}

void Windows::closeLocked(std::shared_ptr<Showing>& slot, Showing::Reason reason)
{
    switchSound(*slot, false);
    slot->onClosed(reason);
    retire(std::move(slot));
}

void Windows::retire(std::shared_ptr<Showing> showing)
{
    showing->m_screen.release(showing->m_ticket);
    ++m_unretired;
    m_retiring.post([this, showing = std::move(showing)]() mutable {
        showing->stopThreads();
        showing->setPlayer(nullptr);
        showing.reset();
        retired();
    });
}

// The heap is given back under the lock that opening a window holds, so that no window starts while the allocator is
// busy with it, and only when a window showed something since the last time: one that fails to open again and again
// leaves nothing to give back.
void Windows::retired()
{
    const std::lock_guard lock(m_mutex);
    const bool showsNothing =
        std::none_of(m_showings.begin(), m_showings.end(), [](const auto& showing) { return showing != nullptr; });
    if (--m_unretired == 0 && showsNothing && std::exchange(m_hasShown, false))
        giveBackFreeHeap();
}

std::shared_ptr<Showing> Windows::showingIn(int window) const
{
    const std::lock_guard lock(m_mutex);
    return isWindow(window) ? m_showings[window] : nullptr;
}

bool Windows::setSounding(int window, bool on)
{
    const std::lock_guard lock(m_mutex);
    if (!isWindow(window) || !m_showings[window])
        return false;
    for (const std::shared_ptr<Showing>& other : m_showings) {
        if (on && other && other->window() != window)
            switchSound(*other, false);
    }
    switchSound(*m_showings[window], on);
    return true;
}

void Windows::switchSound(Showing& showing, bool on)
{
    if (showing.isSounding() == on)
        return;
    showing.setSounding(on);
    if (!on)
        sound.silence(showing.voice());
    messages.post(PLAY_SOUND_RESULT,
                  {showing.deviceId(), showing.channel(), on, MessageData::number(showing.window())});
}

} // namespace halden
