#include "TestPort.h"
#include "VidroTables.h"

#include <functional>
#include <numeric>
#include <set>
#include <thread>

using namespace std::chrono_literals;
using clips::Clip;
using clips::Framing;

namespace {

Clip clipOf(bool h265, int frames, int keyInterval, int bFrames = 0, int width = 176, int height = 144)
{
    return clips::encode({h265, width, height, 25, frames, keyInterval, bFrames});
}

Bytes soundByFfmpeg(const char* format, std::size_t frames)
{
    Bytes coded;
    for (std::size_t frame = 0; frame < frames; ++frame)
        coded = coded + clips::soundOf(frame);
    const clips::Folder folder;
    return clips::ffmpeg(std::string("-f ") + format + " -ar 8000 -i " + folder.write("sound", coded) + " -f s16le -");
}

TEST(Stream, DecodesEveryPictureWhateverTheChunks)
{
    for (const bool h265 : {false, true}) {
        Clip clip = clipOf(h265, 20, 8);
        clip.withSound = true;
        const Sums expected = clip.pictureSums();
        for (const std::size_t chunkSize : {1, 13, 1000, 51200}) {
            SCOPED_TRACE(testing::Message() << "H.265 " << h265 << ", chunks of " << chunkSize);
            TestPort port;
            port.unpaced();
            port.playStream(VIDRO_STREAM_REALTIME, VIDRO_SOURCE_BUFFER_MIN);
            port.input(framed(clip), chunkSize);
            EXPECT_EQ(port.waitForPictures(expected.size()), expected);
        }
    }
}

// Joined in the middle of a group, a stream with sound is taken for sound alone until a key frame is recognised.
// The first key frame here lies too deep in its block to be recognised, and the second begins one.
TEST(Stream, AJoinInMidGroupLosesNoPictureWhenItsVideoIsRecognised)
{
    constexpr std::size_t kBlock = 65536;
    constexpr std::size_t kJoin = 3;
    constexpr std::size_t kFirstKey = 10;
    Clip clip = clips::encode({false, 352, 288, 25, 30, 10, 0, 2000});
    clip.withSound = true;
    std::vector<std::size_t> keyOffsets;
    Bytes joined;
    for (std::size_t frame = kJoin; frame < clip.frames.size(); ++frame) {
        if (clip.frames[frame].key)
            keyOffsets.push_back(joined.size());
        joined = joined + framed(clip, frame);
    }
    std::size_t lead = 0;
    while (lead < kBlock
           && !((keyOffsets[0] + lead) % kBlock > 52000 && (keyOffsets[0] + lead) % kBlock < 65000
                && (keyOffsets[1] + lead) % kBlock < 40000))
        lead += 64;
    ASSERT_LT(lead, kBlock) << "no alignment gives the case";

    // The tail of a frame that began before the join.
    const Bytes stream = Bytes(lead, 0x55) + joined;
    const Sums expected = slice(clip.pictureSums(), kFirstKey);
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "paced" : "unpaced");
        TestPort port;
        if (!paced)
            port.unpaced();
        port.playStream();
        // Blocks as large as the play thread reads are read whole, however quick it is.
        port.input(stream, kBlock);
        EXPECT_EQ(port.waitForPictures(expected.size()), expected);
    }
}

TEST(Stream, AFrameFedWholeComesOutWithoutTheNext)
{
    const Clip clip = clipOf(false, 6, 3);
    const Sums expected = clip.pictureSums();
    for (const int fluency : {7, 4}) {
        TestPort port;
        VIDRO_AdjustFluency(port, fluency);
        port.playStream();
        for (std::size_t frame = 0; frame < expected.size(); ++frame) {
            port.input(framed(clip, frame));
            ASSERT_EQ(port.waitForPictures(frame + 1).back(), expected[frame]);
            EXPECT_EQ(VIDRO_GetCurTimeStamp(port), static_cast<unsigned long>(clip.start));
        }
    }
}

TEST(Stream, SixtyFourPortsPlayAtOnce)
{
    const Clip clip = clipOf(false, 10, 5);
    std::array<TestPort, 64> ports;
    for (const TestPort& port : ports)
        port.playStream();
    for (std::size_t frame = 0; frame < clip.frames.size(); ++frame) {
        for (const TestPort& port : ports)
            port.input(framed(clip, frame));
    }
    const Sums expected = clip.pictureSums();
    for (const TestPort& port : ports)
        ASSERT_EQ(port.waitForPictures(expected.size()), expected);
}

