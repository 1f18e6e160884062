// Where a stream is in its own time, going by the dates of its key frames and the frames since.
#pragma once

#include "base/Media.h"

namespace vidro {

struct StreamTime {
    std::int64_t firstKeyTime = 0; // seconds since 1970; 0 while no key frame had a time
    std::int64_t lastKeyTime = 0;
    std::uint32_t framesSinceKey = 0;
    int frameRate = kDefaultFrameRate;

    std::int64_t seconds() const { return lastKeyTime + framesSinceKey / frameRate; }

    std::int64_t playedMilliseconds() const
    {
        if (firstKeyTime == 0 || lastKeyTime < firstKeyTime)
            return 0;
        return (lastKeyTime - firstKeyTime) * 1000 + std::int64_t{1000 / frameRate} * framesSinceKey;
    }

    // Returns whether the time went back, or leapt more than five seconds further than the frames account for.
    bool passKeyFrame(std::int64_t time, std::int64_t rate)
    {
        const bool jumped = time != 0 && lastKeyTime != 0 && (time < lastKeyTime || time > seconds() + 5);
        firstKeyTime = firstKeyTime != 0 ? firstKeyTime : time;
        lastKeyTime = time != 0 ? time : lastKeyTime;
        framesSinceKey = 0;
        frameRate = plausibleFrameRate(rate);
        return jumped;
    }
};

} // namespace vidro
