// What a port keeps from one player to the next, and lends to each.
#pragma once

#include "pipeline/PipelineOutput.h"
#include "port/CCallback.h"
#include "source/CDataManager.h"

namespace vidro {

struct PortContext {
    explicit PortContext(long portNumber)
        : number(portNumber)
    {
    }

    const long number;
    std::atomic<int> fluency{kDefaultFluency};
    std::atomic<unsigned long> streamOpenMode{VIDRO_STREAM_REALTIME};
    CCallback callbacks{number};
    SharedSlot<CDataManager> source;
    // Not the player's, because the callback may well stop the player.
    Notifier fileEnd{"vidro-file-end", [this] { callbacks.ProcessFileEnd(); }};
};

} // namespace vidro