TEST(Stream, AChangeOfFormatWaitsForTheFramesBeforeIt)
{
    const std::array parts{clipOf(false, 8, 8, 2), clipOf(false, 8, 8, 2, 320, 240), clipOf(true, 8, 8, 2, 320, 240),
                           clipOf(false, 4, 4)};
    TestPort port;
    port.playStream(VIDRO_STREAM_FILE);
    VIDRO_Pause(port, 1);
    Sums expected;
    for (const Clip& part : parts) {
        port.input(framed(part));
        for (const std::string& sum : part.pictureSums())
            expected.push_back(sum);
    }
    ASSERT_TRUE(eventually([&] { return VIDRO_GetBufferValue(port, VIDRO_BUFFER_PICTURES) == 16; }));
    VIDRO_Pause(port, 0);

    EXPECT_EQ(port.waitForPictures(expected.size()), expected);
    EXPECT_GE(port.seen().sizeChanges, 2);
    EXPECT_EQ(port.seen().fileEnds, 0);
}

TEST(Stream, ShowsNothingBetweenALossAndTheNextKeyFrame)
{
    const Clip clip = clipOf(false, 20, 5);
    Bytes stream;
    for (std::size_t frame = 2; frame < clip.frames.size(); ++frame) {
        Bytes bytes = framed(clip, frame);
        if (frame == 2)
            bytes.erase(bytes.begin(), bytes.begin() + 11);
        if (frame == 12)
            bytes.resize(bytes.size() - 9);
        stream = stream + bytes;
    }
    TestPort port;
    port.unpaced();
    port.playStream();
    port.input(stream);

    Sums expected = slice(clip.pictureSums(), 5);
    expected.erase(expected.begin() + 7, expected.begin() + 10);
    EXPECT_EQ(port.waitForPictures(expected.size()), expected);
}

TEST(Stream, AFrameWithoutASliceIsHarmlessAndADecoderErrorCostsTheRestOfItsGroup)
{
    Clip clip = clipOf(false, 15, 5);
    Sums expected = clip.pictureSums();
    expected.erase(expected.begin() + 7, expected.begin() + 10);
    clip.frames[7].data = Bytes(40, 0x55);
    clip.frames.insert(clip.frames.begin() + 2, {{0, 0, 0, 1, 9, 0x30}, false});

    TestPort port;
    port.unpaced();
    port.playStream();
    port.input(framed(clip));
    EXPECT_EQ(port.waitForPictures(expected.size()), expected);
}

TEST(Stream, AResetForgetsOnlyWhatCameBeforeIt)
{
    const Clip clip = clipOf(false, 40, 20);
    const Sums expected = clip.pictureSums();
    TestPort port;
    port.playStream(VIDRO_STREAM_FILE);
    VIDRO_Pause(port, 1);
    for (int round = 0; round < 20; ++round) {
        port.input(framed(clip));
        ASSERT_TRUE(round % 2 == 0 ? VIDRO_ResetSourceBuffer(port)
                                   : VIDRO_ResetBuffer(port, VIDRO_BUFFER_VIDEO_SOURCE));
        port.input(framed(clip, 20));
        ASSERT_EQ(port.pictureAfter([&] { return VIDRO_NextFrame(port); }).sum, expected[20]);
    }
}

