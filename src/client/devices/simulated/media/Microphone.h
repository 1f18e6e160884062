// What a simulated device hears: a little wind, and a soft chime every few seconds.
#pragma once

#include "devices/common/FramePacker.h"

#include <chrono>

namespace halden::sim {

class Microphone {
public:
    static constexpr std::chrono::milliseconds kFrameLength{40};

    // The next stretch of sound, valid until the next call.
    Frame listen(std::time_t time);

private:
    FramePacker m_packer;
    std::size_t m_position = 0;
};

} // namespace halden::sim
