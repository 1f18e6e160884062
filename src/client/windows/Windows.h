#pragma once

#include "base/TaskQueue.h"
#include "windows/Showing.h"

namespace halden {

// What each window shows, and which one is heard.
class Windows {
public:
    using Test = std::function<bool(const Showing&)>;
    // Told of each showing that a window has been given, under the lock of the windows; must not block.
    using Opened = std::function<void(const Showing&)>;

    Windows(LoopQueue& gui, Dispatcher& dispatcher, Sound& speaker, Opened opened = {});
    ~Windows();

    // Replaces what the window shows. After a failure it shows nothing.
    Status open(const std::shared_ptr<Showing>& showing);
    // These return whether there was something to close.
    bool close(const Showing& showing, Showing::Reason reason);
    bool closeIf(const Test& test, Showing::Reason reason = Showing::Reason::Stopped);
    // Closes every window and waits for their threads.
    void closeAll();

    // Null unless the window shows something of that kind.
    template <typename Kind = Showing>
    std::shared_ptr<Kind> find(int window) const
    {
        return std::dynamic_pointer_cast<Kind>(showingIn(window));
    }

    // One window is heard at a time.
    bool setSounding(int window, bool on);

    Screens screens;
    Dispatcher& messages;
    Sound& sound;

private:
    std::shared_ptr<Showing> showingIn(int window) const;
    void closeLocked(std::shared_ptr<Showing>& slot, Showing::Reason reason);
    void retire(std::shared_ptr<Showing> showing);
    void retired();
    void switchSound(Showing& showing, bool on);

    const Opened m_opened;

    mutable std::mutex m_mutex;
    std::array<std::shared_ptr<Showing>, kWindowCount> m_showings;

    // Under the lock as well: the retirements still to be done, and whether a window has shown something since the heap
    // was last given back.
    int m_unretired = 0;
    bool m_hasShown = false;
    TaskQueue m_retiring{"halden-retire", 4};
};

} // namespace halden
