#include "pipeline/PacingClock.h"

#include <algorithm>
#include <array>

namespace vidro {

using namespace std::chrono_literals;

void PacingClock::setSpeed(int speed)
{
    m_speed = speed;
    updateInterval();
}

void PacingClock::updateInterval()
{
    m_interval = 1000ms / std::max(m_speed * m_frameRate / kNormalSpeed, 1);
}

void PacingClock::restart(Clock::time_point now, std::size_t queued)
{
    m_next = now + m_interval * queued;
    m_base.reset();
    m_pictureScheduled = queued > 0;
}

Clock::time_point PacingClock::schedule(const VideoFrame& frame, Clock::time_point now, std::size_t queued, int fluency)
{
    if (!m_pictureScheduled)
        m_next = std::max(m_next, now);
    if (frame.kind == VideoFrame::Key) {
        if (std::exchange(m_frameRate, frame.time.frameRate) != frame.time.frameRate)
            updateInterval();
        if (m_realTime)
            followQueue(now, queued, fluency);
        else
            lockToStream(frame, now);
    }

    // The frames that a seek skips on its way to a key frame take no time.
    const Clock::time_point due = m_next;
    m_pictureScheduled = m_pictureScheduled || frame.hasData();
    if (m_pictureScheduled && frame.kind != VideoFrame::End) {
        m_next += m_interval;
        if (m_base)
            m_base->played += Clock::duration(1s) / m_frameRate;
    }
    return due;
}

void PacingClock::lockToStream(const VideoFrame& key, Clock::time_point now)
{
    if (!key.dated) {
        m_base.reset();
        return;
    }
    if (!m_base)
        m_base = Base{std::max(m_next, now), key.time.lastKeyTime};

    // Dates have whole seconds only. While the count of frames agrees with them that far, it is the finer measure.
    const Clock::duration byDate = std::chrono::seconds(key.time.lastKeyTime - m_base->keyTime);
    if (std::chrono::abs(m_base->played - byDate) > 990ms)
        m_base->played = byDate;
    m_next = m_base->clock + m_base->played / m_speed * kNormalSpeed;
}

// The queue settles at a length that grows with the fluency: a longer one is played faster, a shorter one slower.
// A key frame comes as many intervals from now as there are frames queued before it, which also wins back what the
// head of the queue still had to wait. That can be less than an interval after the last of them: the queue's owner
// then brings them forward (CDecVideoFrameList::spreadBetween), so that no picture is replaced at once.
void PacingClock::followQueue(Clock::time_point now, std::size_t queued, int fluency)
{
    constexpr std::array<int, 8> kReserve{3, 0, 1, 3, 5, 7, 9, 12};
    const int reserve = m_frameRate < 16 ? 0 : kReserve[fluency >= 1 && fluency <= 7 ? fluency : 0];
    // With nothing queued, no sooner than an interval after the picture before it, which may be on show this moment;
    // nor later than an interval from now: unpaced frames still move the clock on, and it must not run away.
    if (queued == 0)
        m_next = std::clamp<Clock::time_point>(m_next, now, now + m_interval);
    else
        m_next = now + m_interval * queued;
    m_interval = 2000ms / std::max(2 * m_frameRate + static_cast<int>(queued) - reserve, 1);
}

} // namespace vidro
