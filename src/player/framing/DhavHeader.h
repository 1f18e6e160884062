// The 24-byte header of the DHAV and JFAV framings, shared by their parser, the sniffer and the index walk.
#pragma once

#include "base/ByteView.h"
#include "records/media/DateTime.h"

#include <numeric>
#include <optional>

namespace vidro {

constexpr Code kDhavMagic = codeOf("DHAV");
constexpr Code kJfavMagic = codeOf("JFAV");

struct DhavHeader {
    enum Type : std::uint8_t { Audio = 0xF0, Information = 0xF1, Predicted = 0xFC, Key = 0xFD, PredictedOther = 0xFE };
    static constexpr std::size_t kSize = 24;
    static constexpr std::size_t kTrailerSize = 8;

    std::uint8_t type = 0;
    std::uint8_t subtype = 0;
    std::uint32_t sequence = 0;
    std::uint32_t frameSize = 0; // header, extensions, payload and trailer
    _DATETIME time;
    std::uint8_t extensionSize = 0;

    // Takes kSize bytes.
    static DhavHeader fieldsOf(ByteView bytes)
    {
        return {bytes[4], bytes[5], bytes.u32(8), bytes.u32(12), {bytes.u32(16)}, bytes[22]};
    }

    // Nothing when the bytes are too few or their checksum is wrong. The magic is the caller's to check.
    static std::optional<DhavHeader> read(ByteView bytes)
    {
        if (bytes.size() < kSize
            || std::accumulate(bytes.begin(), bytes.begin() + kSize - 1, 0) % 256 != bytes[kSize - 1])
            return std::nullopt;
        return fieldsOf(bytes);
    }
};

} // namespace vidro
