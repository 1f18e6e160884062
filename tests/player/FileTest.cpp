/*
 * Plays recordings from files through a port and checks which pictures appear, when, and what the
 * port then reports. Pictures are recognized by checksum: a test encodes a clip, takes the
 * expected sums from it, writes it in some framing and compares what the port showed. Locating by
 * frame or time and stepping back need an index, so those tests wait for it to be built when they
 * open the file. Tests that do not look at timing mostly run unpaced or at the highest speed.
 */
#include "TestPort.h"

#include <fstream>
#include <random>

using namespace std::chrono_literals;
using clips::Clip;
using clips::Framing;

namespace {

// The name becomes part of the test's name, for which GoogleTest accepts only letters, digits and
// underscores.
struct Coding {
    const char* name;
    bool h265;
    int bFrames;
    bool fullRange;
};

class FileOfEachCoding : public testing::TestWithParam<Coding> {
protected:
    FileOfEachCoding()
    {
        m_clip.withSound = true;
        m_port.openIndexedFile(framed(m_clip));
    }

    void expectFrame(const std::function<int()>& call, long frame)
    {
        const TestPort::Shown shown = m_port.pictureAfter(call);
        // The index of the sum tells which picture really came up, independently of the number
        // that the port announces with it. An unknown picture gives 75, one past the last frame,
        // and so matches no frame.
        EXPECT_EQ(std::find(m_sums.begin(), m_sums.end(), shown.sum) - m_sums.begin(), frame);
        EXPECT_EQ(shown.frameNumber, frame);
    }

    void startPaused() { ASSERT_TRUE(VIDRO_Play(m_port, nullptr) && VIDRO_Pause(m_port, 1)); }

