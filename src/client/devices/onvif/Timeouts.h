// How long a camera may keep the client waiting. Tests shorten them, so as to see a camera given up on without
// waiting out what a real network needs.
#pragma once

#include <chrono>

namespace halden::onvif {

struct Timeouts {
    std::chrono::milliseconds answer{8000};    // a service's reply, a name lookup
    std::chrono::milliseconds streamOpen{8000}; // from asking for a stream to its first packet
    std::chrono::milliseconds silence{6000};    // between packets of a stream that has started
    std::chrono::milliseconds keyFrame{30000};  // from the start of a stream to its first key frame
    std::chrono::milliseconds ping{4000};       // the clock read that shows the camera is still there
    std::chrono::milliseconds pingPause{3000};  // between two of them, without events
};

} // namespace halden::onvif
