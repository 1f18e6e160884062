#pragma once

#include "records/client/LiveRecords.h"

#include <mutex>

namespace halden {

class Dispatcher;
class LoopQueue;
class Previews;
class TaskQueue;
struct Store;

// Shows the stored tour projects one after another, round and round, in the windows of one live page.
class Tour {
public:
    Tour(Store& store, Previews& previews, Dispatcher& messages, LoopQueue& gui, TaskQueue& events);

    // Returns a ClientResult.
    int start(int baseWindow);
    // The windows go on showing the last step.
    void stop();
    bool isRunning() const;

    // Fills the windows of the current step that were waiting for this device.
    void onLoggedIn(long deviceId);

private:
    void step(unsigned run);
    void fillEmptyWindows();
    Halden_WindowBinding wantedIn(int pane) const;

    Store& m_store;
    Previews& m_previews;
    Dispatcher& m_messages;
    LoopQueue& m_gui;
    TaskQueue& m_events;

    mutable std::mutex m_mutex;
    bool m_isRunning = false;
    unsigned m_run = 0; // the steps of an earlier run find it changed
    int m_baseWindow = 0;
    tagHalden_ProjectInfo m_project;
};

} // namespace halden