    // The 75 frames have key frames at 0, 25 and 50 and last 3 seconds; the numbers in the tests
    // below rest on that.
    Clip m_clip = clips::encode({GetParam().h265, 176, 144, 25, 75, 25, GetParam().bFrames, 0, GetParam().fullRange});
    const Sums m_sums = m_clip.pictureSums();
    TestPort m_port;
};

INSTANTIATE_TEST_SUITE_P(, FileOfEachCoding,
                         testing::Values(Coding{"H264", false, 0, true}, Coding{"H264WithBFrames", false, 3, false},
                                         Coding{"H265", true, 0, false}, Coding{"H265WithBFrames", true, 3, false}),
                         [](const auto& info) { return info.param.name; });

TEST_P(FileOfEachCoding, PlaysToItsEndOnceForEachPass)
{
    ASSERT_TRUE(VIDRO_Play(m_port, nullptr));
    // Each call raises the speed until the port refuses, so the file plays at the highest speed.
    while (VIDRO_Fast(m_port)) {
    }
    EXPECT_EQ(m_port.waitForFileEnd(), m_sums);
    EXPECT_EQ(VIDRO_GetCurrentFrameNum(m_port), 74U);
    EXPECT_EQ(VIDRO_GetPlayedTime(m_port), 3U);

    // A locate after the end starts a second pass without another call to play. Frame 61 lies
    // inside the group that starts at 50, yet the pictures from 50 to 60 must not be shown.
    ASSERT_TRUE(VIDRO_SetCurrentFrameNum(m_port, 61));
    EXPECT_EQ(slice(m_port.waitForFileEnd(2), 75), slice(m_sums, 61));
    EXPECT_EQ(m_port.seen().fileEnds, 2);
}

TEST_P(FileOfEachCoding, LocatesEveryFrame)
{
    startPaused();
    for (long i = 0; i < 75; ++i) {
        // As 31 and 75 share no factor, each frame comes up once, in the order 0, 31, 62, 18, 49,
        // 5: far jumps both ways, across key frames and within a group.
        const long frame = i * 31 % 75;
        expectFrame([&] { return VIDRO_SetCurrentFrameNum(m_port, frame); }, frame);
    }
    EXPECT_FALSE(VIDRO_SetCurrentFrameNum(m_port, 75));
}

TEST_P(FileOfEachCoding, LocatesByTimeAndByFraction)
{
    startPaused();
    // Times round down to a frame: 1479 ms * 25 / 1000 = 36.975 gives 36. The full length of 3000
    // ms would give 75 and is held at the last frame, while 3001 ms is refused below.
    for (const auto& [milliseconds, frame] : {std::pair{0, 0}, {1000, 25}, {1479, 36}, {2999, 74}, {3000, 74}})
        expectFrame([&, at = milliseconds] { return VIDRO_SetPlayedTimeEx(m_port, at); }, frame);
    for (const auto& [fraction, frame] : {std::pair{1.0F, 74}, {0.0F, 0}, {0.5F, 37}})
        expectFrame([&, at = fraction] { return VIDRO_SetPlayPos(m_port, at); }, frame);

    // These values describe the frame located last, 37, which came from 0.5 * 75 = 37.5. At 25
    // frames a second it lies in second 1.
    EXPECT_FLOAT_EQ(VIDRO_GetPlayPos(m_port), 37.0F / 75);
    EXPECT_EQ(VIDRO_GetCurTimeStamp(m_port), static_cast<unsigned long>(m_clip.start + 1));
    EXPECT_FALSE(VIDRO_SetPlayedTimeEx(m_port, 3001));
    EXPECT_FALSE(VIDRO_SetPlayPos(m_port, 1.1F));
    EXPECT_FALSE(VIDRO_SetPlayPos(m_port, -0.1F));
}

TEST_P(FileOfEachCoding, StepsBothWaysAndPlaysOnFromThere)
{
    const auto next = [&] { return VIDRO_NextFrame(m_port); };
    const auto previous = [&] { return VIDRO_PrevFrame(m_port); };
    startPaused();
    expectFrame([&] { return VIDRO_SetCurrentFrameNum(m_port, 0); }, 0);
    EXPECT_FALSE(previous());
    for (long frame = 1; frame < 75; ++frame)
        expectFrame(next, frame);
    // The way back crosses key frame 50: frame 49 can be shown only by decoding its own group
    // again from 25.
    for (long frame = 73; frame >= 47; --frame)
        expectFrame(previous, frame);
    expectFrame(next, 48);
    // Stepping onto the last frame does not count as reaching the end of the file.
    EXPECT_EQ(m_port.seen().fileEnds, 0);

    // The count is taken before playing resumes, so that the slice holds just the new pictures.
    // They must go on at 49, right behind the frame stepped to last.
    const std::size_t shown = m_port.sums().size();
    ASSERT_TRUE(VIDRO_Play(m_port, nullptr) && VIDRO_Fast(m_port) && VIDRO_Fast(m_port));
    EXPECT_EQ(slice(m_port.waitForFileEnd(), shown), slice(m_sums, 49));
}

TEST_P(FileOfEachCoding, ShowsOnlyKeyFramesOnRequest)
{
    m_port.unpaced();
    ASSERT_TRUE(VIDRO_OnlyIFrame(m_port, true) && VIDRO_Play(m_port, nullptr));
    EXPECT_THAT(m_port.waitForFileEnd(), testing::ElementsAre(m_sums[0], m_sums[25], m_sums[50]));
    EXPECT_EQ(VIDRO_GetCurTimeStamp(m_port), static_cast<unsigned long>(m_clip.start + 2));
}

TEST_P(FileOfEachCoding, PlaysThroughCorruptionAndIsExactAgainBehindIt)
{
    const Bytes intact = framed(m_clip);
    // The fixed seed makes every run damage the same bytes, so a failing round can be repeated.
    std::minstd_rand random(1);
    for (int round = 1; round <= 10; ++round) {
        Bytes damaged = intact;
        // The damage grows from 10 bytes to 100 and stays within the first half of the copy. What
        // is shown of that copy is left open; only the last 75 pictures, those of the intact copy,
        // have to match.
        for (int changes = 10 * round; changes > 0; --changes)
            damaged[random() % (damaged.size() / 2)] = static_cast<std::uint8_t>(random());
        TestPort port;
        port.unpaced();
        // The padding is longer than any frame that a damaged length can announce.
        port.openFile(damaged + Bytes(std::size_t{2} << 20, 0x55) + intact);
        ASSERT_TRUE(VIDRO_Play(port, nullptr));
        const Sums shown = port.waitForFileEnd();
        ASSERT_EQ(slice(shown, shown.size() - 75), m_sums) << round;
    }
}

TEST(File, EachFramingPlaysWithItsSoundAndItsTime)
{
    Clip clip = clips::encode({false, 176, 144, 25, 30, 25});
    clip.withSound = true;
    const Sums expected = clip.pictureSums();
    for (const auto& [name, framing] : clips::kFramings) {
        SCOPED_TRACE(name);
        TestPort port;
        port.unpaced();
        port.openFile(framed(clip, framing));
        ASSERT_TRUE(VIDRO_PlaySound(port) && VIDRO_Play(port, nullptr));
        EXPECT_EQ(port.waitForFileEnd(), expected);
        // Each picture brings 640 bytes of decoded sound, which are 320 samples of 16 bits.
        EXPECT_EQ(port.seen().sound.size(), 30U * 640);
        // In a program stream the expected time counts from 1 instead of from the clip's date. The
        // last picture, 29, lies 1.16 seconds later, which adds 1.
        const std::time_t start = framing == Framing::ProgramStream ? 1 : clip.start;
        EXPECT_EQ(VIDRO_GetCurTimeStamp(port), static_cast<unsigned long>(start + 1));
    }
}

// A busy machine can make pictures late, but never early.
TEST(File, NoPictureComesBeforeItsTimeAtAnySpeed)
{
    // Entry 4 is the normal speed; each step away halves or doubles the rate, dropping fractions:
    // 25, 12, 6, 3, 1. The intervals in milliseconds are rounded down too, 1000 / 400 = 2.5 to 2,
    // so that a correct picture is never called early.
    const std::array<std::pair<long, int>, 9> ratesAndIntervals{
        {{1, 1000}, {3, 333}, {6, 166}, {12, 83}, {25, 40}, {50, 20}, {100, 10}, {200, 5}, {400, 2}}};
    const Clip clip = clips::encode({false, 176, 144, 25, 100, 10});
    const Sums expected = clip.pictureSums();
    std::array<TestPort, 9> ports;
    std::array<std::size_t, 9> shownBefore{};

    for (int speed = 0; speed < 9; ++speed) {
        TestPort& port = ports[speed];
        port.openFile(framed(clip));
        ASSERT_TRUE(VIDRO_Play(port, nullptr) && VIDRO_Pause(port, 1));
        for (int step = 0; step < std::abs(speed - 4); ++step)
            ASSERT_TRUE(speed < 4 ? VIDRO_Slow(port) : VIDRO_Fast(port));
        EXPECT_EQ(VIDRO_GetPlayFPS(port), ratesAndIntervals[speed].first);
        shownBefore[speed] = port.sums().size();
    }
    EXPECT_FALSE(VIDRO_Slow(ports.front()));
    EXPECT_FALSE(VIDRO_Fast(ports.back()));

    // The time is taken before the first port resumes. Every picture is then measured from a
    // moment no later than its own port's start, which can only make it look later, not earlier.
    const auto resumed = std::chrono::steady_clock::now();
    for (const TestPort& port : ports)
        VIDRO_Pause(port, 0);
    for (int speed = 0; speed < 9; ++speed) {
        SCOPED_TRACE(speed);
        const int interval = ratesAndIntervals[speed].second;
        // This covers about one second at each speed: at 1 a second 1000 / 1000 + 1 = 2 new
        // pictures, at 400 a second more than the clip has, so its 100 frames are the bound.
        const std::size_t count = std::min<std::size_t>(shownBefore[speed] + 1000 / interval + 1, expected.size());
        EXPECT_EQ(slice(ports[speed].waitForPictures(count), 0, count), slice(expected, 0, count));
        const auto pictures = ports[speed].seen().pictures;
        for (std::size_t i = shownBefore[speed]; i < count; ++i)
            ASSERT_GE(pictures[i].time - resumed, interval * (i - shownBefore[speed]) * 1ms) << i;
    }
}

TEST(File, APausedPortRepeatsItsPictureAndPlayResumesAtNormalSpeed)
{
    const Clip clip = clips::encode({false, 176, 144, 25, 30, 25});
    TestPort port;
    port.openIndexedFile(framed(clip));
    ASSERT_TRUE(VIDRO_Play(port, nullptr) && VIDRO_Slow(port) && VIDRO_Slow(port));
    port.waitForPictures(1);
    VIDRO_Pause(port, 1);
    const std::size_t shown = port.sums().size();
    ASSERT_TRUE(eventually([&] { return port.seen().repeats >= 3; }));
    // Repeats of the paused picture do not count as played frames.
    EXPECT_EQ(VIDRO_GetPlayedFrames(port), shown);

    ASSERT_TRUE(VIDRO_Play(port, nullptr));
    EXPECT_EQ(VIDRO_GetPlayFPS(port), 25);
    EXPECT_EQ(port.waitForFileEnd(), clip.pictureSums());
}

TEST(File, WithoutAnIndexItSeeksByBytesAndRefusesToLocate)
{
    const Clip clip = clips::encode({false, 176, 144, 25, 30, 10});
    TestPort port;
    port.unpaced();
    port.openFile(framed(clip, Framing::Ex));
    ASSERT_TRUE(VIDRO_Play(port, nullptr));
    port.waitForFileEnd();
    // All three must be refused, as each needs to know where single frames lie.
    EXPECT_FALSE(VIDRO_SetCurrentFrameNum(port, 3) || VIDRO_PrevFrame(port) || VIDRO_SetPlayedTimeEx(port, 0));

    // Half of the bytes falls behind key frame 10, so playing goes on at the next key frame, 20,
    // and shows the last ten pictures.
    ASSERT_TRUE(VIDRO_SetPlayPos(port, 0.5F));
    EXPECT_EQ(slice(port.waitForFileEnd(2), 30), slice(clip.pictureSums(), 20));
    EXPECT_FLOAT_EQ(VIDRO_GetPlayPos(port), 1);
}

TEST(File, ADhavRecordingIsIndexedFromItsSequenceNumbers)
{
    const Clip clip = clips::encode();
    TestPort port;
    port.openIndexedFile(framed(clip, Framing::Dhav));
    ASSERT_TRUE(VIDRO_Play(port, nullptr) && VIDRO_Pause(port, 1));
    EXPECT_EQ(port.pictureAfter([&] { return VIDRO_SetCurrentFrameNum(port, 40); }).sum, clip.pictureSums()[40]);
}

TEST(File, OneCutInMidFrameEndsAndPlaysOnWhenItGrows)
{
    const Clip clip = clips::encode();
    const Bytes whole = framed(clip);
    // The first 30 frames stay whole, and frame 30 is cut after 20 bytes. That rest must neither
    // be shown nor be lost, since the bytes appended later complete it.
    std::size_t cut = 20;
    for (std::size_t frame = 0; frame < 30; ++frame)
        cut += framed(clip, frame).size();

    TestPort port;
    port.unpaced();
    port.openIndexedFile({whole.data(), whole.data() + cut});
    ASSERT_TRUE(VIDRO_Play(port, nullptr));
    EXPECT_EQ(port.waitForFileEnd().size(), 30U);
    std::ofstream(port.filePath(), std::ios::app | std::ios::binary)
        << std::string(whole.data() + cut, whole.data() + whole.size());
    EXPECT_EQ(port.waitForPictures(50), clip.pictureSums());
}

TEST(File, AnIndexBlobStandsInForTheWalk)
{
    const Clip clip = clips::encode();
    TestPort first;
    first.openIndexedFile(framed(clip));
    unsigned long size = 0;
    EXPECT_FALSE(VIDRO_GetRefValue(first, nullptr, &size));
    // The blob is 32 bytes and 40 for each of three entries: the key frames 0 and 25, and the end
    // at frame 50. Asking without a buffer fails, but still tells the size.
    ASSERT_EQ(size, 32U + 40 * 3);
    Bytes blob(size);
    ASSERT_TRUE(VIDRO_GetRefValue(first, blob.data(), &size));
    EXPECT_FALSE(VIDRO_SetRefValue(first, blob.data(), size));

    TestPort second;
    // Of 71 bytes, one too few for a single entry (32 + 40), nothing is accepted. The blob has to
    // be set before the file is opened; the first port, whose file is open, refuses it above.
    EXPECT_FALSE(VIDRO_SetRefValue(second, blob.data(), 71));
    ASSERT_TRUE(VIDRO_SetRefValue(second, blob.data(), size));
    second.openFile(framed(clip));
    EXPECT_TRUE(second.seen().indexed);
    EXPECT_EQ(VIDRO_GetFileTime(second), 2U);
    EXPECT_EQ(VIDRO_GetFileTotalFrames(second), 50U);

    FRAME_POS key{};
    // The key frame at or before 1999 ms is frame 25, at 1000 ms. The one after 25 is the end
    // entry: its position is the length of the file and its number 50, and nothing follows it.
    ASSERT_TRUE(VIDRO_GetKeyFramePos(second, 1999, VIDRO_BY_FRAME_TIME, &key));
    EXPECT_THAT(key, testing::FieldsAre(testing::Gt(0U), 25U, 1000U));
    ASSERT_TRUE(VIDRO_GetNextKeyFramePos(second, 25, VIDRO_BY_FRAME_NUMBER, &key));
    EXPECT_THAT(key, testing::FieldsAre(framed(clip).size(), 50U, 2000U));
    EXPECT_FALSE(VIDRO_GetNextKeyFramePos(second, 50, VIDRO_BY_FRAME_NUMBER, &key));
    EXPECT_FALSE(VIDRO_GetKeyFramePos(second, 51, VIDRO_BY_FRAME_NUMBER, &key));
}

TEST(File, TheIndexAndFileEndCallbacksMayRunTheirOwnPort)
{
    // It is static because a lambda passed as a plain function pointer cannot capture anything.
    static std::atomic<bool> closed;
    TestPort port;
    port.unpaced();
    VIDRO_SetFileRefCallBack(
        port, [](long self, long) { VIDRO_Play(self, nullptr); }, 0);
    // Stop and close run inside a callback of the same port, so they must not wait for that
    // callback to return. Both callbacks are set before the file is opened, as opening it starts
    // the chain.
    VIDRO_SetFileEndCallBack(
        port, [](long self, long) { closed = VIDRO_Stop(self) && VIDRO_CloseFile(self); }, 0);
    port.openFile(framed(clips::encode()));
    ASSERT_TRUE(eventually([] { return closed.load(); }));
    EXPECT_EQ(port.sums().size(), 50U);
}

TEST(File, SurvivesBeingControlledFromSeveralThreadsAtOnce)
{
    Clip clip = clips::encode({false, 176, 144, 25, 50, 10, 2});
    clip.withSound = true;
    TestPort port;
    port.openIndexedFile(framed(clip));
    const std::vector<std::function<int(unsigned)>> calls{
        [&](unsigned) { return VIDRO_Play(port, nullptr); },
        [&](unsigned n) { return n % 8 == 0 ? VIDRO_Stop(port) : VIDRO_PlaySound(port); },
        [&](unsigned n) { return VIDRO_Pause(port, n % 2); },
        [&](unsigned n) { return n % 4 == 0 ? VIDRO_Slow(port) : VIDRO_Fast(port); },
        [&](unsigned) { return VIDRO_NextFrame(port); },
        [&](unsigned) { return VIDRO_PrevFrame(port); },
        [&](unsigned n) { return VIDRO_SetCurrentFrameNum(port, n % 50); },
        [&](unsigned n) { return VIDRO_AdjustFluency(port, static_cast<int>(n % 2) + 6); },
        [&](unsigned n) { return VIDRO_OnlyIFrame(port, n % 2 == 0); },
        [&](unsigned n) { return VIDRO_ResetBuffer(port, n % 4); },
        [&](unsigned) { return VIDRO_CatchPic(port, std::string("/dev/null").data(), 0); },
    };
    const auto shake = [&](unsigned state) {
        for (int i = 0; i < 700; ++i) {
            // Each thread has its own generator, so it makes the same calls in every run, while
            // their interleaving differs. The unsigned product wraps by definition. Separate bits
            // choose the call and its argument, and the pauses last under half a millisecond.
            state = state * 1103515245 + 12345;
            calls[(state >> 8) % calls.size()](state >> 20);
            std::this_thread::sleep_for(state % 500 * 1us);
        }
    };
    std::array threads{std::thread(shake, 1), std::thread(shake, 2), std::thread(shake, 3)};
    for (std::thread& thread : threads)
        thread.join();

    // The counts are read after the threads have ended and the port has stopped, so the wait below
    // is for the end of a fresh pass, not for one left over.
    VIDRO_Stop(port);
    const TestPort::Seen before = port.seen();
    port.unpaced();
    ASSERT_TRUE(VIDRO_Play(port, nullptr));
    const Sums all = port.waitForFileEnd(before.fileEnds + 1);
    // The last 49 pictures must be 1 to 49 without a gap, so no setting the threads left behind,
    // such as key frames only, may outlast the stop.
    EXPECT_EQ(slice(all, all.size() - 49), slice(clip.pictureSums(), 1));
}

} // namespace
