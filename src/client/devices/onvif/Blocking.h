// Waits for Qt's asynchronous network classes from threads that have no event loop, or must not run theirs.
#pragma once

#include "Timeouts.h"
#include "devices/Result.h"

#include <chrono>
#include <functional>

class QEventLoop;

namespace halden::onvif {

// How long a caller will wait, and whether it still wants the answer. The test is made on another thread.
struct Patience {
    std::function<bool()> cancelled;
    std::chrono::milliseconds limit = Timeouts().request;
};

// Does the work on a short-lived thread of its own, where it may use waitFor.
void onOwnThread(const std::function<void()>& work);

// Runs the loop until somebody quits it. Otherwise Timeout or Cancelled.
Status waitFor(QEventLoop& loop, const Patience& patience);

} // namespace halden::onvif
