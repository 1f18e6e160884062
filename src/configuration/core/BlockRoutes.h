// Which blocks a read may ask a device for, and with which of the caller's arguments.
#pragma once

#include <optional>

namespace ostrel {

struct BlockRoute {
    bool passesChannel; // otherwise the whole device is asked
    bool passesLength;  // the callback gets the caller's pointer for the delivered length
};

// Nothing for a block that is not served.
std::optional<BlockRoute> routeOf(unsigned long block);

} // namespace ostrel
