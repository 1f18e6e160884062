// The recordings of one simulated channel. None is stored: the timetable follows from a seed, and the
// pictures are taken when somebody reads them.
#pragma once

#include "devices/DeviceTypes.h"

#include <vector>

namespace halden::sim {

struct Archive {
    int channel = 0;
    unsigned seed = 0;
    TimeSpan kept; // from the oldest recording to now
    int kilobytesPerSecond = 0;

    // The files that overlap the span, oldest first. Every day has all four types, and a file across its midnight.
    std::vector<RecordFile> find(TimeSpan span, RecordType type) const;
};

} // namespace halden::sim
