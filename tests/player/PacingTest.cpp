#include "pipeline/AudioRender.h"
#include "pipeline/CDecVideoFrameList.h"
#include "pipeline/PacingClock.h"

#include <fstream>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

using namespace vidro;
using namespace std::chrono_literals;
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

// A key frame wins back what the head of the queue still had to wait; the queued pictures are brought forward to share
// that, so that the key frame's picture does not replace the one before it at once.
TEST_F(Pacing, RealTimeCatchesUpAtAKeyFrameWithoutReplacingAPictureAtOnce)
{
    const auto at = [](long milliseconds) { return Clock::time_point() + Milliseconds(milliseconds); };
    const auto dueAt = [&](VideoFrame::Kind kind, long now, std::size_t queued) {
        m_frame.kind = kind;
        return (m_clock.schedule(m_frame, at(now), queued, kDefaultFluency) - Clock::time_point()) / Milliseconds(1);
    };
    m_clock = PacingClock(true);
    m_frame.time.passKeyFrame(100, m_frameRate);
    ASSERT_EQ(dueAt(VideoFrame::Key, 0, 0), 0);
    CDecVideoFrameList queue;
    for (const long due : {44, 88, 132}) {
        ASSERT_EQ(dueAt(VideoFrame::Predicted, due - 40, 0), due);
        queue.write(m_frame, {}, at(due));
    }
    queue.recycle(queue.read());
    queue.recycle(queue.read());

    // At 100 the picture due at 88 is on show, and that due at 132 waits: the key frame comes an interval after now.
    EXPECT_EQ(dueAt(VideoFrame::Key, 100, 1), 144);
    queue.spreadBetween(at(88), at(144));
    EXPECT_EQ(queue.headTime(), at(116));
    // Late pictures set the clock by the queue too, at the interval that the last key frame set: 2000 / 46 ms.
    EXPECT_EQ(dueAt(VideoFrame::Key, 1000, 2), 1000 + 2 * 43);

    // Frames that came at once, unpaced, moved the clock far ahead: a key frame brings it back to an interval past the
    // queue, the 2000 / 47 ms that the key frame before set.
    for (int frame = 0; frame < 50; ++frame)
        dueAt(VideoFrame::Predicted, 1000, 0);
    EXPECT_EQ(dueAt(VideoFrame::Key, 1100, 0), 1100 + 42);
    // With nothing queued, it still comes an interval, now 2000 / 45 ms, after the picture before it, which may be on
    // show.
    ASSERT_EQ(dueAt(VideoFrame::Predicted, 1100, 0), 1142 + 44);
    EXPECT_EQ(dueAt(VideoFrame::Key, 1190, 0), 1186 + 44);
}

TEST(FrameQueue, SpreadingBringsFramesForwardOnly)
{
    struct Case {
        std::vector<long> before;
        long previous, next;
        std::vector<long> after;
    };
    for (const Case& one : {Case{{50, 80}, 0, 90, {30, 60}},
                            {{10, 20}, 0, 90, {10, 20}},
                            {{10, 85}, 0, 90, {10, 60}},
                            {{100}, 100, 100, {100}}}) {
        const auto at = [](long milliseconds) { return Clock::time_point() + Milliseconds(milliseconds); };
        CDecVideoFrameList queue;
        for (const long time : one.before)
            queue.write({}, {}, at(time));
        queue.spreadBetween(at(one.previous), at(one.next));
        std::vector<long> after;
        while (!queue.isEmpty())
            after.push_back((queue.read().time - Clock::time_point()) / Milliseconds(1));
        EXPECT_EQ(after, one.after);
    }
}

// The frames of dropped pictures still take their room, so that the queue stays bounded, but are no pictures to show:
// they are due before anything else, whatever the queue is timed to.
TEST(FrameQueue, FramesOfDroppedPicturesTakeRoomAndGoFirst)
{
    const auto at = [](long milliseconds) { return Clock::time_point() + Milliseconds(milliseconds); };
    CDecVideoFrameList queue;
    queue.setMaxCount(4);
    for (const long time : {50, 80, 110})
        queue.write({}, {}, at(time));
    EXPECT_EQ(queue.dropPictures(), 3u);
    queue.write({}, {}, at(140));
    EXPECT_EQ(queue.getCount(), 1u);
    EXPECT_TRUE(queue.isFull());

    DecVideoFrame head = queue.read();
    EXPECT_TRUE(head.frame.pictureDropped);
    queue.putBack(std::move(head));
    EXPECT_EQ(queue.dropPictures(), 1u);
    queue.write({}, {}, at(170));
    queue.flushTime(at(1000), Milliseconds(40));
    queue.spreadBetween(at(0), at(500));

    std::vector<std::pair<long, bool>> after;
    while (!queue.isEmpty()) {
        const DecVideoFrame frame = queue.read();
        after.emplace_back((frame.time - Clock::time_point()) / Milliseconds(1), frame.frame.pictureDropped);
    }
    using Frame = std::pair<long, bool>;
    EXPECT_THAT(after, ElementsAre(Frame{0, true}, Frame{0, true}, Frame{0, true}, Frame{0, true}, Frame{250, false}));
    EXPECT_EQ(queue.getCount(), 0u);
}

// Keeps the first byte of each block of sound it is handed.
class Listener final : public PipelineOutput {
public:
    void onPicture(const Picture&) override {}
    void onPictureRepeated(const Picture&) override {}
    void onPictureMissed() override {}
    void onLocated(const Picture&, std::uint64_t) override {}
    void onFrameParsed(H264_FRAME_INFO&) override {}
    void onSound(const PCMFrame& block) override
    {
        const std::lock_guard lock(m_mutex);
        m_heard.push_back(block.data[0]);
    }
    std::vector<std::uint8_t> heard() const
    {
        const std::lock_guard lock(m_mutex);
        return m_heard;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::uint8_t> m_heard;
};

// Whether the thread sleeps; one that is in the midst of writing a block does so only while it waits for room.
bool isAsleep(long thread)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t name = line.rfind(')');
    return name != std::string::npos && name + 2 < line.size() && line[name + 2] == 'S';
}

// The sound of queued pictures fills all the room, and the next block waits for room while those pictures are
// dropped: the room that the drop makes lets no sound of the dropped pictures in, and the sound of the picture on show
// stays.
TEST(SoundQueue, ABlockThatWaitsForRoomIsDroppedWithThePicturesItFollows)
{
    Listener listener;
    AudioRender sound(listener);
    sound.init();
    std::uint8_t onShow = 1;
    std::uint8_t queued = 2;
    std::uint8_t waiting = 3;
    const auto blockOf = [](std::uint8_t& first) { return PCMFrame{&first, 1, 8, 8000}; };
    // Frame 1 is on show, frames 2 and 3 are queued.
    sound.write(blockOf(onShow), 0ms, 1);
    while (sound.chunkCount() < 50)
        sound.write(blockOf(queued), 0ms, 2);

    std::atomic<long> writer = 0;
    std::thread writing([&] {
        writer = syscall(SYS_gettid);
        sound.write(blockOf(waiting), 60s, 3);
    });
    const auto limit = std::chrono::steady_clock::now() + 30s;
    bool waited = false;
    while (!waited && std::chrono::steady_clock::now() < limit)
        waited = writer != 0 && isAsleep(writer);
    sound.dropSoundOfFrames(1, 3);
    writing.join();
    EXPECT_TRUE(waited) << "the writer never waited for room";
    sound.framesDone(3);
    sound.waitUntilPlayedOut(30s);
    EXPECT_THAT(listener.heard(), ElementsAre(onShow));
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
