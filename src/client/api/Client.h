#pragma once

#include "base/Dispatcher.h"
#include "base/LoopQueue.h"
#include "store/Store.h"

namespace halden {

// The whole library between Init and UnInit. Each part may use those above it.
struct Client {
    Client(std::unique_ptr<Store> openStore, Halden_MsgCallback callback, void* user);

    // Ends the messages, and makes the calls that block return soon.
    void interrupt();

    const std::unique_ptr<Store> store;
    Dispatcher messages;
    LoopQueue gui; // the thread that called Init
};

} // namespace halden
