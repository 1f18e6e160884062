#pragma once

#include "base/Dispatcher.h"
#include "base/LoopQueue.h"
#include "config/Configurator.h"
#include "connection/Connections.h"
#include "connection/DeviceLogPager.h"
#include "connection/Lan.h"
#include "connection/Upgrades.h"
#include "live/Intercom.h"
#include "live/Previews.h"
#include "live/Snapshots.h"
#include "playback/DeviceSearch.h"
#include "playback/Downloads.h"
#include "recording/Recorder.h"
#include "store/Store.h"
#include "tours/Tour.h"
#include "windows/Windows.h"

namespace halden {

// The whole library between Init and UnInit. Each part uses only those above it; what goes the other way is wired up
// in the constructor.
struct Client {
    Client(std::unique_ptr<Store> openStore, Halden_MsgCallback callback, void* user);
    ~Client();

    // Ends the messages, and makes the exported calls that block return soon.
    void interrupt();

    const std::unique_ptr<Store> store;
    std::atomic<bool> isInterrupted{false};
    Dispatcher messages;
    LoopQueue gui;                     // the event loop of the thread that called Init
    TaskQueue events{"halden-events"}; // logins, losses and timers; nothing on it waits for a device
    DeviceNetwork network;
    Sound sound;

    Connections connections;
    Lan lan{network, store->devices, connections, messages, gui};
    Upgrades upgrades{connections, messages};
    DeviceLogPager deviceLog{connections, messages};
    Configurator configurator{store->devices, connections, messages, gui};

    Windows windows{gui, messages, sound, [this](const Showing& showing) { previews.onOpened(showing); }};
    Previews previews;
    Intercom intercom{connections, messages, sound};
    Snapshots snapshots{*store, windows, connections, messages};
    Tour tour{*store, previews, messages, gui, events};
    Recorder recorder{*store, previews, messages};
    DeviceSearch deviceSearch{connections, messages};
    Downloads downloads{*store, connections, messages};
};

} // namespace halden
