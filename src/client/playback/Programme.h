#pragma once

#include "records/client/RecordingRecords.h"

#include <vector>

namespace halden {

// A list of recordings laid end to end, without their overlaps and gaps: what a playback's slider spans.
class Programme {
public:
    // A recording, less what an earlier one has covered. A file that the operator picked has no times.
    struct Item {
        tagHalden_RecordInfo record;
        std::time_t begin = 0;

        std::time_t end() const { return record.endTime; }
        bool isTimed() const { return end() > begin; }
    };
    struct Place {
        std::size_t item = 0;
        std::time_t time = 0;
    };

    explicit Programme(std::vector<tagHalden_RecordInfo> records);

    const std::vector<Item>& items() const { return m_items; }

    // The first recorded moment from this time on; its item is past the last when there is none.
    Place placeOfTime(std::time_t time) const;
    Place placeOfShare(double share) const;
    double shareOf(const Place& place) const;

private:
    std::vector<Item> m_items;
    std::time_t m_length = 0;
};

} // namespace halden
