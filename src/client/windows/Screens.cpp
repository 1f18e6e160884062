/*
 * Carries decoded pictures from a decoder's thread to a pane on the GUI thread, one Screen for
 * each window. show() copies a picture into m_newest under a ticket, wake() posts a delivery, and
 * deliver() hands the picture to the pane's slot. Two buffers go round between the sides. m_mutex
 * guards what they share, and it is released while bytes are copied and while the pane is called.
 */
#include "windows/Screens.h"

#include "base/Dispatcher.h"
#include "base/LoopQueue.h"

namespace halden {

namespace {

// What a pane's slot takes in place of a picture's address.
constexpr quintptr kVideoEnds = 0;
constexpr quintptr kVideoBegins = 1;

} // namespace

Screen::Screen(int window, LoopQueue& gui, Dispatcher& messages, const std::atomic<Halden_VideoDataEndCallback>& onEnd)
    : m_window(window)
    , m_gui(gui)
    , m_messages(messages)
    , m_onEnd(onEnd)
{
}

void Screen::bind(QObject* pane)
{
    if (pane == m_pane)
        return;
    m_pane = pane;
    // A new pane has been told nothing yet, so its first picture must be preceded by kVideoBegins.
    m_paneIsShowing = false;
    if (pane) {
        const QMetaObject& type = *pane->metaObject();
        // The slot is found by this exact text; without a match the method is invalid and invoking
        // it does nothing.
        m_slot = type.method(type.indexOfMethod("slot_BufferChange(ulong,int,int,int)"));
    }
}

QSize Screen::size() const
{
    const std::lock_guard lock(m_mutex);
    return m_size;
}

Screen::Ticket Screen::acquire()
{
    const std::lock_guard lock(m_mutex);
    clear();
    return ++m_ticket;
}

void Screen::release(Ticket ticket)
{
    const std::lock_guard lock(m_mutex);
    if (ticket != m_ticket)
        return;
    clear();
    // Makes the released ticket stale, so that its late pictures are ignored.
    ++m_ticket;
}

void Screen::blank(Ticket ticket)
{
    const std::lock_guard lock(m_mutex);
    if (ticket == m_ticket)
        clear();
}

// Called with m_mutex held. The spare buffer is freed too, so a blank window keeps no picture
// memory.
void Screen::clear()
{
    m_newest = {};
    m_spare = std::vector<char>();
    m_size = {};
    m_mustBlank = true;
    wake();
}

void Screen::show(Ticket ticket, const PictureView& picture)
{
    std::unique_lock lock(m_mutex);
    if (ticket != m_ticket)
        return;
    // Comes before the rendering check, so the size stays current even while nothing is drawn.
    if (const QSize size(picture.width, picture.height); std::exchange(m_size, size) != size)
        m_messages.post(PLAY_RESOLUTION_CHANGED, {m_window, picture.width, picture.height});
    if (!m_rendering)
        return;
    // A picture that the pane has not had yet is overwritten: it would only be overtaken. So the decoder fills one
    // buffer while the pane is given the other, and no picture needs a third.
    Picture copy{std::move(m_newest.bytes.empty() ? m_spare : m_newest.bytes), picture.width, picture.height};
    m_newest = {};

    lock.unlock();
    copy.bytes.assign(picture.data, picture.data + picture.size);
    lock.lock();

    // The screen may have changed hands during the copy, which ran without the lock.
    if (ticket != m_ticket)
        return;
    std::swap(m_newest, copy);
    keepSpare(std::move(copy.bytes));
    wake();
}

void Screen::keepSpare(std::vector<char>&& bytes)
{
    if (m_spare.capacity() == 0)
        m_spare = std::move(bytes);
}

void Screen::wake()
{
    // However many pictures arrive, only one delivery is pending at a time.
    if (!std::exchange(m_isWaking, true))
        m_gui.post([this] { deliver(); });
}

void Screen::deliver()
{
    std::unique_lock lock(m_mutex);
    // Reset before the picture is taken, so that one arriving from now on posts a new delivery.
    m_isWaking = false;
    const bool mustBlank = std::exchange(m_mustBlank, false);
    Picture picture = std::exchange(m_newest, {});
    lock.unlock();

    // Blanking comes first, since clear() dropped the older picture and any taken here was shown
    // after it.
    if (mustBlank && std::exchange(m_paneIsShowing, false) && m_pane) {
        if (const Halden_VideoDataEndCallback onEnd = m_onEnd)
            onEnd(reinterpret_cast<long>(m_pane.data()));
        invoke(kVideoEnds, {});
    }
    if (picture.bytes.empty())
        return;
    if (m_rendering) {
        if (!std::exchange(m_paneIsShowing, true))
            invoke(kVideoBegins, {});
        invoke(reinterpret_cast<quintptr>(picture.bytes.data()), picture);
    }

    lock.lock();
    // If the screen was cleared meanwhile, this buffer is let go as well.
    if (!m_mustBlank)
        keepSpare(std::move(picture.bytes));
}

void Screen::invoke(quintptr address, const Picture& picture)
{
    if (m_pane) {
        // The direct call returns only after the slot has run, so the bytes stay valid throughout;
        // afterwards the buffer is reused, and the slot must not keep the address.
        m_slot.invoke(m_pane, Qt::DirectConnection, Q_ARG(ulong, address), Q_ARG(int, picture.width),
                      Q_ARG(int, picture.height), Q_ARG(int, static_cast<int>(picture.bytes.size())));
    }
}

Screens::Screens(LoopQueue& gui, Dispatcher& messages)
{
    // Each screen holds a reference to m_onEnd, so a callback set later reaches them all.
    for (int window = 0; window < kWindowCount; ++window)
        m_screens[window] = std::make_unique<Screen>(window, gui, messages, m_onEnd);
}

} // namespace halden