// The frames of the dropped pictures are those that the next frames are decoded from: they are still decoded, unseen,
// and the pictures go on at once with the frame after them, whole, after those that the decoder was holding back. A
// file counts the frames that were dropped.
TEST(Stream, PicturesGoOnWholeAtOnceAfterTheQueuedOnesAreDropped)
{
    constexpr std::size_t kQueued = 16;
    constexpr std::size_t kKeyInterval = 20;
    struct Case {
        const char* name;
        bool file;
        int bFrames;
    };
    for (const Case& one : {Case{"stream", false, 0}, Case{"stream with B-frames", false, 2}, Case{"file", true, 0}}) {
        SCOPED_TRACE(one.name);
        const Clip clip = clipOf(false, 60, kKeyInterval, one.bFrames);
        const Sums expected = clip.pictureSums();
        TestPort port;
        std::size_t before = 0; // frames that had their turn
        if (one.file) {
            port.openIndexedFile(framed(clip));
            ASSERT_TRUE(VIDRO_Play(port, nullptr));
            port.waitForPictures(2);
            ASSERT_TRUE(VIDRO_Pause(port, 1));
            before = port.seen().pictures.size();
        } else {
            // A whole group is played, and what follows it is queued behind a pause.
            port.playStream(VIDRO_STREAM_FILE);
            Bytes group;
            Bytes rest;
            for (std::size_t frame = 0; frame < clip.frames.size(); ++frame) {
                Bytes& part = frame < kKeyInterval ? group : rest;
                part = part + framed(clip, frame);
            }
            port.input(group);
            ASSERT_TRUE(eventually([&] {
                return port.seen().pictures.size() + one.bFrames >= kKeyInterval
                       && VIDRO_GetBufferValue(port, VIDRO_BUFFER_PICTURES) == 0;
            }));
            ASSERT_TRUE(VIDRO_Pause(port, 1));
            before = kKeyInterval;
            port.input(rest);
        }
        ASSERT_TRUE(eventually([&] { return VIDRO_GetBufferValue(port, VIDRO_BUFFER_PICTURES) == kQueued; }));
        ASSERT_LT(before + kQueued, 2 * kKeyInterval) << "the next picture is to need the dropped ones";
        ASSERT_TRUE(VIDRO_ResetBuffer(port, VIDRO_BUFFER_PICTURES));
        EXPECT_EQ(VIDRO_GetBufferValue(port, VIDRO_BUFFER_PICTURES), 0u);

        Sums shown = slice(expected, 0, before);
        for (const std::string& sum : slice(expected, before + kQueued))
            shown.push_back(sum);
        // A step shows the next picture, and play goes on from it.
        const std::size_t stepped = port.seen().pictures.size();
        EXPECT_EQ(port.pictureAfter([&] { return VIDRO_NextFrame(port); }).sum, shown.at(stepped));
        ASSERT_TRUE(VIDRO_Play(port, nullptr));
        // A stream goes on, so the decoder holds its last pictures back.
        const std::size_t count = shown.size() - one.bFrames;
        EXPECT_EQ(slice(port.waitForPictures(count), 0, count), slice(shown, 0, count));
        if (one.file) {
            std::vector<long> numbers;
            std::vector<long> expectedNumbers;
            for (const TestPort::Shown& picture : port.seen().pictures) {
                const auto index = static_cast<long>(numbers.size());
                expectedNumbers.push_back(numbers.size() < before ? index : index + static_cast<long>(kQueued));
                numbers.push_back(picture.frameNumber);
            }
            EXPECT_EQ(numbers, expectedNumbers);
        }
    }
}

TEST(Stream, SoundIsHeardOnlyWhenSwitchedOnAndAtNormalSpeed)
{
    Clip clip = clipOf(false, 5, 5);
    clip.withSound = true;
    TestPort heard;
    TestPort mute;
    TestPort fast;
    for (const TestPort* port : {&heard, &mute, &fast})
        port->playStream(VIDRO_STREAM_FILE);
    ASSERT_TRUE(VIDRO_PlaySoundShare(heard) && VIDRO_PlaySoundShare(fast) && VIDRO_Fast(fast));
    for (const TestPort* port : {&heard, &mute, &fast}) {
        port->input(framed(clip));
        port->waitForPictures(5);
    }

    const Bytes expected = soundByFfmpeg("alaw", 5);
    EXPECT_TRUE(eventually([&] { return heard.seen().sound == expected; }));
    EXPECT_THAT(mute.seen().sound, testing::IsEmpty());
    EXPECT_THAT(fast.seen().sound, testing::IsEmpty());
}

// Takes each picture only once the sound of every frame before it has been handed out, as a listener that keeps its
// pictures in step with its sound would; each frame is to bring one block. A picture that waits in vain fails the test
// and ends the holding.
void holdPicturesForTheirSound(TestPort& port)
{
    port.beforeEachPicture([&port, holding = true](std::size_t picturesSoFar) mutable {
        if (holding && !eventually([&] { return port.seen().blocks.size() >= picturesSoFar; })) {
            holding = false;
            ADD_FAILURE() << "picture " << picturesSoFar << " waited in vain for the sound before it";
        }
    });
}

