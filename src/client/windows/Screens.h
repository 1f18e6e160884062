#pragma once

#include "HaldenClient.h"

#include <QMetaMethod>
#include <QPointer>
#include <QSize>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace halden {

class Dispatcher;
class LoopQueue;

constexpr int kWindowCount = kPlaybackBaseWindow + kWindowsPerPage;

constexpr bool isWindow(int window)
{
    return window >= 0 && window < kWindowCount;
}

// Planar YUV 4:2:0, borrowed.
struct PictureView {
    const char* data = nullptr;
    int size = 0;
    int width = 0;
    int height = 0;
};

// The way from a window's decoder to its pane on the GUI thread. It holds only the newest picture, so a busy window
// costs frames, never memory or delay, and neither side ever waits for the other.
class Screen {
public:
    // Names whoever shows pictures. Those of an earlier ticket are ignored.
    using Ticket = unsigned;

    Screen(int window, LoopQueue& gui, Dispatcher& messages, const std::atomic<Halden_VideoDataEndCallback>& onEnd);

    void bind(QObject* pane); // on the GUI thread
    void setRendering(bool on) { m_rendering = on; }
    bool isRendering() const { return m_rendering; }

    // Of the latest picture; invalid before the first.
    QSize size() const;

    // Both blank the pane.
    Ticket acquire();
    void release(Ticket ticket);

    void show(Ticket ticket, const PictureView& picture);
    // Blanks the pane until the next picture.
    void blank(Ticket ticket);

private:
    struct Picture {
        std::vector<char> bytes;
        int width = 0;
        int height = 0;
    };

    void clear();
    void keepSpare(std::vector<char>&& bytes);
    void wake();
    void deliver();
    void invoke(quintptr address, const Picture& picture);

    const int m_window;
    LoopQueue& m_gui;
    Dispatcher& m_messages;
    const std::atomic<Halden_VideoDataEndCallback>& m_onEnd;
    std::atomic<bool> m_rendering{true};

    // Of the GUI thread.
    QPointer<QObject> m_pane;
    QMetaMethod m_slot;
    bool m_paneIsShowing = false;

    mutable std::mutex m_mutex;
    Ticket m_ticket = 0;
    Picture m_newest;
    std::vector<char> m_spare; // goes round with the newest, so that pictures cost no allocation
    QSize m_size;
    bool m_mustBlank = false;
    bool m_isWaking = false;
};

// One screen for every window.
class Screens {
public:
    Screens(LoopQueue& gui, Dispatcher& messages);

    Screen& operator[](int window) { return *m_screens[window]; }
    void setEndCallback(Halden_VideoDataEndCallback callback) { m_onEnd = callback; }

private:
    std::atomic<Halden_VideoDataEndCallback> m_onEnd{nullptr};
    std::array<std::unique_ptr<Screen>, kWindowCount> m_screens;
};

} // namespace halden
