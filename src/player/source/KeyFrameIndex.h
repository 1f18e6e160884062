// The key frames of a recorded file, for look-ups by frame and by time. It never changes once built.
#pragma once

#include "VidroTypes.h"
#include "base/ByteView.h"

#include <optional>

namespace vidro {

constexpr std::int64_t kLargestFile = 4294967294;
constexpr std::size_t kMostIndexEntries = 1000000;

// From b to a; 0 when a is the earlier.
std::uint64_t GetTimeInterVal(_DATETIME a, _DATETIME b);

// Dates that the index computes itself are stored with second, minute and hour counted from 1. Read in the usual way,
// they carry over to the same moment.
_DATETIME indexDateAfter(_DATETIME date, std::uint64_t seconds);

struct KeyFrame {
    FRAME_POS position;
    int frameRate;
};

class KeyFrameIndex {
public:
    KeyFrameIndex(const REF_VALUE_HEADER& header, std::vector<_INDEX_INFO> entries);

    // Nothing for a blob without entries, or with numbers that no file can have.
    static std::optional<KeyFrameIndex> fromBlob(ByteView blob);
    static Bytes toBlob(const REF_VALUE_HEADER& header, const std::vector<_INDEX_INFO>& entries);

    const REF_VALUE_HEADER& header() const { return m_header; }
    const std::vector<_INDEX_INFO>& entries() const { return m_entries; }
    std::uint64_t totalFrames() const { return m_header.nTotalFrames; }
    std::uint64_t duration() const { return m_duration; } // seconds

    // The last entry at or before the value.
    std::size_t entryOfFrame(std::uint64_t frame) const;
    std::size_t entryOfTime(std::uint64_t milliseconds) const;
    KeyFrame keyFrame(std::size_t entry) const;

    // Interpolated between the key frames.
    std::uint64_t secondsAtFrame(std::uint64_t frame) const;

private:
    REF_VALUE_HEADER m_header;
    std::vector<_INDEX_INFO> m_entries;
    std::uint64_t m_duration;
    std::vector<std::uint64_t> m_seconds;
    // The highest values so far, which stay sorted where a recorder's clock or counter was set back.
    std::vector<std::uint64_t> m_sortedFrames;
    std::vector<std::uint64_t> m_sortedSeconds;
};

} // namespace vidro