// Every frame brings a block of sound, which is handed out once the picture of its frame has had its turn, and by
// the time the next picture is. The player keeps the first of those orders; the second is kept by a listener that
// takes each picture only once the sound before it has come, so that a sound thread held up by a busy machine holds
// the pictures up with it, while sound that waits for a later picture than its own never comes in time. Without
// pacing, the frames are given one by one, as a camera would, each once the sound before it has been handed out. The
// modes are those in which recordings and live video are played, at the fluencies that live video may have.
TEST(Stream, SoundIsHandedOutWithItsPicturesInEveryMode)
{
    constexpr int kLeastDelay = 7;
    struct Case {
        const char* name;
        unsigned long mode; // a file, or a stream
        int fluency;
    };
    constexpr unsigned long kFile = 99;
    const std::array cases{Case{"file", kFile, 4}, Case{"recorded stream", VIDRO_STREAM_FILE, 4},
                           Case{"live", VIDRO_STREAM_REALTIME, 4}, Case{"most fluent", VIDRO_STREAM_REALTIME, 1},
                           Case{"least delay", VIDRO_STREAM_REALTIME, kLeastDelay}};
    Clip clip = clipOf(false, 40, 20);
    clip.withSound = true;
    const Sums expected = clip.pictureSums();

    std::array<TestPort, cases.size()> ports;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& one = cases[i];
        holdPicturesForTheirSound(ports[i]);
        ASSERT_TRUE(VIDRO_AdjustFluency(ports[i], one.fluency));
        if (one.mode == kFile)
            ports[i].openFile(framed(clip));
        else
            ports[i].playStream(one.mode);
        ASSERT_TRUE(VIDRO_PlaySoundShare(ports[i]) && VIDRO_Play(ports[i], nullptr));
        if (one.mode != kFile && one.fluency != kLeastDelay)
            ports[i].input(framed(clip));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const TestPort& port = ports[i];
        for (std::size_t frame = 0; cases[i].fluency == kLeastDelay && frame < clip.frames.size(); ++frame) {
            port.input(framed(clip, frame));
            ASSERT_TRUE(eventually([&] { return port.seen().blocks.size() > frame; })) << "sound of frame " << frame;
        }
        ASSERT_EQ(port.waitForPictures(expected.size()), expected);
        ASSERT_TRUE(eventually([&] { return port.seen().sound.size() == 40U * 640; }));
        const TestPort::Seen seen = port.seen();
        ASSERT_EQ(seen.blocks.size(), clip.frames.size());
        for (std::size_t frame = 0; frame < seen.blocks.size(); ++frame) {
            const std::size_t picturesBefore = seen.blocks[frame].picturesBefore;
            ASSERT_GT(picturesBefore, frame) << "the sound of frame " << frame << " came before its picture";
            ASSERT_LE(picturesBefore, frame + 1) << "the sound of frame " << frame << " came after the next picture";
        }
    }
}

// The frame that a block of sound came with: each frame's sound begins with the A-law code of its number.
std::vector<long> framesOfSound(const TestPort::Seen& seen)
{
    constexpr std::size_t kBlockSize = 640;
    EXPECT_EQ(seen.sound.size(), seen.blocks.size() * kBlockSize);
    std::vector<long> frames;
    for (std::size_t at = 0; at + 1 < seen.sound.size(); at += kBlockSize) {
        const auto sample = static_cast<std::int16_t>(seen.sound[at] | seen.sound[at + 1] << 8);
        frames.push_back(std::find(A2l.begin(), A2l.begin() + 256, sample) - A2l.begin());
    }
    return frames;
}

// A seek at 3 s drops the 16 queued pictures, and a stop those that are queued then. Neither lets their sound out:
// after the seek only sound of frames read after it is heard, and nothing at all after the stop, which leaves no sound
// ahead of the pictures shown.
TEST(Stream, ASeekOrAStopLetsOutNoSoundOfThePicturesItDrops)
{
    constexpr std::size_t kQueued = 16;
    Clip clip = clipOf(false, 125, 25);
    clip.withSound = true;
    const Sums expected = clip.pictureSums();
    for (const bool file : {true, false}) {
        SCOPED_TRACE(file ? "file" : "stream");
        TestPort port;
        if (file)
            port.openIndexedFile(framed(clip));
        else
            port.playStream(VIDRO_STREAM_FILE);
        ASSERT_TRUE(VIDRO_PlaySoundShare(port) && VIDRO_Play(port, nullptr));
        if (!file)
            port.input(framed(clip));

        port.waitForPictures(75);
        const auto seekStart = std::chrono::steady_clock::now();
        ASSERT_TRUE(VIDRO_SetPlayPos(port, 0.8F));
        const auto seekEnd = std::chrono::steady_clock::now();
        const TestPort::Seen beforeSeek = port.seen();
        port.waitForPictures(beforeSeek.pictures.size() + 5);
        ASSERT_TRUE(VIDRO_Stop(port));
        const auto stopTime = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(200ms);

        const auto frameOf = [&](const TestPort::Shown& picture) {
            return std::find(expected.begin(), expected.end(), picture.sum) - expected.begin();
        };
        long lastShown = -1;
        std::set<long> shown;
        for (const TestPort::Shown& picture : beforeSeek.pictures) {
            lastShown = picture.time < seekStart ? frameOf(picture) : lastShown;
            shown.insert(frameOf(picture));
        }
        // A file goes on at frame 100; a stream with what follows the frames that were read.
        const long firstAfterSeek = file ? 100 : lastShown + 1 + static_cast<long>(kQueued);

        const TestPort::Seen seen = port.seen();
        const std::vector<long> frames = framesOfSound(seen);
        bool heardAfterSeek = false;
        for (std::size_t block = 0; block < seen.blocks.size(); ++block) {
            ASSERT_LT(seen.blocks[block].time, stopTime) << "block " << block;
            if (seen.blocks[block].time > seekStart && frames[block] < firstAfterSeek) {
                ASSERT_EQ(shown.count(frames[block]), 1U) << "block " << block << " of frame " << frames[block];
            }
            heardAfterSeek = heardAfterSeek || (seen.blocks[block].time > seekEnd && frames[block] >= firstAfterSeek);
        }
        EXPECT_TRUE(heardAfterSeek);
        EXPECT_LE(frames.back(), frameOf(seen.pictures.back())) << "sound of pictures that the stop dropped";
    }
}

