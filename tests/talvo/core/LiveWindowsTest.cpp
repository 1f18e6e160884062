/*
 * Checks which live windows play, wait for their device, or come back in the next run. The state
 * lies in the lists of CGlobalData: what plays, what was lost with its device, and what is still
 * to be resumed from the preview file. The tests fill these through CGlobalLogic, through
 * delivered library messages or directly, and a successful device login then starts what waits.
 * Windows are numbered across pages of 64, so window 130 is pane 2 of page 2.
 */
#include "LoggedIn.h"
#include "ResumePreview.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

struct LiveWindows : LoggedIn {
    // (window, channel)
    static QList<std::pair<int, int>> playing()
    {
        QList<std::pair<int, int>> windows;
        for (const REAL_PLAY_INFO& entry : CGlobalData::Instance()->GetRealPlayingList())
            windows.append({entry.window, entry.channel});
        return windows;
    }

    // (page, pane count)
    QList<std::pair<int, int>> resume()
    {
        QList<std::pair<int, int>> pages;
        // Has to be set before the file is read, as the tests do wherever windows wait to be
        // resumed.
        CGlobalData::Instance()->SetResumePreviewState(true);
        parse_resume_preview(logic->userFolder(), [&](int page, int count) { pages.append({page, count}); });
        return pages;
    }

    void writePreview(const QByteArray& xml) { writeFile(logic->userFolder() + "/preview.xml", xml); }
};

