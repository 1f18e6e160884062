/*
 * Tests live viewing from the picture in a pane to snapshots, PTZ, sound, talk, views and tours.
 * The fixture starts a client with a connected recorder; tests then open windows and follow them
 * through messages and through fake panes that keep the picture. The program defines its own
 * malloc_trim, which counts and can delay the library's calls, so that the release of memory can
 * be observed. Those counters are shared by all tests here, so the tests that use them set them
 * first.
 */
#include "FakePane.h"
#include "RunningClient.h"
#include "Vidro.h"

#include <malloc.h>

namespace {

// What the client library's calls of malloc_trim reach, in place of the allocator's.
std::atomic<int> heapTrims{0};
// Atomic because the library may trim on one of its own threads while the test reads.
std::atomic<bool> trimmingHeap{false};
std::atomic<int> heapTrimMilliseconds{0};

} // namespace

// Default visibility lets the dynamic linker bind the library's calls to this definition instead
// of the one in libc. The flag is up during the delay, so a test can catch a trim under way, and
// the count rises before the flag falls. The 0 says that no memory was released.
extern "C" __attribute__((visibility("default"))) int malloc_trim(size_t) noexcept
{
    trimmingHeap = true;
    QThread::msleep(static_cast<unsigned long>(heapTrimMilliseconds.load()));
    ++heapTrims;
    trimmingHeap = false;
    return 0;
}

namespace {

using namespace ClientResult;

class Live : public RunningClient {
protected:
    void SetUp() override
    {
        start();
        recorder = connectRecorder();
    }

    // A failed ASSERT here leaves this helper and not the test that called it.
    void play(int window, int channel = 0, int streamType = StreamType::Main)
    {
        ASSERT_EQ(Halden_Client_StartPreview(recorder, window, channel, streamType, 0), Success);
        EXPECT_EQ(take(PLAY_OPEN_RESULT).result, window);
    }

    // Gives -1 for a window that plays nothing, which the tour test relies on.
    static int channelIn(int window)
    {
        long deviceId = 0;
        int channel = -1;
        Halden_Client_GetWndChannelInfo(window, &deviceId, &channel);
        return channel;
    }

    // Reads the BMP header: the file size at offset 2, the width at 18 and the height at 22. The
    // size must match the real length, so a file cut short gives an invalid size. The height may
    // be negative, which means rows stored from the top down.
    static QSize sizeOfBitmap(const QString& path)
    {
        QFile file(path);
        const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
        if (!bytes.startsWith("BM") || qFromLittleEndian<int>(bytes.constData() + 2) != bytes.size())
            return {};
        return {qFromLittleEndian<int>(bytes.constData() + 18),
                std::abs(qFromLittleEndian<int>(bytes.constData() + 22))};
    }

