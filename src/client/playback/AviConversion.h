#pragma once

#include <QString>

#include <functional>

namespace halden {

// Rewrites a recording as an AVI file, on the calling thread. The target is replaced only by a complete file; when
// giveUp turns true, which is asked between pieces of a quarter megabyte, the draft is removed and nothing is written.
bool convertToAvi(const QString& source, const QString& target, const std::function<bool()>& giveUp);

} // namespace halden
