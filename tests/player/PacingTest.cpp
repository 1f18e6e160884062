#include "pipeline/PacingClock.h"

using namespace vidro;
using testing::ElementsAre;

namespace {

class Pacing : public testing::Test {
protected:
    // In milliseconds from the start. A date makes the frame a key frame.
    long due(std::int64_t date = 0, std::size_t queued = 0, int fluency = kDefaultFluency)
    {
        m_frame.kind = date != 0 ? VideoFrame::Key : VideoFrame::Predicted;
        m_frame.dated = date > 0;
        if (date != 0)
            m_frame.time.passKeyFrame(std::max<std::int64_t>(date, 0), m_frameRate);
        return (m_clock.schedule(m_frame, {}, queued, fluency) - Clock::time_point()) / Milliseconds(1);
    }

    std::vector<long> keyTimes(std::initializer_list<std::int64_t> dates, int framesEach)
    {
        m_clock.restart({}, 0);
        std::vector<long> times;
        for (const std::int64_t date : dates) {
            times.push_back(due(date));
            for (int i = 1; i < framesEach; ++i)
                due();
        }
        return times;
    }

    PacingClock m_clock;
    VideoFrame m_frame;
    int m_frameRate = 25;
};

TEST_F(Pacing, KeyFramesFollowTheStreamsClock)
{
    constexpr std::int64_t undated = -1;
    EXPECT_THAT(keyTimes({100, 101, 103, 104}, 25), ElementsAre(0, 1000, 3000, 4000));
    EXPECT_THAT(keyTimes({100, 101, 102}, 50), ElementsAre(0, 1000, 2000));
    EXPECT_THAT(keyTimes({100, 100, 100, 101, 101}, 10), ElementsAre(0, 400, 800, 1200, 1600)) << "several in a second";
    EXPECT_THAT(keyTimes({undated, undated}, 50), ElementsAre(0, 2000));

    m_clock.setSpeed(400);
    EXPECT_THAT(keyTimes({100, 102, 104}, 50), ElementsAre(0, 125, 250)) << "the rounding of intervals does not add up";
    m_clock.setSpeed(1);
    EXPECT_THAT((std::array{keyTimes({100}, 1)[0], due(), due()}), ElementsAre(0, 1000, 2000));
}

TEST_F(Pacing, RealTimeSpeedsUpWithTheQueueAndSlowsDownWithTheFluency)
{
    struct Case {
        int frameRate, queued, fluency, interval;
    };
    for (const Case& one : {Case{25, 0, 4, 44}, {25, 20, 4, 30}, {25, 0, 7, 52}, {25, 0, 0, 42}, {15, 0, 7, 66}}) {
        m_clock = PacingClock(true);
        m_frameRate = one.frameRate;
        const long key = due(100, one.queued, one.fluency);
        EXPECT_EQ(key, one.queued * 40);
        EXPECT_EQ(due() - key, one.interval);
    }
}

TEST(StreamTime, CountsFramesAndNoticesJumps)
{
    StreamTime time;
    EXPECT_FALSE(time.passKeyFrame(1000, 25));
    for (const auto& [date, jumps] : {std::pair{1006, false}, {1013, true}, {1012, true}, {0, false}}) {
        time.framesSinceKey = 25;
        EXPECT_EQ(time.passKeyFrame(date, 250), jumps) << date;
    }
    time.framesSinceKey = 76;
    EXPECT_EQ(time.seconds(), 1015);
    EXPECT_EQ(time.playedMilliseconds(), 15040);
}

} // namespace
