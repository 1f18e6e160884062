// The fixed figures of the encode arithmetic, by resolution index.
#pragma once

#include <cstdint>
#include <optional>

namespace ostrel {

enum class RateTable { H264, H265, Fisheye, LowBitrate };

// In kbit/s at the full frame rate. Nothing for a resolution or a quality that the tables do not have.
std::optional<int> tableBitRate(RateTable table, int resolution, int quality);

} // namespace ostrel