    long recorder = 0;
};

TEST_F(Live, PicturesReachThePaneUntilItIsReplacedOrStopped)
{
    // Static because a lambda passed as a plain function pointer cannot capture.
    static long endedPane;
    Halden_Client_SetVideoDataEndCallback([](long handle) { return (endedPane = handle) != 0; });
    FakePane pane(70);
    Halden_Client_StartPreview(recorder, 70, 1, StreamType::Main, 0);
    ASSERT_TRUE(pane.waitForPictures(3));
    EXPECT_EQ(pane.size, QSize(320, 240));
    EXPECT_EQ(channelIn(70), 1);

    Halden_Client_StartPreview(connectCamera(), 70, 0, StreamType::Main, 0);
    // In this message deviceId carries the window and channel the width of the picture. Waiting
    // for it ensures that the pictures counted next come from the camera and not from the
    // recorder.
    take(PLAY_RESOLUTION_CHANGED,
         [](const Message& message) { return message.deviceId == 70 && message.channel == 320; });
    ASSERT_TRUE(pane.waitForPictures(2)) << "H.265";
    flushMessages();
    // The old stream is closed before the new one starts, though the caller never stopped it.
    const std::vector<Kind> order{RP_START_RESULT,   PLAY_OPEN_RESULT, RP_STOPPED,
                                  PLAY_CLOSE_RESULT, RP_START_RESULT,  PLAY_OPEN_RESULT};
    EXPECT_EQ(sequenceOf(order), order);

    EXPECT_EQ(Halden_Client_StopPreviewByWnd(70), Success);
    // Read directly after the stop, so that any picture drawn later would raise the count.
    const int pictures = pane.pictureCount;
    EXPECT_TRUE(waitUntil([&] { return !pane.isShowing; }));
    EXPECT_EQ(pane.pictureCount, pictures);
    EXPECT_EQ(endedPane, reinterpret_cast<long>(&pane));
    EXPECT_EQ(Halden_Client_IsWindowPlaying(70), 0);
}

TEST_F(Live, ARefusedStartIsAnsweredToo)
{
    // An unknown device, a channel with nothing connected, a channel past the recorder's four and
    // a window out of range. Each is refused by the return value and again by a message, in which
    // a negative length marks the failure.
    const struct {
        long deviceId;
        int window, channel, result;
    } cases[] = {{99, 0, 0, DeviceNotExist},
                 {recorder, 0, 3, Offline},
                 {recorder, 0, 4, InvalidParam},
                 {recorder, 320, 0, InvalidParam}};
    for (const auto& refused : cases) {
        EXPECT_EQ(Halden_Client_StartPreview(refused.deviceId, refused.window, refused.channel, 0, 0), refused.result);
        EXPECT_LT(static_cast<int>(take(RP_START_RESULT).length), 0);
        EXPECT_EQ(Halden_Client_IsWindowPlaying(refused.window), 0);
    }
}

TEST_F(Live, WindowsCanBeOpenedAndClosedWithoutEndWhileTheirPanesDie)
{
    for (int round = 0; round < 8; ++round) {
        std::vector<std::unique_ptr<FakePane>> panes;
        for (int window = 0; window < 8; ++window) {
            panes.push_back(std::make_unique<FakePane>(window));
            // Channels 0 to 2 are spread over eight windows, so channel 0 plays in windows 0, 3
            // and 6.
            Halden_Client_StartPreview(recorder, window, window % 3, StreamType::Sub, 1);
        }
        ASSERT_TRUE(panes.back()->waitForPictures(1)) << round;
        // Closes the windows of one channel. The others are still playing when their panes are
        // destroyed at the end of the round, and the next round opens the same windows again.
        Halden_Client_StopPreview(static_cast<int>(recorder), round % 3);
    }

    Halden_Client_UnInit();
    long freePorts = 0;
    // Takes ports until none is left. After UnInit all of them must be free, so fewer than
    // expected means that a window kept its port.
    for (long port = 0; VIDRO_GetPort(&port);)
        ++freePorts;
    EXPECT_EQ(freePorts, VIDRO_PORT_COUNT - 1);
    // Hands the ports back, as later tests in this process need them.
    for (long port = 1; port < VIDRO_PORT_COUNT; ++port)
        VIDRO_FreePort(port);
}

TEST_F(Live, AHiddenWindowGetsNoPicturesButStillGivesSnapshots)
{
    FakePane hidden(0);
    FakePane shown(1);
    Halden_Client_SetPlayRenderStatus(0, 64, 0);
    Halden_Client_SetPlayRenderStatus(1, -1, 1);
    play(0);
    play(1);
    // Shows that the hidden window has received its stream. The five pictures in the other window
    // then give it time in which it could have drawn, wrongly.
    take(PLAY_RESOLUTION_CHANGED, [](const Message& message) { return message.deviceId == 0; });
    ASSERT_TRUE(shown.waitForPictures(5));
    EXPECT_EQ(hidden.pictureCount, 0);

    const QString path = inHome("auto/Recorder_1/1.bmp");
    EXPECT_EQ(Halden_Client_CaptureByWnd(0, 0, qUtf8Printable(path)), Success);
    EXPECT_EQ(Halden_Client_CaptureByWnd(1, 0, nullptr), Success);
    // Window 0 was captured first, but with a path and so without a message. The first message is
    // therefore that of window 1.
    const Message named = take(PLAY_CAPTURE);
    EXPECT_EQ(named.result, 1) << "a snapshot with a path is silent";
    EXPECT_TRUE(named.bytes1.startsWith(inHome("pictures/Recorder_1_").toUtf8()));
    EXPECT_EQ(sizeOfBitmap(named.bytes1), QSize(320, 240));
    EXPECT_EQ(sizeOfBitmap(path), QSize(320, 240));

    Halden_Client_SetPlayRenderStatus(0, 1, 1);
    ASSERT_TRUE(hidden.waitForPictures(5));
    // The two windows may be a few pictures apart, hence a small difference is allowed.
    EXPECT_LT(hidden.distanceTo(shown.luma), 4) << "the same camera, undamaged";
}

TEST_F(Live, AChannelGivesASnapshotWithoutAWindow)
{
    Halden_Client_CaptureByChannel(recorder, 1, 0, nullptr);
    const Message taken = take(PLAY_CAPTURE);
    // No window is involved, which the negative result says.
    EXPECT_TRUE(taken.result < 0 && taken.length == 0);
    EXPECT_EQ(sizeOfBitmap(taken.bytes1), QSize(320, 240));

    // A channel that is offline, an unknown device and a window that plays nothing: each is
    // answered with a data1 of 0, so a caller never waits in vain.
    Halden_Client_CaptureByChannel(recorder, 3, 0, nullptr);
    Halden_Client_CaptureByChannel(99, 0, 0, nullptr);
    Halden_Client_CaptureByWnd(9, 0, nullptr);
    for (int failure = 0; failure < 3; ++failure)
        EXPECT_EQ(take(PLAY_CAPTURE).data1, 0);
}

TEST_F(Live, PtzMovesThePictureAndColourChangesIt)
{
    FakePane pane(0);
    play(0);
    ASSERT_TRUE(pane.waitForPictures(1));
    // Kept as the reference. A mean difference above 15 counts as moved and one below 6 as back,
    // with a gap between them so that noise in the picture cannot pass for either.
    const QByteArray home = pane.luma;
    EXPECT_EQ(Halden_Client_SendPTZCommand(0, Ptz::SetPreset, 5, 7), Success);
    EXPECT_EQ(Halden_Client_SendPTZCommand(0, Ptz::Left, 8, 0), Success);
    EXPECT_TRUE(waitUntil([&] { return pane.distanceTo(home) > 15; }));
    // The last argument ends the movement that the same command with 0 began. Preset 7, set before
    // moving, then leads back.
    Halden_Client_SendPTZCommand(0, Ptz::Left, 8, 1);
    Halden_Client_SendPTZCommand(0, Ptz::GotoPreset, 5, 7);
    EXPECT_TRUE(waitUntil([&] { return pane.distanceTo(home) < 6; }));
    Halden_Client_SendPTZCommand(0, Ptz::StartScan, 5, 1);
    // Earlier PTZ commands may have been answered as well, so the answer is picked by its command.
    EXPECT_EQ(take(PLAY_PTZ_RESULT, [](const Message& answer) { return answer.data1 == Ptz::StartScan; }).result,
              NotSupported);
    EXPECT_EQ(Halden_Client_SendPTZCommand(1, Ptz::Up, 5, 0), NothingPlaying);

    const double before = pane.brightness();
    tagHalden_ColorInfo colour;
    colour.brightness = 76;
    EXPECT_EQ(Halden_Client_SetColorInfo(0, &colour), Success);
    take(PLAY_COLOR_RESULT);
    EXPECT_TRUE(waitUntil([&] { return pane.brightness() > before + 30; }));
    // Cleared first, so that the 76 has to come from the library.
    Halden_Client_GetColorInfo(0, &(colour = {}));
    EXPECT_EQ(colour.brightness, 76);
}

TEST_F(Live, OneWindowIsHeardAtATime)
{
    play(0, 0);
    play(1, 1);
    Halden_Client_OpenSound(0);
    Halden_Client_OpenSound(1);
    EXPECT_EQ(std::pair(Halden_Client_isSounding(0), Halden_Client_isSounding(1)), std::pair(0, 1));
    Halden_Client_StopPreviewByWnd(1);
    // Pairs of window and on or off. Opening the sound of window 1 first silences window 0, and
    // closing window 1 ends its sound without giving it back to window 0.
    for (const auto& expected : {std::pair(0, 1), {0, 0}, {1, 1}, {1, 0}}) {
        const Message sound = take(PLAY_SOUND_RESULT);
        EXPECT_EQ(std::pair(sound.channel, sound.result), expected);
    }
    EXPECT_EQ(Halden_Client_OpenSound(1), NothingPlaying);
}

TEST_F(Live, TalkStartsOrSaysWhyNot)
{
    EXPECT_EQ(Halden_Client_StartTalk(recorder), Success);
    EXPECT_EQ(take(DEV_TALK_STARTED).deviceId, recorder);
    Halden_Client_StopTalk(recorder);

    // Makes the camera refuse talk. The call then leads to a notice for the user and to no start
    // message.
    setSite("camera", "fail", "talk:-25");
    restart();
    Halden_Client_StartTalk(connectCamera());
    EXPECT_TRUE(take(TEXT_NOTICE).bytes1.contains("does not support"));
    EXPECT_TRUE(takeAll(DEV_TALK_STARTED).empty());
}

TEST_F(Live, AViewKeepsWhatThePagePlays)
{
    EXPECT_EQ(Halden_Client_CreateViewProject("Evening", 64, 4), NothingPlaying);
    // The view covers four windows from 64 on, so window 66 becomes its third entry. Window 68
    // would be the fifth and is left out.
    play(66, 1, StreamType::Sub);
    play(68, 2);
    const int viewId = Halden_Client_CreateViewProject("Evening", 64, 4);
    EXPECT_EQ(Halden_Client_CreateViewProject("Evening", 64, 9), ViewNameExists);

    // The view is read after a restart, so it must have been stored and not merely kept in memory.
    restart();
    tagHalden_ViewProjectInfo view;
    ASSERT_EQ(Halden_Client_GetFirstViewProject(&view), Success);
    const Halden_WindowBinding& third = view.windows[2];
    EXPECT_EQ(std::tuple(view.viewId, view.windowMode, third.used, third.deviceId, third.channel, third.streamType),
              std::tuple(viewId, 4, true, recorder, 1, StreamType::Sub));
    EXPECT_FALSE(view.windows[4].used);
    EXPECT_EQ(Halden_Client_RemoveViewProject(viewId), Success);
    EXPECT_STREQ(take(PLAY_VIEW_REMOVED).record<tagHalden_ViewProjectInfo>().viewName, "Evening");
    EXPECT_LE(Halden_Client_GetViewProject(viewId, &view), 0);
}

TEST_F(Live, ATourStepsThroughItsProjectsAndWaitsForLateDevices)
{
    EXPECT_LE(Halden_Client_StartTour(0), 0);
    tagHalden_ProjectInfo single;
    single.stayTime = 1;
    single.windowCount = 1;
    // The first window has the same channel and stream in both projects, so it should play on when
    // the tour moves from one to the other.
    single.windows[0] = {true, recorder, 0, StreamType::Sub};
    tagHalden_ProjectInfo quad = single;
    quad.stayTime = 600;
    quad.windowCount = 4;
    quad.windows[3] = {true, recorder, 2, StreamType::Sub};
    quad.windows[5] = {true, recorder, 3, StreamType::Main}; // beyond its panes
    Halden_Client_AppendTourProject(&single);
    Halden_Client_AppendTourProject(&quad);
    // A window of the page that neither project uses; the tour has to close it.
    play(64 + 9, 1);

    ASSERT_EQ(Halden_Client_StartTour(64), Success);
    // Sleeps without running the event loop, unlike QTest::qWait, so nothing of the tour may have
    // been announced yet.
    QThread::msleep(100);
    EXPECT_TRUE(takeAll(PLAY_TOUR_WINDOW_MODE).empty()) << "not before the caller is back in its event loop";
    EXPECT_EQ(take(PLAY_TOUR_WINDOW_MODE).result, 1);
    const Message fourPanes = take(PLAY_TOUR_WINDOW_MODE);
    EXPECT_EQ(std::tuple(fourPanes.result, fourPanes.data2), std::tuple(4, 64L));
    const tagHalden_ProjectInfo shown = fourPanes.record<tagHalden_ProjectInfo>();
    EXPECT_EQ(shown.projectId, quad.projectId);
    EXPECT_EQ(std::tuple(shown.windows[3].used, shown.windows[3].channel, shown.windows[3].streamType),
              std::tuple(true, 2, StreamType::Sub));
    EXPECT_FALSE(shown.windows[5].used) << "what the tour shows";
    take(PLAY_OPEN_RESULT, [](const Message& opened) { return opened.result == 64 + 3; });
    EXPECT_EQ(std::tuple(channelIn(64), channelIn(64 + 3), channelIn(64 + 9)), std::tuple(0, 2, -1));
    // The one that closed is window 73. Window 64 goes from the first project to the second
    // without a break.
    EXPECT_EQ(takeAll(PLAY_CLOSE_RESULT).size(), 1U) << "a pane that keeps its channel plays on";
    Halden_Client_StopTour();
    EXPECT_EQ(Halden_Client_IsTouring(), 0);

    Halden_Client_RemoveTourProject(single.projectId);
    restart();
    EXPECT_EQ(Halden_Client_GetTourProjectsCount(), 1);
    // Started right after the restart, without waiting for the recorder's login, so the window has
    // to open once the device is there.
    Halden_Client_StartTour(0);
    take(PLAY_TOUR_WINDOW_MODE);
    Halden_Client_EnableAutoModDeviceIP(false);
    take(PLAY_OPEN_RESULT, [](const Message& opened) { return opened.result == 3; });
}

// Given back once the last window has closed, and not for windows that fail to open, which leave nothing behind.
TEST_F(Live, TheHeapIsGivenBackOnceTheLastWindowHasClosed)
{
    // Waits up to half a second for the count to go beyond the given one, then returns what it is.
    // A test can thus check that no trim came, at the cost of the full wait.
    const auto trimmedWithinAWhile = [](int count) {
        (void)waitUntil([&] { return heapTrims > count; }, std::chrono::milliseconds(500));
        return heapTrims.load();
    };
    // Earlier tests closed windows too, so the count starts afresh.
    heapTrims = 0;
    play(0, 0);
    play(1, 1);
    Halden_Client_StopPreviewByWnd(0);
    EXPECT_EQ(trimmedWithinAWhile(0), 0);
    Halden_Client_StopPreviewByWnd(1);
    EXPECT_TRUE(waitUntil([] { return heapTrims == 1; }));

    // Channel 3 is offline, so these windows never open and must cause no trim.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(Halden_Client_StartPreview(recorder, 2, 3, StreamType::Main, 0), Offline);
    EXPECT_EQ(trimmedWithinAWhile(1), 1);
}

TEST_F(Live, NoWindowOpensWhileTheHeapIsGivenBack)
{
    heapTrimMilliseconds = 300;
    play(0);
    Halden_Client_StopPreviewByWnd(0);
    // Makes sure that the trim is under way, so that the start below falls into its 300 ms.
    ASSERT_TRUE(waitUntil([] { return trimmingHeap.load(); }));
    // Has to wait for the trim to end before it returns, which is why the flag must be down
    // straight afterwards.
    EXPECT_EQ(Halden_Client_StartPreview(recorder, 1, 0, StreamType::Main, 0), Success);
    EXPECT_FALSE(trimmingHeap) << "the window opened while the heap was trimmed";
    // The delay is shared by the whole program and would slow down the trims of later tests.
    heapTrimMilliseconds = 0;
}

} // namespace