// Dropping the queued pictures drops the sound that waits for them, and only that: what is heard is the sound of the
// pictures shown, each block after its picture, so that sound and pictures stay in step. With B-frames a frame's
// picture comes out a few frames after it, and its sound a muxer puts behind the frame decoded at its time: the
// pictures that the decoder holds back are shown with their sound, and the sound of those dropped goes with them,
// whatever frames it came behind. The pictures are dropped after a picture early in a group or late, with the queue
// full or nearly so behind it: while playing, as that picture is handed out, or from the test's thread once it is on
// show behind a pause; how many that are is read from the pictures shown after it.
TEST(Stream, TheSoundOfTheDroppedPicturesIsDroppedWithThem)
{
    // At least; the next frame may be queued too in the room that the picture on its way leaves.
    constexpr std::size_t kQueued = 15;
    struct Mode {
        const char* name;
        unsigned long mode; // a stream's, or none for a file
        bool paused;
    };
    struct Video {
        const char* name;
        bool h265;
        int bFrames;
    };
    constexpr std::array modes{Mode{"recorded stream", VIDRO_STREAM_FILE, false},
                               Mode{"live", VIDRO_STREAM_REALTIME, false},
                               Mode{"recorded stream after a pause", VIDRO_STREAM_FILE, true},
                               Mode{"live after a pause", VIDRO_STREAM_REALTIME, true}, Mode{"file", 0, false}};
    for (const Video& video : {Video{"H.264", false, 0}, Video{"H.264 with 2 B-frames", false, 2},
                               Video{"H.265 with 3 B-frames", true, 3}}) {
        Clip clip = clipOf(video.h265, 60, 20, video.bFrames);
        clip.withSound = true;
        const Sums expected = clip.pictureSums();
        const auto frameOf = [&](const TestPort::Shown& picture) {
            return std::find(expected.begin(), expected.end(), picture.sum) - expected.begin();
        };
        // The pictures that the decoder holds back, as many as the encoder put the decoding ahead.
        const auto held = static_cast<std::size_t>(-clip.frames.front().decodeTime);
        struct Case {
            const Mode& mode;
            std::size_t shownBefore;
        };
        std::vector<Case> cases;
        for (const std::size_t shownBefore : {11, 34}) {
            for (const Mode& mode : modes)
                cases.push_back({mode, shownBefore});
        }
        // All at once, each on its own port.
        std::array<TestPort, 2 * modes.size()> ports;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            TestPort& port = ports[i];
            const Case& one = cases[i];
            port.beforeEachPicture([&](std::size_t picturesSoFar) {
                if (picturesSoFar + 1 != one.shownBefore)
                    return;
                // Meanwhile the frames are read until the queue is full.
                EXPECT_TRUE(eventually([&] { return VIDRO_GetBufferValue(port, VIDRO_BUFFER_PICTURES) >= kQueued; }));
                EXPECT_TRUE(one.mode.paused ? VIDRO_Pause(port, 1) : VIDRO_ResetBuffer(port, VIDRO_BUFFER_PICTURES));
            });
            if (one.mode.mode == 0) {
                port.openIndexedFile(framed(clip));
                ASSERT_TRUE(VIDRO_PlaySoundShare(port) && VIDRO_Play(port, nullptr));
            } else {
                port.playStream(one.mode.mode);
                ASSERT_TRUE(VIDRO_PlaySoundShare(port));
                port.input(framed(clip));
            }
        }

        const auto check = [&](const TestPort& port, const Case& one) {
            if (one.mode.paused) {
                ASSERT_TRUE(eventually([&] { return port.seen().repeats > 0; }));
                ASSERT_TRUE(VIDRO_ResetBuffer(port, VIDRO_BUFFER_PICTURES) && VIDRO_Pause(port, 0));
            }
            // The held pictures follow at once; then those after the dropped ones.
            const std::size_t kept = one.shownBefore + held;
            const Sums soFar = port.waitForPictures(kept + 1);
            ASSERT_GT(soFar.size(), kept);
            ASSERT_EQ(slice(soFar, 0, kept), slice(expected, 0, kept));
            const long firstAfter = std::find(expected.begin(), expected.end(), soFar[kept]) - expected.begin();
            ASSERT_GE(firstAfter, static_cast<long>(kept + kQueued)) << "too few pictures were dropped";
            Sums shown = slice(expected, 0, kept);
            for (const std::string& sum : slice(expected, firstAfter))
                shown.push_back(sum);
            // A stream goes on, so the decoder holds its last pictures back.
            const std::size_t count = shown.size() - (one.mode.mode == 0 ? 0 : held);
            ASSERT_EQ(slice(port.waitForPictures(count), 0, count), slice(shown, 0, count));
            ASSERT_TRUE(eventually([&] {
                const TestPort::Seen seen = port.seen();
                return !seen.blocks.empty() && framesOfSound(seen).back() == static_cast<long>(expected.size()) - 1;
            }));

            // The sound of the frames after the last one's decode time comes behind it, before their pictures.
            const auto inStep = [&](long frame) { return frame < static_cast<long>(expected.size() - held); };
            const TestPort::Seen seen = port.seen();
            std::vector<long> framesShown;
            for (const TestPort::Shown& picture : seen.pictures) {
                if (inStep(frameOf(picture)))
                    framesShown.push_back(frameOf(picture));
            }
            std::vector<long> framesHeard = framesOfSound(seen);
            framesHeard.erase(std::remove_if(framesHeard.begin(), framesHeard.end(), std::not_fn(inStep)),
                              framesHeard.end());
            EXPECT_EQ(framesHeard, framesShown);
            for (std::size_t block = 0; block < framesHeard.size(); ++block)
                ASSERT_GT(seen.blocks[block].picturesBefore, block) << "block " << block << " came before its picture";
        };
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(testing::Message() << video.name << ", " << cases[i].mode.name << ", dropped after picture "
                                            << cases[i].shownBefore - 1);
            check(ports[i], cases[i]);
        }
    }
}

