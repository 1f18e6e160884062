// What Connections reports when a login fails, and when it tries the device again.
#pragma once

#include "devices/Result.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace halden {

// A device that cannot be reached is offline, whichever way the attempt found that out.
constexpr Error reportedLoginFailure(Error error)
{
    return error == Error::ConnectFailed ? Error::Offline : error;
}

// True for the failures of a device that gave no answer at all: trying one of those costs next to nothing.
constexpr bool isUnreached(Error error)
{
    return error == Error::Offline || error == Error::ConnectFailed || error == Error::Timeout;
}

// Tries a device again ever more slowly, up to a limit. One that cannot be reached is tried often enough to be back
// within moments of its return; one that answered and failed is spared for longer. An account that the device refused
// is not tried again, as that would get it locked.
struct RetrySchedule {
    std::chrono::milliseconds first{500};
    std::chrono::milliseconds unreachedLimit{2000};
    std::chrono::milliseconds answeredLimit{15000};

    // After so many failures in a row, the last of them the error; none after a loss. Nothing when trying again
    // cannot help.
    constexpr std::optional<std::chrono::milliseconds> delay(int failures, std::optional<Error> error = {}) const
    {
        if (error && (isRefusal(*error) || *error == Error::NotSupported))
            return std::nullopt;
        const std::chrono::milliseconds limit = !error || isUnreached(*error) ? unreachedLimit : answeredLimit;
        std::chrono::milliseconds delay = first;
        for (int doubling = 0; doubling < failures && delay < limit; ++doubling)
            delay *= 2;
        return std::min(delay, limit);
    }
};

} // namespace halden
