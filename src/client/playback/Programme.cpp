#include "playback/Programme.h"

#include <algorithm>

namespace halden {

Programme::Programme(std::vector<tagHalden_RecordInfo> records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& one, const auto& other) { return one.startTime < other.startTime; });
    for (const tagHalden_RecordInfo& record : records) {
        const Item item{record, m_items.empty() ? record.startTime : std::max(record.startTime, m_items.back().end())};
        if (item.isTimed()) {
            m_items.push_back(item);
            m_length += item.end() - item.begin;
        }
    }
    if (m_items.empty() && !records.empty())
        m_items.push_back({records.front(), records.front().startTime});
}

Programme::Place Programme::placeOfTime(std::time_t time) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [time](const Item& item) { return !item.isTimed() || item.end() > time; });
    return {static_cast<std::size_t>(found - m_items.begin()),
            found == m_items.end() ? 0 : std::max(time, found->begin)};
}

Programme::Place Programme::placeOfShare(double share) const
{
    auto offset = std::min(static_cast<std::time_t>(share * static_cast<double>(m_length)), m_length - 1);
    for (std::size_t i = 0; i < m_items.size() && offset >= 0; ++i) {
        const Item& item = m_items[i];
        if (offset < item.end() - item.begin)
            return {i, item.begin + offset};
        offset -= item.end() - item.begin;
    }
    return {};
}

double Programme::shareOf(const Place& place) const
{
    std::time_t played = 0;
    for (std::size_t i = 0; i <= place.item; ++i) {
        const Item& item = m_items[i];
        played += (i < place.item ? item.end() : std::clamp(place.time, item.begin, item.end())) - item.begin;
    }
    return static_cast<double>(played) / static_cast<double>(m_length);
}

} // namespace halden