// A stream whose size changes: the decoder gives up the pictures that it held back before the new key frame is
// taken, and the sound of those pictures, which a muxer puts behind the first frames of the new size, waits for those
// frames. When the pictures are dropped, their sound goes with them.
TEST(Stream, TheSoundOfPicturesDroppedAcrossAChangeOfSizeIsDroppedWithThem)
{
    constexpr std::size_t kQueued = 15;
    constexpr std::size_t kShownBefore = 20;
    const std::array parts{clipOf(false, 30, 10, 2), clipOf(false, 30, 10, 2, 320, 240)};
    const auto held = static_cast<std::size_t>(-parts[0].frames.front().decodeTime);
    // The frames of both parts in one count of time, and the sound behind them as one stream has it.
    Clip whole = parts[0];
    Sums expected = parts[0].pictureSums();
    for (const Clip::Frame& frame : parts[1].frames) {
        whole.frames.push_back(frame);
        whole.frames.back().decodeTime += static_cast<long>(parts[0].frames.size());
    }
    for (const std::string& sum : parts[1].pictureSums())
        expected.push_back(sum);
    Bytes stream;
    for (std::size_t frame = 0; frame < whole.frames.size(); ++frame) {
        const bool first = frame < parts[0].frames.size();
        stream = stream + framed(first ? parts[0] : parts[1], first ? frame : frame - parts[0].frames.size());
        for (const std::size_t sound : whole.soundsAfter(frame))
            stream = stream + framedSound(whole, frame, sound);
    }

    TestPort port;
    port.beforeEachPicture([&](std::size_t picturesSoFar) {
        if (picturesSoFar + 1 != kShownBefore)
            return;
        EXPECT_TRUE(eventually([&] { return VIDRO_GetBufferValue(port, VIDRO_BUFFER_PICTURES) >= kQueued; }));
        EXPECT_TRUE(VIDRO_ResetBuffer(port, VIDRO_BUFFER_PICTURES));
    });
    port.playStream(VIDRO_STREAM_FILE);
    ASSERT_TRUE(VIDRO_PlaySoundShare(port));
    port.input(stream);

    const std::size_t kept = kShownBefore + held;
    const Sums soFar = port.waitForPictures(kept + 1);
    ASSERT_GT(soFar.size(), kept);
    const long firstAfter = std::find(expected.begin(), expected.end(), soFar[kept]) - expected.begin();
    ASSERT_GT(firstAfter, static_cast<long>(parts[0].frames.size())) << "the drop did not reach the change of size";
    const auto last = static_cast<long>(expected.size()) - 1;
    ASSERT_TRUE(eventually([&] {
        const TestPort::Seen seen = port.seen();
        return !seen.blocks.empty() && framesOfSound(seen).back() == last;
    }));
    // A stream goes on, so the decoder holds its last pictures back; their sound comes behind the last frame.
    const long inStep = last + 1 - static_cast<long>(held);
    std::vector<long> shown(kept);
    std::iota(shown.begin(), shown.end(), 0L);
    for (long frame = firstAfter; frame < inStep; ++frame)
        shown.push_back(frame);
    std::vector<long> heard = framesOfSound(port.seen());
    heard.erase(std::remove_if(heard.begin(), heard.end(), [&](long frame) { return frame >= inStep; }), heard.end());
    EXPECT_EQ(heard, shown);
}

