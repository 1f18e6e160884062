// Gives each frame the moment at which it is to be shown.
#pragma once

#include "base/Threading.h"
#include "pipeline/PipelineOutput.h"
#include "pipeline/VideoFrame.h"

#include <optional>

namespace vidro {

class PacingClock {
public:
    explicit PacingClock(bool realTime = false)
        : m_realTime(realTime)
    {
    }

    bool isRealTime() const { return m_realTime; }
    void setSpeed(int speed); // kNormalSpeed, or any multiple or part of it
    Milliseconds interval() const { return m_interval; }

    // The frames already queued are about to be shown from now on, one interval apart.
    void restart(Clock::time_point now, std::size_t queued);
    Clock::time_point schedule(const VideoFrame& frame, Clock::time_point now, std::size_t queued, int fluency);

private:
    // The key frame that later ones are timed from.
    struct Base {
        Clock::time_point clock;
        std::int64_t keyTime = 0;
        Clock::duration played{}; // since then, by the count of frames
    };

    void updateInterval();
    void lockToStream(const VideoFrame& key, Clock::time_point now);
    void followQueue(Clock::time_point now, std::size_t queued, int fluency);

    bool m_realTime;
    int m_speed = kNormalSpeed;
    int m_frameRate = kDefaultFrameRate;
    Milliseconds m_interval{40};
    Clock::time_point m_next;
    std::optional<Base> m_base;
    bool m_pictureScheduled = false; // since the last restart
};

} // namespace vidro
