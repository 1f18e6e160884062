/*
 * Exercises the player through its C interface: handing out ports, the order in which calls are
 * allowed, which settings outlast a stop, sound, files, callbacks and snapshots. Calls that need
 * no real playback use plain port numbers, while the rest go through a test port that feeds clips
 * and records what was shown. Pictures are compared by checksum with those of the encoded clip.
 * Much of the state belongs to a port and carries over from one play to the next, so the order of
 * calls within a test matters.
 */
#include "TestPort.h"

using testing::ElementsAre;

namespace {

// Ports 1 to 499 can be handed out. Port 0 is never offered, although it can be freed like the
// others.
TEST(Ports, TheLowestFreeOneIsHandedOut)
{
    long port = 0;
    for (long expected = 1; expected < 500; ++expected)
        ASSERT_TRUE(VIDRO_GetPort(&port) && port == expected);
    EXPECT_FALSE(VIDRO_GetPort(&port));
    EXPECT_TRUE(VIDRO_FreePort(77) && VIDRO_FreePort(300) && VIDRO_GetPort(&port));
    EXPECT_EQ(port, 77);
    // Freeing succeeds for ports that are already free too. Ports left taken would be missing in
    // the tests that follow.
    for (port = 0; port < 500; ++port)
        EXPECT_TRUE(VIDRO_FreePort(port));

    // Each call in the chain runs only if those before it failed, so the whole chain is false only
    // when every one refuses the port.
    for (const long none : {-1L, 500L, LONG_MIN}) {
        EXPECT_FALSE(VIDRO_FreePort(none) || VIDRO_OpenStream(none, nullptr, 0, 51200) || VIDRO_Play(none, nullptr)
                     || VIDRO_SetDisplayCallBack(none, nullptr, 0) || VIDRO_RefreshPlay(none));
    }
}

TEST(Ports, CallsOutOfOrderFailAndLeaveAnErrorThatStays)
{
    // A port need not have been handed out to be used.
    constexpr long port = 401;
    unsigned char byte = 0;
    EXPECT_EQ(VIDRO_GetLastError(port), VIDRO_NO_ERROR);
    EXPECT_FALSE(VIDRO_Play(port, nullptr));
    EXPECT_EQ(VIDRO_GetLastError(port), VIDRO_ERROR_ORDER);

    EXPECT_FALSE(VIDRO_OpenStream(port, nullptr, 0, 51199) || VIDRO_OpenStream(port, nullptr, 0, 102400001));
    ASSERT_TRUE(VIDRO_OpenStream(port, nullptr, 0, 51200));
    // An open stream takes data only once it is playing.
    EXPECT_FALSE(VIDRO_InputData(port, &byte, 1));
    EXPECT_TRUE(VIDRO_Play(port, nullptr) && VIDRO_InputData(port, &byte, 1));
    EXPECT_EQ(VIDRO_GetBufferValue(port, VIDRO_BUFFER_VIDEO_SOURCE), 51200U);
    // The calls that succeeded since have not cleared the error. Only another failure replaces it,
    // as the volume does below.
    EXPECT_EQ(VIDRO_GetLastError(port), VIDRO_ERROR_ORDER);

    EXPECT_TRUE(VIDRO_SetVolume(port, 1000));
    EXPECT_FALSE(VIDRO_SetVolume(port, 1001));
    EXPECT_EQ(VIDRO_GetLastError(port), VIDRO_ERROR_PARAMETER);
    EXPECT_TRUE(VIDRO_Stop(port));
    EXPECT_FALSE(VIDRO_Stop(port));
    EXPECT_EQ(VIDRO_GetLastError(port), VIDRO_ERROR_ORDER);
    // The wrong kind of close reports failure but closes the stream anyway, so the right one then
    // finds nothing to close.
    EXPECT_FALSE(VIDRO_CloseFile(port)) << "it was a stream";
    EXPECT_FALSE(VIDRO_CloseStream(port)) << "which is gone all the same";
}

TEST(Ports, AStopResetsThePlayersSettingsAndKeepsThePorts)
{
    constexpr long port = 402;
    // Each pair lies just outside its range: 11 to 50 for the display buffer and 1 to 7 for the
    // fluency.
    EXPECT_FALSE(VIDRO_SetDisplayBuf(port, 10) || VIDRO_SetDisplayBuf(port, 51) || VIDRO_AdjustFluency(port, 0)
                 || VIDRO_AdjustFluency(port, 8) || VIDRO_SetDisplayType(port, 3));
    OSD_INFO_TXT item{};
    // Turning the overlay off with another colour leaves the key at 99.
    ASSERT_TRUE(VIDRO_SetDisplayBuf(port, 50) && VIDRO_SetDisplayType(port, 2) && VIDRO_SetOverlayMode(port, 1, 99)
                && VIDRO_SetOverlayMode(port, 0, 5) && VIDRO_SetOsdTex(port, &item) == 1
                && VIDRO_DeleteOsdTex(port, 1));
    EXPECT_EQ(VIDRO_GetDisplayBuf(port), 50);

    ASSERT_TRUE(VIDRO_Stop(port));
    EXPECT_EQ(VIDRO_GetDisplayBuf(port), 16);
    EXPECT_EQ(VIDRO_GetDisplayType(port), 2);
    EXPECT_EQ(VIDRO_GetColorKey(port), 99);
    // Text numbers are not used twice: item 1 was deleted, yet the next is 2, even after the stop.
    EXPECT_EQ(VIDRO_SetOsdTex(port, &item), 2);
}

TEST(Ports, ExclusiveAndSharedSoundShutEachOtherOut)
{
    const TestPort first;
    const TestPort second;
    first.playStream();
    second.playStream();
    // Stopping the sound when none is playing counts as success, but while a port shares its sound
    // the same call fails.
    EXPECT_TRUE(VIDRO_StopSound());
    EXPECT_TRUE(VIDRO_PlaySound(first));
    EXPECT_FALSE(VIDRO_PlaySoundShare(second));
    // Stopping the port also gives up its exclusive sound, which makes room for sharing.
    EXPECT_TRUE(VIDRO_Stop(first) && VIDRO_PlaySoundShare(second));
    EXPECT_FALSE(VIDRO_PlaySound(first) || VIDRO_StopSound());
    EXPECT_TRUE(VIDRO_StopSoundShare(second) && VIDRO_PlaySound(first));
}

// The longest path that opens has 319 characters, and a file needs more than 1024 bytes.
TEST(Ports, OnlyFilesOfAUsableSizeAndPathOpen)
{
    const clips::Folder folder;
    const auto opens = [](std::string path) { return VIDRO_OpenFile(TestPort(), path.data()) == 1; };
    const auto withLength = [&](std::size_t length) {
        // Repeated slashes lead to the same file, so they pad the path to the wanted length
        // without any deeper folders.
        return folder.write(std::string(length - folder.path("f").size(), '/') + 'f', Bytes(1025));
    };
    EXPECT_TRUE(opens(withLength(319)));
    EXPECT_FALSE(opens(withLength(320)));
    EXPECT_FALSE(opens(folder.write("short", Bytes(1024))));
    EXPECT_FALSE(opens(folder.path("missing")));
    EXPECT_FALSE(opens(folder.path("")));
}

TEST(Ports, ClosingAPlayingFileStopsItAndThePortCanOpenAnother)
{
    const clips::Clip clip = clips::encode();
    TestPort port;
    port.openFile(framed(clip, clips::Framing::Ex));
    ASSERT_TRUE(VIDRO_Play(port, nullptr) && VIDRO_Pause(port, 1) && VIDRO_CloseFile(port));
    // The file ends seen so far are the baseline, so the wait below is for the end of the second
    // file.
    const TestPort::Seen before = port.seen();

    port.unpaced();
    port.openFile(framed(clip));
    ASSERT_TRUE(VIDRO_Play(port, nullptr));
    const Sums all = port.waitForFileEnd(before.fileEnds + 1);
    // Counting 49 back from the end leaves out whatever the first file had shown. The second
    // clip's first picture is not compared.
    EXPECT_EQ(slice(all, all.size() - 49), slice(clip.pictureSums(), 1));
}

TEST(Ports, TheDecodeCallbackGetsItsChosenContentUntilAStop)
{
    // A plain function pointer cannot carry captures, so the counters are static. They are atomic
    // because the callback may run on another thread.
    static std::atomic<int> pictures;
    static std::atomic<int> blocks;
    const DecCallBack count = [](long, char*, long size, FRAME_INFO* info, long) {
        pictures += info->nType == VIDRO_FORMAT_YUV420 && size == 176 * 144 * 3 / 2 && info->nFrameRate == 25;
        // 640 bytes are 320 samples of 16 bits, or 40 ms at 8000 Hz, the length of one picture at
        // 25 a second.
        blocks += info->nType == VIDRO_FORMAT_PCM16 && size == 640 && info->nFrameRate == 8000;
        // A slow listener: the file's end must wait for its last sound.
        if (info->nType == VIDRO_FORMAT_PCM16)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    clips::Clip clip = clips::encode({false, 176, 144, 25, 10, 10, 2});
    clip.withSound = true;
    TestPort port;
    port.unpaced();
    port.openFile(framed(clip));

    // Content 1 is pictures, 2 sound, 3 both and 4 neither. The pass with -1 sets no callback, so
    // its zeros show that the stop before it removed the first one.
    const std::vector<std::array<int, 3>> contentPicturesBlocks{
        {3, 10, 10}, {-1, 0, 0}, {1, 10, 0}, {2, 0, 10}, {4, 0, 0}};
    int pass = 0;
    for (const auto& [content, expectedPictures, expectedBlocks] : contentPicturesBlocks) {
        if (content >= 0) {
            ASSERT_TRUE(VIDRO_SetDecCallBack(port, count) && VIDRO_SetDecCBStream(port, content));
        }
        ASSERT_TRUE(VIDRO_PlaySound(port) && VIDRO_Play(port, nullptr));
        // The file stays open across the stops, so its ends add up and each pass waits for one
        // more.
        port.waitForFileEnd(++pass);
        const bool decodeOnly = content == 3;
        EXPECT_EQ(VIDRO_CatchPic(port, std::string("/dev/null").data(), 0), !decodeOnly);
        VIDRO_Stop(port);
        // Counts are taken after the stop and set back to 0 for the next pass.
        EXPECT_THAT((std::array{pictures.exchange(0), blocks.exchange(0)}),
                    ElementsAre(expectedPictures, expectedBlocks))
            << content;
    }
}

TEST(Ports, ColourIsAdjustedOnceAndShowsInSnapshots)
{
    const clips::Clip clip = clips::encode({false, 176, 144, 25, 1, 1});
    TestPort port;
    port.playStream();
    const auto snapshot = [&] {
        Bytes yuv(176 * 144 * 3 / 2);
        long width = 0;
        long height = 0;
        auto* buffer = reinterpret_cast<char*>(yuv.data());
        const auto size = static_cast<long>(yuv.size());
        // A buffer one byte too small gives 0, but the width and height are filled in all the
        // same.
        EXPECT_EQ(VIDRO_CatchPicBuf(port, buffer, size - 1, &width, &height, 1), 0);
        EXPECT_THAT((std::array{width, height}), ElementsAre(176, 144));
        EXPECT_EQ(VIDRO_CatchPicBuf(port, buffer, size, &width, &height, 1), size);
        return yuv;
    };
    port.input(framed(clip));
    port.waitForPictures(1);
    Bytes expected = snapshot();
    EXPECT_THAT(clip.pictureSums(), ElementsAre(clips::md5(expected.data(), expected.size())));

    ASSERT_TRUE(VIDRO_SetColor(port, 0, 65, 64, 0, 64));
    port.input(framed(clip));
    port.waitForPictures(2);
    VIDRO_Pause(port, 1);
    // A paused picture is drawn again and again. Had the adjustment changed the stored picture,
    // the luma would rise by 4 with every repeat.
    ASSERT_TRUE(eventually([&] { return port.seen().repeats >= 2; }));
    // The first 176 * 144 bytes are luma, raised by 4 and held at 255. The rest is chroma, which
    // becomes a flat 128.
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = i < std::size_t{176} * 144 ? std::min(expected[i] + 4, 255) : 128;
    EXPECT_EQ(snapshot(), expected);

    std::array<long, 4> levels{};
    ASSERT_TRUE(VIDRO_GetColor(port, 0, &levels[0], &levels[1], &levels[2], &levels[3]));
    EXPECT_THAT(levels, ElementsAre(65, 64, 0, 64));
}

} // namespace