// The same before the first picture, when the decoder holds none back yet. A stream paused from its start queues the
// frames up to the first block of sound, which waits for the pause to end, and those are dropped: as many pictures,
// from the first, whose sound goes with them, while that of the pictures after them is heard with those.
TEST(Stream, TheSoundOfPicturesDroppedBeforeTheFirstIsDroppedWithThem)
{
    for (const bool h265 : {false, true}) {
        Clip clip = clipOf(h265, 30, 10, h265 ? 3 : 2);
        clip.withSound = true;
        const Sums expected = clip.pictureSums();
        const auto held = static_cast<std::size_t>(-clip.frames.front().decodeTime);
        ASSERT_GT(held, 0U);
        for (const unsigned long mode : {VIDRO_STREAM_FILE, VIDRO_STREAM_REALTIME}) {
            SCOPED_TRACE(testing::Message() << "H.265 " << h265 << ", mode " << mode);
            TestPort port;
            port.playStream(mode);
            ASSERT_TRUE(VIDRO_PlaySoundShare(port) && VIDRO_Pause(port, 1));
            port.input(framed(clip));
            ASSERT_TRUE(eventually([&] { return VIDRO_GetBufferValue(port, VIDRO_BUFFER_PICTURES) == held + 1; }));
            // The sound's buffer is not one to reset.
            EXPECT_FALSE(VIDRO_ResetBuffer(port, VIDRO_BUFFER_AUDIO_SOURCE));
            EXPECT_EQ(VIDRO_GetBufferValue(port, VIDRO_BUFFER_PICTURES), held + 1);
            ASSERT_TRUE(VIDRO_ResetBuffer(port, VIDRO_BUFFER_PICTURES) && VIDRO_Pause(port, 0));

            // A stream goes on, so the decoder holds its last pictures back; their sound comes behind the last frame.
            const std::size_t inStep = expected.size() - held;
            const Sums shown = slice(expected, held + 1, inStep);
            ASSERT_EQ(slice(port.waitForPictures(shown.size()), 0, shown.size()), shown);
            ASSERT_TRUE(eventually([&] {
                const TestPort::Seen seen = port.seen();
                return !seen.blocks.empty() && framesOfSound(seen).back() == static_cast<long>(expected.size()) - 1;
            }));
            std::vector<long> heard = framesOfSound(port.seen());
            heard.erase(std::remove_if(heard.begin(), heard.end(),
                                       [&](long frame) { return frame >= static_cast<long>(inStep); }),
                        heard.end());
            std::vector<long> framesShown(shown.size());
            std::iota(framesShown.begin(), framesShown.end(), static_cast<long>(held + 1));
            EXPECT_EQ(heard, framesShown);
        }
    }
}

// A reset of the source right after the pictures are dropped starts the count of frames anew: the stream that is then
// joined in the middle of a group is heard from its first frame on, while the last picture stays until the next key
// frame.
TEST(Stream, TheSoundAfterAResetOfTheSourceIsHeardWholeThoughPicturesWereDroppedBeforeIt)
{
    constexpr std::size_t kJoinedAt = 13; // of the frames in decoding order, two groups on
    Clip clip = clipOf(false, 30, 10, 2);
    clip.withSound = true;
    const auto held = static_cast<long>(-clip.frames.front().decodeTime);
    std::atomic<bool> reset = false;
    TestPort port;
    port.beforeEachPicture([&](std::size_t picturesSoFar) {
        if (picturesSoFar != 5)
            return;
        EXPECT_TRUE(eventually([&] { return VIDRO_GetBufferValue(port, VIDRO_BUFFER_PICTURES) >= 15; }));
        EXPECT_TRUE(VIDRO_ResetBuffer(port, VIDRO_BUFFER_PICTURES)
                    && VIDRO_ResetBuffer(port, VIDRO_BUFFER_VIDEO_SOURCE));
        reset = true;
    });
    port.playStream(VIDRO_STREAM_FILE);
    ASSERT_TRUE(VIDRO_PlaySoundShare(port));
    port.input(framed(clip));
    // What is input from now on waits for the reset to be done.
    ASSERT_TRUE(eventually([&] { return reset.load(); }));
    Bytes joined;
    for (std::size_t frame = kJoinedAt; frame < clip.frames.size(); ++frame)
        joined = joined + framed(clip, frame);
    port.input(joined);

    const auto last = static_cast<long>(clip.frames.size()) - 1;
    ASSERT_TRUE(eventually([&] {
        const TestPort::Seen seen = port.seen();
        return !seen.blocks.empty() && framesOfSound(seen).back() == last;
    }));
    const std::vector<long> heard = framesOfSound(port.seen());
    std::vector<long> joinedSound(static_cast<std::size_t>(last + 1 - (static_cast<long>(kJoinedAt) - held)));
    std::iota(joinedSound.begin(), joinedSound.end(), static_cast<long>(kJoinedAt) - held);
    ASSERT_GE(heard.size(), joinedSound.size());
    EXPECT_EQ(std::vector<long>(heard.end() - static_cast<long>(joinedSound.size()), heard.end()), joinedSound);
}

