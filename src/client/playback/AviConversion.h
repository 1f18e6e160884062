#pragma once

#include <QString>

#include <atomic>

namespace halden {

// Rewrites a recording as an AVI file, on the calling thread. The target is replaced only by a complete file.
bool convertToAvi(const QString& source, const QString& target, const std::atomic<bool>& giveUp);

} // namespace halden
