/*
 * Turns the key frame entries of a file into look-up tables, and into a blob and back. The
 * constructor derives for each entry the real seconds since the start and the highest frame and
 * second so far. Searches go over the highest values, while results come from the real ones at the
 * same entry number. The look-ups need at least one entry, which fromBlob ensures for blobs.
 */
#include "source/KeyFrameIndex.h"

namespace vidro {

namespace {

std::uint64_t secondsSince(std::time_t start, _DATETIME date)
{
    // Clamped while still signed, since a negative difference would turn into a huge unsigned
    // number.
    return std::max<std::time_t>(media::toSeconds(date) - start, 0);
}

void appendHighest(std::vector<std::uint64_t>& sorted, std::uint64_t value)
{
    // Values 3, 7, 5, 9 are stored as 3, 7, 7, 9.
    sorted.push_back(sorted.empty() ? value : std::max(sorted.back(), value));
}

std::size_t lastAtOrBefore(const std::vector<std::uint64_t>& sorted, std::uint64_t value)
{
    // The first entry is left out of the search, so a value below it still gives entry 0. In 0,
    // 50, 100, the value 70 stops at 100, which is entry 2, and gives entry 1.
    return std::upper_bound(sorted.begin() + 1, sorted.end(), value) - sorted.begin() - 1;
}

} // namespace

std::uint64_t GetTimeInterVal(_DATETIME a, _DATETIME b)
{
    return secondsSince(media::toSeconds(b), a);
}

_DATETIME indexDateAfter(_DATETIME date, std::uint64_t seconds)
{
    const media::CalendarTime local = media::toCalendar(media::toSeconds(date) + static_cast<std::time_t>(seconds));

    // Borrowing is plain calendar arithmetic, which a change of daylight saving must not disturb.
    std::tm earlier{};
    earlier.tm_year = local.year - 1900;
    earlier.tm_mon = local.month - 1;
    earlier.tm_mday = local.day;
    earlier.tm_hour = local.hour - 1;
    earlier.tm_min = local.minute - 1;
    earlier.tm_sec = local.second - 1;
    // Normalises the fields in place. 10:00:05 was turned into 9, -1 and 4, which carries to
    // 08:59:04; adding 1 to each gives 09:60:05, the same moment.
    timegm(&earlier);
    if (earlier.tm_year < 100)
        return media::pack(local); // a clock that was never set: there is no earlier year to borrow from
    return media::pack({earlier.tm_year + 1900, earlier.tm_mon + 1, earlier.tm_mday, earlier.tm_hour + 1,
                        earlier.tm_min + 1, earlier.tm_sec + 1});
}

KeyFrameIndex::KeyFrameIndex(const REF_VALUE_HEADER& header, std::vector<_INDEX_INFO> entries)
    : m_header(header)
    , m_entries(std::move(entries))
    , m_duration(GetTimeInterVal(header.nEndTime, header.nStartTime))
{
    const std::time_t start = media::toSeconds(header.nStartTime);
    for (const _INDEX_INFO& entry : m_entries) {
        m_seconds.push_back(secondsSince(start, entry.nDateTime));
        appendHighest(m_sortedSeconds, m_seconds.back());
        appendHighest(m_sortedFrames, entry.nFrameNum);
    }
}

std::optional<KeyFrameIndex> KeyFrameIndex::fromBlob(ByteView blob)
{
    const std::size_t count = blob.from(sizeof(REF_VALUE_HEADER)).size() / sizeof(_INDEX_INFO);
    if (count == 0 || count > kMostIndexEntries + 1)
        return std::nullopt;

    const REF_VALUE_HEADER header{{blob.u32(0)}, {blob.u32(4)}, blob.u64(8), blob.u64(16), blob.u32(24)};
    std::uint64_t highest = std::max(header.nTotalFrames, header.nDataStart);
    std::vector<_INDEX_INFO> entries;
    for (ByteView at = blob.from(sizeof header); entries.size() < count; at = at.from(sizeof(_INDEX_INFO))) {
        entries.push_back({at.u64(0), at.u64(8), at.u64(16), at.u64(24), {at.u32(32)}});
        highest = std::max({highest, entries.back().nFilePos, entries.back().nFrameNum});
    }
    if (highest > UINT32_MAX)
        return std::nullopt;
    return KeyFrameIndex(header, std::move(entries));
}

Bytes KeyFrameIndex::toBlob(const REF_VALUE_HEADER& header, const std::vector<_INDEX_INFO>& entries)
{
    ByteWriter blob;
    // Fields are written one by one, 32 bytes for the header and 40 for an entry. fromBlob steps
    // by the sizeof of the structs, which has to stay equal to these.
    blob.u32(header.nStartTime.packed).u32(header.nEndTime.packed);
    blob.u64(header.nTotalFrames).u64(header.nDataStart).u64(header.nFileType);
    for (const _INDEX_INFO& entry : entries)
        blob.u64(entry.nFilePos)
            .u64(entry.nFrameLen)
            .u64(entry.nFrameNum)
            .u64(entry.nFrameRate)
            .u64(entry.nDateTime.packed);
    return blob.bytes();
}

std::size_t KeyFrameIndex::entryOfFrame(std::uint64_t frame) const
{
    return lastAtOrBefore(m_sortedFrames, frame);
}

std::size_t KeyFrameIndex::entryOfTime(std::uint64_t milliseconds) const
{
    return lastAtOrBefore(m_sortedSeconds, milliseconds / 1000);
}

KeyFrame KeyFrameIndex::keyFrame(std::size_t entry) const
{
    const _INDEX_INFO& info = m_entries[entry];
    return {{info.nFilePos, info.nFrameNum, m_seconds[entry] * 1000}, static_cast<int>(info.nFrameRate)};
}

std::uint64_t KeyFrameIndex::secondsAtFrame(std::uint64_t frame) const
{
    const std::size_t entry = entryOfFrame(frame);
    if (entry + 1 == m_entries.size())
        return m_duration;

    const std::uint64_t first = m_entries[entry].nFrameNum;
    // With a frame below the entry's own number, or with time running back, the subtractions below
    // would wrap around.
    if (frame < first || m_seconds[entry + 1] < m_seconds[entry])
        return m_seconds[entry];
    const std::uint64_t span = m_seconds[entry + 1] - m_seconds[entry];
    // From frame 100 at 4 s to frame 200 at 8 s, frame 150 gives 4 + 4 * 50 / 100 = 6. The divisor
    // is above 0, because the next entry lies beyond the frame; otherwise the search would have
    // chosen it.
    return m_seconds[entry] + span * (frame - first) / (m_entries[entry + 1].nFrameNum - first);
}

} // namespace vidro