// A picture's callback seeks while the sound's callback asks for that picture: the seek does not wait for the sound's
// callback to return, which waits for the picture's callback to.
TEST(Stream, APictureCallbackMaySeekWhileTheSoundCallbackTakesASnapshot)
{
    static std::atomic<int> pictures;
    static std::atomic<bool> soundWaits;
    static std::atomic<bool> pictureWaits;
    static std::atomic<bool> sought;
    pictures = 0;
    soundWaits = pictureWaits = sought = false;
    Clip clip = clipOf(false, 125, 25);
    clip.withSound = true;
    TestPort port;
    port.openIndexedFile(framed(clip));
    VIDRO_SetAudioCallBack(
        port,
        [](long number, unsigned char*, long, long, long, long) {
            if (pictures < 25 || soundWaits.exchange(true))
                return;
            if (eventually([] { return pictureWaits.load(); })) {
                std::vector<char> buffer(1 << 20);
                long width = 0;
                long height = 0;
                VIDRO_CatchPicBuf(number, buffer.data(), static_cast<long>(buffer.size()), &width, &height, 1);
            }
        },
        0);
    VIDRO_SetDisplayCallBack(
        port,
        [](long number, char*, long, long, long, long, long, long) {
            if (++pictures < 25 || !soundWaits || pictureWaits.exchange(true))
                return;
            std::this_thread::sleep_for(50ms); // the sound's callback now waits for the picture
            sought = VIDRO_SetPlayPos(number, 0.5F) != 0;
        },
        0);
    ASSERT_TRUE(VIDRO_PlaySoundShare(port) && VIDRO_Play(port, nullptr));
    EXPECT_TRUE(eventually([] { return sought.load(); }));
    const int seen = pictures;
    EXPECT_TRUE(eventually([&] { return pictures > seen + 5; })) << "no pictures after the seek";
}

TEST(Stream, TheTalkPortPlaysMuLawWithoutAnyVideo)
{
    Bytes expected = soundByFfmpeg("mulaw", 1);
    const Bytes coded = clips::soundOf(0);
    for (std::size_t i = 0; i < coded.size(); ++i) {
        if ((coded[i] & 0x7F) == 0x7F)
            std::copy_n(clips::little(coded[i] == 0xFF ? 2 : -2, 2).begin(), 2, &expected[2 * i]);
        EXPECT_EQ(A2l[256 + coded[i]], _u2l[coded[i]]);
    }

    TestPort port(499);
    port.playStream();
    VIDRO_PlaySound(port);
    port.input(Bytes{0, 0, 1, 0xFA, 10, 2} + clips::little(coded.size(), 2) + coded);
    EXPECT_TRUE(eventually([&] { return port.seen().sound == expected; }));
}

TEST(Stream, TheLowBufferCallbackFiresOnceForEachArming)
{
    static std::atomic<int> calls;
    TestPort port(400);
    VIDRO_SetSourceBufCallBack(
        port, 1000, [](long, unsigned long, long) { ++calls; }, 0);
    EXPECT_FALSE(VIDRO_ResetSourceBufFlag(port));
    port.unpaced();
    port.playStream();
    port.input(framed(clipOf(false, 3, 3)));
    port.waitForPictures(3);
    const int before = calls;
    EXPECT_THAT(before, testing::AnyOf(1, 2)) << "Play arms it too, if the thread was quicker";

    EXPECT_TRUE(VIDRO_ResetSourceBufFlag(port));
    EXPECT_TRUE(eventually([&] { return calls == before + 1; }));
}

} // namespace
