// How long the client waits for a standard camera. The defaults are for cameras on real networks; tests shorten them.
#pragma once

#include <algorithm>
#include <chrono>
#include <type_traits>

namespace halden::onvif {

struct Timeouts {
    std::chrono::milliseconds request{8000};     // for the answer to one request
    std::chrono::milliseconds streamStart{8000}; // for a stream's description and set-up
    std::chrono::milliseconds silence{6000};     // between frames, before a stream counts as broken
    std::chrono::milliseconds keyFrame{30000};   // for a stream's first key frame
    std::chrono::milliseconds streamRetry{2000}; // between the attempts at a lost channel of several
    std::chrono::seconds subscription{60};       // the life that an event subscription is asked for
    std::chrono::seconds pull{3};                // the longest that a camera may hold back its events
    std::chrono::milliseconds pingPause{3000};   // between the looks at a camera whose events fail
    std::chrono::milliseconds pingLimit{4000};   // for the answer to such a look

    // Each at that fraction of what it is, and never below one unit of its own.
    Timeouts scaled(double factor) const
    {
        const auto scale = [factor](auto& time) {
            using Unit = std::remove_reference_t<decltype(time)>;
            time = std::max(Unit(1), std::chrono::duration_cast<Unit>(time * factor));
        };
        Timeouts shorter = *this;
        for (std::chrono::milliseconds* time :
             {&shorter.request, &shorter.streamStart, &shorter.silence, &shorter.keyFrame, &shorter.streamRetry,
              &shorter.pingPause, &shorter.pingLimit})
            scale(*time);
        scale(shorter.subscription);
        scale(shorter.pull);
        return shorter;
    }
};

} // namespace halden::onvif
