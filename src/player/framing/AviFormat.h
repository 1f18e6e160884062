// What the AVI parser, the index walk and the writer agree on.
#pragma once

#include "base/ByteView.h"
#include "records/media/DateTime.h"

#include <optional>

namespace vidro::avi {

constexpr Code kVideoChunk = codeOf("00dc");
constexpr Code kPlainVideoChunk = codeOf("00db");
constexpr Code kAudioChunk = codeOf("01wb");
constexpr Code kChunkList = codeOf("movi");
constexpr Code kIndexChunk = codeOf("idx1");

constexpr std::size_t kHeaderSize = 2048;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kIndexEntrySize = 16;

// Our writer begins the data of each key frame with this code and the frame's date.
constexpr Code kKeyMarker = 0xFD;
constexpr std::size_t kKeyMarkerSize = 8;

inline std::optional<_DATETIME> dateOfKeyFrame(ByteView chunkData)
{
    if (chunkData.size() < kKeyMarkerSize || chunkData.code() != kKeyMarker)
        return std::nullopt;
    return _DATETIME{chunkData.u32(4)};
}

} // namespace vidro::avi