TEST_F(LiveWindows, ADeviceFillsTheSplitFromTheActiveWindowOn)
{
    const long device = connectRecorder();
    logic->startRealPlay(device, 3, 66, StreamType::Main);
    // The split has 4 panes from window 64, so from the active window 66 on only 66 and 67 are
    // left. They take channels 0 and 1, and channel 3 has to give way.
    logic->playDevice(device, 66, 4, StreamType::Sub, 64);
    EXPECT_THAT(playing(), ElementsAre(Pair(66, 0), Pair(67, 1)));

    logic->stopDevice(device);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(LiveWindows, ComeBackWithTheirDeviceUnlessTheyPlaySomethingElse)
{
    const long device = connectRecorder();
    logic->startRealPlay(device, 1, 5, StreamType::Sub);
    ASSERT_TRUE(waitUntil([&] { return !logged(LogOperation::StartPreview).isEmpty(); }));
    // For this message the result carries the window and the length carries the stream, here
    // window 5 and Sub.
    deliver(CLIENT_MSG_REALPLAY, RP_CLOSED_BY_DISCONNECT, device, 1, 5, {}, {}, StreamType::Sub);
    deliver(CLIENT_MSG_REALPLAY, RP_CLOSED_BY_DISCONNECT, device, 2, 6);
    EXPECT_THAT(playing(), IsEmpty());

    deliver(CLIENT_MSG_REALPLAY, RP_CLOSED_BY_DISCONNECT, device, 3, 7);
    logic->stopRealPlayByWnd(7); // the operator closes the pane that waits, which comes back all the same

    // Window 6 waits for channel 2, but the operator now plays channel 0 there, so the login below
    // must not bring channel 2 back.
    logic->startRealPlay(device, 0, 6, StreamType::Main);
    ASSERT_TRUE(waitUntil([&] { return logic->IsWindowPlaying(6); }));
    deliver(CLIENT_MSG_DEVICE, DEV_LOGIN_RESULT, device, 0, 1);
    EXPECT_THAT(playing(), ElementsAre(Pair(6, 0), Pair(5, 1), Pair(7, 3)));
    EXPECT_EQ(CGlobalData::Instance()->GetRealPlayingList().at(1).streamType, StreamType::Sub);

    logic->stopDevice(device);
    // Stopping the device by hand leaves nothing waiting, so another login starts nothing.
    deliver(CLIENT_MSG_DEVICE, DEV_LOGIN_RESULT, device, 0, 1);
    EXPECT_THAT(playing(), IsEmpty());
}

// A tour's step replaces what its page played and what waited there for a device, and leaves other pages alone.
TEST_F(LiveWindows, ATourStepIsWhatItsPagePlays)
{
    const long device = connectRecorder();
    CGlobalData* data = CGlobalData::Instance();
    data->SetResumePreviewState(true);
    // Page 1 covers windows 64 to 127. Of these, 67 plays, 74 is to be resumed and 84 is lost, and
    // all three must go, although 74 and 84 lie outside the tour's 4 panes. Window 5 on page 0 and
    // window 130 on page 2 must stay.
    logic->startRealPlay(device, 0, 64 + 3, StreamType::Main);
    logic->startRealPlay(device, 1, 5, StreamType::Main);
    data->InsertNeedResumePreviewInfo(device, 2, 64 + 10, StreamType::Main, false, false);
    data->AddRealPlayReconnectItem({device, 3, 64 + 20, StreamType::Main});
    data->AddRealPlayReconnectItem({device, 3, 130, StreamType::Sub});

    tagHalden_ProjectInfo shown;
    shown.windowCount = 4;
    shown.windows[1] = {true, device, 2, StreamType::Sub};
    // The message carries the tour's first window as a number in its second data pointer.
    const auto firstWindow = reinterpret_cast<const void*>(std::intptr_t{64});
    deliver(CLIENT_MSG_PLAY, PLAY_TOUR_WINDOW_MODE, 0, 0, 4, &shown, firstWindow);
    EXPECT_THAT(playing(), ElementsAre(Pair(5, 1), Pair(64 + 1, 2)));
    EXPECT_EQ(data->GetRealPlayingList().last().streamType, StreamType::Sub);

    deliver(CLIENT_MSG_DEVICE, DEV_LOGIN_RESULT, device, 0, 1);
    EXPECT_THAT(playing(), ElementsAre(Pair(5, 1), Pair(64 + 1, 2), Pair(130, 3)));
}

// A window that waits for its device, lost or not yet back from the last run, and that the tour shows again, comes back
// with the device, in the stream the tour wants, even when the tour no longer runs.
TEST_F(LiveWindows, ATourStepLeavesWaitingAWindowThatItShowsAgain)
{
    const long device = connectRecorder();
    CGlobalData* data = CGlobalData::Instance();
    data->SetResumePreviewState(true);
    logic->startRealPlay(device, 1, 64, StreamType::Main);
    ASSERT_TRUE(waitUntil([&] { return logic->IsWindowPlaying(64); }));
    deliver(CLIENT_MSG_REALPLAY, RP_CLOSED_BY_DISCONNECT, device, 1, 64);
    data->InsertNeedResumePreviewInfo(device, 2, 64 + 2, StreamType::Main, false, false);
    // The window must be lost before the tour's step, or the test would only show a playing window
    // being replaced.
    ASSERT_FALSE(logic->IsWindowPlaying(64));

    tagHalden_ProjectInfo shown;
    shown.windowCount = 4;
    shown.windows[0] = {true, device, 1, StreamType::Sub};
    shown.windows[2] = {true, device, 2, StreamType::Main};
    const auto firstWindow = reinterpret_cast<const void*>(std::intptr_t{64});
    deliver(CLIENT_MSG_PLAY, PLAY_TOUR_WINDOW_MODE, 0, 0, 4, &shown, firstWindow);

    deliver(CLIENT_MSG_DEVICE, DEV_LOGIN_RESULT, device, 0, 1);
    EXPECT_TRUE(waitUntil([&] { return logic->IsWindowPlaying(64) && logic->IsWindowPlaying(64 + 2); }));
    EXPECT_THAT(playing(), UnorderedElementsAre(Pair(64, 1), Pair(64 + 2, 2)));
    // Window 64 was lost in Main but returns in Sub, as the tour asks; window 66 wanted Main from
    // the start.
    for (const REAL_PLAY_INFO& entry : data->GetRealPlayingList())
        EXPECT_EQ(entry.streamType, entry.window == 64 ? StreamType::Sub : StreamType::Main) << entry.window;
}

TEST_F(LiveWindows, OfShownPagesAreResumedInTheNextRun)
{
    const long device = connectRecorder();
    logic->startRealPlay(device, 0, 1, StreamType::Main); // its page is not shown
    logic->startRealPlay(device, 2, 130, StreamType::Sub);
    CGlobalData::Instance()->SetRealWidgetShowed(2, true);
    CGlobalData::Instance()->SetRealWidgetPlayWndCount(2, 9);
    // Must come before TearDown(), while the windows and the user's folder are still those of this
    // run.
    save_resume_preview(logic->userFolder());

    TearDown();
    logIn();
    EXPECT_THAT(resume(), ElementsAre(Pair(2, 9)));
    // Follows resume(), so that the windows are already waiting when their device logs in.
    logic->enableAutoModDeviceIP(false); // starts the logins
    ASSERT_TRUE(waitUntil([] { return !playing().isEmpty(); }));
    EXPECT_THAT(playing(), ElementsAre(Pair(130, 2)));
}

// Windows that wait at the end of a run, lost with their device or not yet back from the run before, keep their place
// in the next, unless their pane was closed, another channel plays there now, or their device has been removed.
TEST_F(LiveWindows, ThatWaitForTheirDeviceAreResumedInTheNextRunToo)
{
    const long device = connectRecorder();
    CGlobalData* data = CGlobalData::Instance();
    data->SetResumePreviewState(true);
    // Windows 71, 65 and 64 are to survive: one not yet resumed, one lost and one playing. The
    // others must not: channel 2 in 64, where channel 0 plays by now, 69, whose pane is closed,
    // and 70, whose device does not exist.
    data->InsertNeedResumePreviewInfo(device, 3, 64 + 7, StreamType::Sub, false, false);
    logic->startRealPlay(device, 1, 64 + 1, StreamType::Main);
    ASSERT_TRUE(waitUntil([&] { return logic->IsWindowPlaying(64 + 1); }));
    deliver(CLIENT_MSG_REALPLAY, RP_CLOSED_BY_DISCONNECT, device, 1, 64 + 1);
    logic->startRealPlay(device, 0, 64, StreamType::Main);
    data->AddRealPlayReconnectItem({device, 2, 64, StreamType::Main});
    data->AddRealPlayReconnectItem({device, 2, 64 + 5, StreamType::Main});
    logic->stopRealPlayByWnd(64 + 5);
    data->AddRealPlayReconnectItem({device + 1, 0, 64 + 6, StreamType::Main});
    data->SetRealWidgetShowed(1, true);
    data->SetRealWidgetPlayWndCount(1, 9);
    save_resume_preview(logic->userFolder());

    TearDown();
    logIn();
    EXPECT_THAT(resume(), ElementsAre(Pair(1, 9)));
    const auto windows = [](const QList<REAL_PLAY_INFO>& list) {
        QList<std::tuple<int, int, int>> found; // (window, channel, stream)
        for (const REAL_PLAY_INFO& entry : list)
            found.append({entry.window, entry.channel, entry.streamType});
        return found;
    };
    using Window = std::tuple<int, int, int>;
    // The playing window comes first, then the one left from the run before, then the lost one.
    EXPECT_THAT(windows(CGlobalData::Instance()->GetWaitingList()),
                ElementsAre(Window{64, 0, StreamType::Main}, Window{64 + 7, 3, StreamType::Sub},
                            Window{64 + 1, 1, StreamType::Main}));
    logic->enableAutoModDeviceIP(false); // starts the logins
    ASSERT_TRUE(waitUntil([] { return playing().size() == 3; }));
    EXPECT_THAT(windows(CGlobalData::Instance()->GetRealPlayingList()),
                UnorderedElementsAre(Window{64, 0, StreamType::Main}, Window{64 + 7, 3, StreamType::Sub},
                                     Window{64 + 1, 1, StreamType::Main}));
}

TEST_F(LiveWindows, ADamagedPreviewFileResumesOnlyWhatIsSound)
{
    // The last text has one complete page before it breaks off, and even that page must not be
    // reported.
    for (const char* xml : {"", "\xff\xfe<", "<other><page/></other>", R"(<preview><page PageNo="1"/><page)"}) {
        writePreview(xml);
        EXPECT_THAT(resume(), IsEmpty()) << xml;
    }

    // The first page has no WndCount and is skipped together with its window 1. The second has no
    // PageNo and counts as page 0. Of its windows, 256 is refused, while 3 is kept, with the
    // unreadable channel taken as 0.
    writePreview(R"(<preview><page PageNo="4"><Monitor WndNo="1" DeviceID="7" Channel="0"/></page>
        <page WndCount="4"><Monitor WndNo="256" DeviceID="7" Channel="0"/><Monitor WndNo="3" DeviceID="7" Channel="x"/></page></preview>)");
    EXPECT_THAT(resume(), ElementsAre(Pair(0, 4)));
    int window = -1;
    int stream = -1;
    EXPECT_TRUE(CGlobalData::Instance()->NeedResumePreview(7, 0, window, stream));
    EXPECT_EQ(window, 3);
    // The first call used up the entry for window 3, and neither window 1 nor 256 may turn up in
    // its place.
    EXPECT_FALSE(CGlobalData::Instance()->NeedResumePreview(7, 0, window, stream));
}

TEST_F(LiveWindows, NothingIsResumedWithoutTheRightToMonitor)
{
    // The rights are a bit mask and USER_RIGHT_MONITOR is a bit's position, hence the shift.
    ASSERT_GT(logic->addUser("guard", "", kAllUserRights & ~(1 << USER_RIGHT_MONITOR)), 0);
    ASSERT_EQ(logic->userLogin("guard", "", AccountKind::Local, ""), 1);
    // Written after the login, so that it lands in the guard's folder. The file is sound and would
    // report page 0 with 4 panes if the right were there.
    writePreview(R"(<preview><page PageNo="0" WndCount="4"/></preview>)");
    EXPECT_THAT(resume(), IsEmpty());
}

} // namespace
