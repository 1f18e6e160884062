#include "CDeviceTreeView.h"
#include "CDeviceTreeWidget.h"
#include "CGlobalData.h"
#include "CPtzCtrlPanel.h"
#include "CRealPlayWidget.h"
#include "CVideoWidget.h"
#include "CVideoWnd.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "FunctionWidget.h"
#include "LiveSite.h"
#include "ModelTypes.h"
#include "QSubWidget.h"
#include "QueuedSpy.h"
#include "ResumePreview.h"
#include "TestCamera.h"
#include "UserSettings.h"

#include <QComboBox>
#include <QDirIterator>
#include <QMenu>

#include <dlfcn.h>

#include <set>

namespace {
Calls ptzCommands;
std::set<int> renderedWindows;
std::vector<std::pair<std::string, long>> deviceCommands;

template <typename Function>
Function* original(const char* mangledName)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, mangledName));
}
} // namespace

// These stand in front of the library's functions, so that the tests see the calls on their way into it.
int Halden_Client_SendPTZCommand(int window, int command, int speed, int argument)
{
    ptzCommands.push_back({window, command, speed, argument});
    void* original = dlsym(RTLD_NEXT, "_Z28Halden_Client_SendPTZCommandiiii");
    return reinterpret_cast<decltype(&Halden_Client_SendPTZCommand)>(original)(window, command, speed, argument);
}

int Halden_Client_RebootDevice(long deviceId)
{
    deviceCommands.emplace_back("reboot", deviceId);
    return original<decltype(Halden_Client_RebootDevice)>("_Z26Halden_Client_RebootDevicel")(deviceId);
}

int Halden_Client_SycDeviceTime(long deviceId)
{
    deviceCommands.emplace_back("time", deviceId);
    return original<decltype(Halden_Client_SycDeviceTime)>("_Z27Halden_Client_SycDeviceTimel")(deviceId);
}

int Halden_Client_SetPlayRenderStatus(int first, int end, int status)
{
    renderedWindows.erase(renderedWindows.lower_bound(first), renderedWindows.lower_bound(end));
    for (int window = first; status != 0 && window < end; ++window)
        renderedWindows.insert(window);
    void* original = dlsym(RTLD_NEXT, "_Z33Halden_Client_SetPlayRenderStatusiii");
    return reinterpret_cast<decltype(&Halden_Client_SetPlayRenderStatus)>(original)(first, end, status);
}

namespace {

// Not the first page, so that a pane index mistaken for a window number shows.
constexpr int kBase = kWindowsPerPage;

class LivePage : public LiveSite {
protected:
    void SetUp() override
    {
        LiveSite::SetUp();
        page = std::make_unique<CRealPlayWidget>(nullptr, kBase);
        area = page->findChild<CVideoWnd*>();
        tree = page->findChild<CDeviceTreeWidget*>();
        showOnScreen(*page, {1400, 900});
    }

    void TearDown() override
    {
        page.reset();
        LiveSite::TearDown();
    }

    CVideoFrame* frame(int pane) { return area->paneAt(pane)->surface()->videoFrame(); }
    // In a corner, where neither the idle picture nor a toast stands.
    testing::AssertionResult paneShows(int pane, const QColor& colour) { return shows(frame(pane), {4, 4}, colour); }
    testing::AssertionResult paneIsIdle(int pane)
    {
        if (!waitUntil([&] { return !area->paneAt(pane)->IsPlaying(); }))
            return testing::AssertionFailure() << "pane " << pane << " still plays";
        return paneShows(pane, CStyleManager::color(SkinRole::Video));
    }

    void open(long device, int channel)
    {
        emit tree->realPlay(device, channel, StreamType::Main, TRIGGERED_BY_DOUBLE_CLICK);
    }

    void openCameraInPane(int pane)
    {
        QTest::mouseClick(frame(pane), Qt::LeftButton);
        emit tree->realPlay(camera, 0, StreamType::Main, TRIGGERED_BY_MENU);
        ASSERT_TRUE(paneShows(pane, kBlue.rgb));
        ASSERT_TRUE(waitUntil([&] { return area->paneAt(pane)->IsPlaying(); }));
    }

    void logInWithoutRights()
    {
        ASSERT_GT(logic()->addUser("guard", "secret1", 1 << USER_RIGHT_MONITOR), 0);
        ASSERT_EQ(logic()->userLogin("guard", "secret1", 0, ""), ClientResult::Success);
    }

    std::unique_ptr<CRealPlayWidget> page;
    CVideoWnd* area = nullptr;
    CDeviceTreeWidget* tree = nullptr;
};

TEST_F(LivePage, DoubleClicksFillThePanesInTurnAndAChannelPlaysOnlyOnce)
{
    open(recorder, 0);
    open(987654, 0); // a failed start does not move on
    open(camera, 0);
    open(recorder, 63);
    EXPECT_TRUE(paneShows(0, kRed.rgb));
    EXPECT_TRUE(paneShows(1, kBlue.rgb));
    EXPECT_TRUE(paneShows(2, kRed.rgb));

    open(camera, 0);
    EXPECT_TRUE(paneShows(3, kBlue.rgb));
    EXPECT_TRUE(paneIsIdle(1));
    EXPECT_EQ(page->GetActiveWndNo(), kBase);

    const qulonglong drawn = frame(2)->picturesDrawn();
    EXPECT_TRUE(waitUntil([&] { return frame(2)->picturesDrawn() > drawn + 2; }));
    clickButton(*area->paneAt(2), "Close");
    EXPECT_TRUE(paneIsIdle(2));
}

TEST_F(LivePage, AViewOfSixtyFourPlaysAgainAndAgainAndLeavesNothingBehind)
{
    page->onViewSaved("Empty");
    page->SetRealPreviewWndCount(64);
    page->onPlayDevice(recorder, StreamType::Sub);
    ASSERT_TRUE(paneShows(63, kGreen.rgb));
    QSignalSpy views(logic(), &CGlobalLogic::viewProjectAdded);
    page->onViewSaved("All");
    page->onViewSaved("All");
    EXPECT_EQ(toasts->take(),
              (QStringList{"Edd view error,no video", "View is added success", "Edd view error,name is exist"}));
    ASSERT_EQ(views.size(), 1);

    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(frame(0), Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        menu->actions().at(0)->trigger();
        menu->close();
        for (int pane = 0; pane < 64; ++pane)
            ASSERT_TRUE(paneIsIdle(pane)) << pane;

        page->SetRealPreviewWndCount(1);
        // Twice, so that the reports of the first start arrive after the second.
        page->onPlayView(views[0][0].toInt());
        page->onPlayView(views[0][0].toInt());
        for (int pane = 0; pane < 64; ++pane) {
            ASSERT_TRUE(paneShows(pane, kGreen.rgb)) << pane;
            ASSERT_TRUE(waitUntil([&] { return area->IsChannelPlaying(recorder, pane); })) << pane;
        }
    }
}

TEST_F(LivePage, ASavedLayoutOfSixtyFourResumesWhenItsDeviceConnects)
{
    CGlobalData* data = CGlobalData::Instance();
    data->SetRealWidgetShowed(kBase / kWindowsPerPage, true);
    data->SetRealWidgetPlayWndCount(kBase / kWindowsPerPage, 64);
    for (int pane = 0; pane < 64; ++pane)
        data->InsertRealPlayingDevice(recorder, 63 - pane, kBase + pane, pane % 2, false, false);
    save_resume_preview(home.path());

    data->SetResumePreviewState(true);
    parse_resume_preview(home.path(), [&](int, int paneCount) { page->SetRealPreviewWndCount(paneCount); });
    ASSERT_EQ(page->GetRealPreviewWndCount(), 64);
    emit logic()->updateDeviceStatus(recorder, DeviceStatus::Connected);
    for (int pane = 0; pane < 64; ++pane)
        ASSERT_TRUE(paneShows(pane, pane % 2 == StreamType::Main ? kRed.rgb : kGreen.rgb)) << pane;
}

TEST_F(LivePage, PanesCreatedAfterTheirWindowsStartedShowThem)
{
    logic()->startRealPlay(camera, 0, kBase + 8, StreamType::Main);
    ASSERT_TRUE(waitUntil([&] { return logic()->IsWindowPlaying(kBase + 8); }));
    clickButton(*page, "9 Split");
    EXPECT_TRUE(paneShows(8, kBlue.rgb));
    EXPECT_TRUE(waitUntil([&] { return area->IsChannelPlaying(camera, 0); }));

    page->hide();
    page->show();
    const qulonglong drawn = frame(8)->picturesDrawn();
    EXPECT_TRUE(waitUntil([&] { return frame(8)->picturesDrawn() > drawn + 1; }));
}

TEST_F(LivePage, OnlyPanesThatCanBeSeenGetPictures)
{
    const std::set<int> split{kBase, kBase + 1, kBase + 2, kBase + 3};
    openCameraInPane(0);
    EXPECT_EQ(renderedWindows, split);

    QTest::mouseDClick(frame(2), Qt::LeftButton);
    EXPECT_EQ(renderedWindows, std::set<int>{kBase + 2});
    page->hide();
    EXPECT_TRUE(renderedWindows.empty());
    page->show();
    EXPECT_EQ(renderedWindows, std::set<int>{kBase + 2});

    QTest::mouseDClick(frame(2), Qt::LeftButton);
    EXPECT_EQ(renderedWindows, split);
    const qulonglong drawn = frame(0)->picturesDrawn();
    EXPECT_TRUE(waitUntil([&] { return frame(0)->picturesDrawn() > drawn + 1; }));

    page->hide();
    page->SetRealPreviewWndCount(9);
    EXPECT_TRUE(renderedWindows.empty());
}

TEST_F(LivePage, AutomaticStreamsFollowThePanesSize)
{
    page->SetRealPreviewWndCount(9);
    EXPECT_EQ(page->GetStreamType(StreamType::Main, TRIGGERED_BY_DOUBLE_CLICK), StreamType::Main);
    logic()->userSettings().setValue(UserSettings::kAutoStream, true);
    EXPECT_EQ(page->GetStreamType(StreamType::Main, TRIGGERED_BY_MENU), StreamType::Main);

    const std::tuple<int, int, int> cases[] = {
        {4, 3, StreamType::Main}, {6, 0, StreamType::Main}, {8, 1, StreamType::Sub}, {9, 0, StreamType::Sub}};
    for (const auto& [split, pane, stream] : cases) {
        page->SetRealPreviewWndCount(split);
        page->SetActiveWndNo(kBase + pane);
        EXPECT_EQ(page->GetStreamType(1 - stream, TRIGGERED_BY_DOUBLE_CLICK), stream) << split;
    }

    open(recorder, 5);
    EXPECT_TRUE(paneShows(0, kGreen.rgb));
    QTest::mouseDClick(frame(0), Qt::LeftButton);
    EXPECT_TRUE(paneShows(0, kRed.rgb));
    QTest::mouseDClick(frame(0), Qt::LeftButton);
    EXPECT_TRUE(paneShows(0, kGreen.rgb));
}

TEST_F(LivePage, OriginalProportionIsThatOfTheStream)
{
    page->SetRealPreviewWndCount(2); // wide panes
    area->onRealResolutionChanged(1, 1, 1);
    area->paneAt(1)->findChildren<QComboBox*>().last()->setCurrentText("Original");
    openCameraInPane(1);
    EXPECT_TRUE(waitUntil([&] { return frame(1)->width() == frame(1)->height() * 4 / 3; }));
}

TEST_F(LivePage, PanesOfALostDeviceComeBackByThemselves)
{
    openCameraInPane(2);
    writeSite(false);
    ASSERT_TRUE(paneIsIdle(2));
    writeSite(true);
    EXPECT_TRUE(paneShows(2, kBlue.rgb));
}

TEST_F(LivePage, ARenameKeepsThePanesPlayingAndANewAccountClosesThem)
{
    openCameraInPane(2);
    Halden_DeviceInfo device;
    ASSERT_GT(logic()->getDeviceInfo(camera, &device), 0);
    FixedText::write(device.deviceName, "Renamed gate");
    ASSERT_GE(logic()->editDevice(camera, &device), 0);
    const qulonglong drawn = frame(2)->picturesDrawn();
    EXPECT_TRUE(waitUntil([&] { return frame(2)->picturesDrawn() > drawn + 2; }));
    EXPECT_TRUE(area->paneAt(2)->IsPlaying());

    FixedText::write(device.userName, "someone");
    ASSERT_GE(logic()->editDevice(camera, &device), 0);
    EXPECT_TRUE(paneIsIdle(2));
}

TEST_F(LivePage, PtzReachesTheActiveWindowAndCruisesReportTheirResult)
{
    openCameraInPane(1);
    clickButton(*area->paneAt(1), "PTZ");
    auto* panel = page->findChild<CPtzCtrlPanel*>();
    EXPECT_TRUE(panel->isVisible());

    ptzCommands.clear();
    clickButton(*panel, "ZoomAdd");
    emit panel->ptzContral(PtzCode::Speed, 7);
    emit panel->ptzContral(PtzCode::AddPreset, 255);
    emit panel->ptzContral(PtzCode::GotoPreset, 255);
    emit panel->cruiseControl(PtzCode::AddCruisePoint, 1, 255, 99);
    emit panel->ptzContral(PtzCode::StartCruise, 1);
    constexpr int kWindow = kBase + 1;
    EXPECT_EQ(ptzCommands, (Calls{{kWindow, 9, 5, 0},
                                  {kWindow, 9, 5, 1},
                                  {kWindow, 17, 7, 255},
                                  {kWindow, 19, 7, 255},
                                  {kWindow, 26, 7, 6553345},
                                  {kWindow, 28, 7, 1}}));
    ASSERT_TRUE(waitUntil([&] { return !toasts->shown().isEmpty(); }));
    EXPECT_EQ(toasts->take(), QStringList{"Add preset succeed"});

    QTest::mouseClick(frame(0), Qt::LeftButton); // plays nothing
    emit panel->cruiseControl(PtzCode::ClearCruise, 1, 0, 0);
    EXPECT_EQ(toasts->take(), QStringList{CGlobalLogic::parseError(ClientResult::NothingPlaying)});
}

TEST_F(LivePage, ACruiseEditIsShownAsDoneOnlyOnceTheCameraHasDoneIt)
{
    openCameraInPane(0);
    clickButton(*area->paneAt(0), "PTZ");
    auto* panel = page->findChild<CPtzCtrlPanel*>();
    int answer = 0;
    QObject::connect(logic(), &CGlobalLogic::ptzControlAnswered, page.get(),
                     [&](int, int, int result) { answer = result; });
    // The site file is read again a little after it changes.
    const auto awaitCamera = [&](const QByteArray& lines, int expectedAnswer) {
        writeSite(true, lines);
        return waitUntil([&] {
            answer = 0;
            logic()->ptzControl(kBase, Ptz::SetPreset, 5, 1);
            return waitUntil([&] { return answer != 0; }, std::chrono::seconds(5)) && answer == expectedAnswer;
        });
    };

    ASSERT_TRUE(awaitCamera("delay_ms=600\nfail=ptz:-4\n", -4));
    toasts->take();
    emit panel->cruiseControl(PtzCode::AddCruisePoint, 1, 3, 10);
    emit panel->cruiseControl(PtzCode::ClearCruise, 1, 0, 0);
    EXPECT_TRUE(toasts->shown().isEmpty()) << "shown before the camera answered";
    ASSERT_TRUE(waitUntil([&] { return toasts->shown().size() == 2; }));
    const QString refusal = CGlobalLogic::parseError(-4);
    EXPECT_EQ(toasts->take(), (QStringList{refusal, refusal}));

    ASSERT_TRUE(awaitCamera("delay_ms=600\n", ClientResult::Success));
    toasts->take();
    emit panel->cruiseControl(PtzCode::RemoveCruisePoint, 1, 3, 10);
    EXPECT_TRUE(toasts->shown().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !toasts->shown().isEmpty(); }));
    EXPECT_EQ(toasts->take(), QStringList{"Delete preset succeed"});
}

TEST_F(LivePage, PtzAndRemovingAGroupNeedTheirRights)
{
    const long group = logic()->addGroup("Yard");
    logInWithoutRights();
    openCameraInPane(0);
    clickButton(*area->paneAt(0), "PTZ");
    emit tree->removeGroup(group);

    EXPECT_EQ(toasts->take(), (QStringList{"No Power!", "No Power!"}));
    EXPECT_FALSE(page->findChild<CPtzCtrlPanel*>()->isVisible());
    EXPECT_EQ(logic()->groups().size(), 2);
}

TEST_F(LivePage, RebootAndClockNeedTheRightToManageDevices)
{
    const Answering no("No"); // were the reboot asked about
    deviceCommands.clear();
    emit tree->synDeviceTime(camera);
    EXPECT_EQ(deviceCommands, (std::vector<std::pair<std::string, long>>{{"time", camera}}));

    deviceCommands.clear();
    logInWithoutRights();
    emit tree->rebootDevice(camera);
    emit tree->synDeviceTime(camera);
    emit tree->syncDeviceTimeByGroup(0);
    EXPECT_EQ(toasts->take(), (QStringList{"No Power!", "No Power!", "No Power!"}));
    EXPECT_TRUE(no.questions().isEmpty());
    EXPECT_TRUE(deviceCommands.empty());
}

TEST_F(LivePage, SnapshotButtonWritesThePanesPicture)
{
    openCameraInPane(3);
    QString path;
    QObject::connect(logic(), &CGlobalLogic::capturePicture, page.get(),
                     [&](long, int, int, const QString& written) { path = written; });
    clickButton(*area->paneAt(3), "Snapshot");
    ASSERT_TRUE(waitUntil([&] { return !path.isEmpty(); }));
    const QColor colour = QImage(path).pixelColor(80, 60);
    EXPECT_GT(colour.blue(), 200);
    EXPECT_LT(colour.red(), 50);
}

TEST_F(LivePage, RecordButtonLeadsToTheSettingsUntilThereIsADisk)
{
    openCameraInPane(1);
    QAbstractButton* record = findButton(*area->paneAt(1), "Record");
    RecordSettings settings;
    settings.reserveMB = 1;
    logic()->setRecordSetting(settings);

    QSignalSpy requests(page.get(), &CRealPlayWidget::emitGotoFunctionWidget);
    const Answering yes("Yes");
    record->click();
    EXPECT_EQ(takeCalls(requests), (Calls{{FW_RECORD_SETTINGS}}));
    EXPECT_FALSE(record->isChecked());
    logic()->stopRecordByWnd(kBase + 1);

    const QString disk = home.filePath("disk/");
    QDir().mkpath(disk);
    settings.disks = {disk.toStdString()};
    ASSERT_GT(logic()->setRecordSetting(settings), 0);
    record->click();
    EXPECT_TRUE(waitUntil([&] { return record->isChecked() && logic()->isRecording(kBase + 1); }));
    EXPECT_TRUE(waitUntil([&] { return QDirIterator(disk, QDir::Files, QDirIterator::Subdirectories).hasNext(); }));
    record->click();
    EXPECT_TRUE(waitUntil([&] { return !record->isChecked() && !logic()->isRecording(kBase + 1); }));
}

TEST_F(LivePage, ATourStepsThroughItsProjectsOnItsOwnPage)
{
    QAbstractButton* tour = findButton(*page, "Tour");
    tour->click();
    EXPECT_EQ(toasts->take(), QStringList{"No tour projects"});

    const CRealPlayWidget otherPage(nullptr, 0);
    addTourProject("Gate", 1, camera, 2);
    addTourProject("Depot", 6, recorder, 600);
    QueuedSpy modes(logic(), &CGlobalLogic::tourChangeWindowMode);
    tour->click();
    EXPECT_TRUE(paneShows(0, kRed.rgb));
    EXPECT_TRUE(waitUntil([&] { return page->GetRealPreviewWndCount() == 6; }));
    EXPECT_EQ(takeCalls(modes), (Calls{{1}, {6}}));
    EXPECT_EQ(otherPage.GetRealPreviewWndCount(), 4);

    tour->click();
    EXPECT_FALSE(logic()->isTouring());
}

// Fifteen channels in sixteen panes, then a tour of two channels in four: what it leaves is what the next run shows,
// whether it was stopped or still ran at the end of the run.
TEST_F(LivePage, TheLayoutThatATourLeavesIsTheOneResumed)
{
    // (pane, device, channel) of what the library shows in the page's windows
    using Shown = std::vector<std::tuple<int, long, int>>;
    const auto shown = [] {
        Shown panes;
        for (int pane = 0; pane < kWindowsPerPage; ++pane) {
            long deviceId = 0;
            int channel = 0;
            if (logic()->getWindowChannelInfo(kBase + pane, &deviceId, &channel) > 0)
                panes.emplace_back(pane, deviceId, channel);
        }
        return panes;
    };
    tagHalden_ProjectInfo project;
    FixedText::write(project.projectName, "Doors");
    project.windowCount = 4;
    project.stayTime = 600;
    project.windows[0] = {true, camera, 0, StreamType::Main};
    project.windows[3] = {true, recorder, 40, StreamType::Sub};
    ASSERT_GT(logic()->appendTourProject(&project), 0);
    const Shown tourPanes{{0, camera, 0}, {3, recorder, 40}};
    QAbstractButton* tour = findButton(*page, "Tour");
    CGlobalData* data = CGlobalData::Instance();

    for (const bool stopped : {true, false}) {
        SCOPED_TRACE(stopped ? "stopped" : "still running");
        clickButton(*page, "16 Split");
        for (int pane = 0; pane < 15; ++pane)
            logic()->startRealPlay(recorder, pane, kBase + pane, StreamType::Main);
        ASSERT_TRUE(waitUntil([&] { return shown().size() == 15; }));

        tour->click();
        ASSERT_TRUE(waitUntil([&] { return shown() == tourPanes; }));
        ASSERT_TRUE(waitUntil([&] { return page->GetRealPreviewWndCount() == 4; }));
        if (stopped)
            tour->click();
        // As the page manager notes the layout at the end of a run.
        data->SetRealWidgetShowed(kBase / kWindowsPerPage, true);
        data->SetRealWidgetPlayWndCount(kBase / kWindowsPerPage, page->GetRealPreviewWndCount());
        save_resume_preview(home.path());
        if (!stopped)
            tour->click();

        // The next run, on this page.
        for (int pane = 0; pane < kWindowsPerPage; ++pane)
            logic()->stopRealPlayByWnd(kBase + pane);
        ASSERT_TRUE(waitUntil([&] { return shown().empty(); }));
        page->SetRealPreviewWndCount(1);
        data->SetResumePreviewState(true);
        std::vector<std::pair<int, int>> pages;
        parse_resume_preview(home.path(), [&](int index, int paneCount) {
            pages.emplace_back(index, paneCount);
            page->SetRealPreviewWndCount(paneCount);
        });
        EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{kBase / kWindowsPerPage, 4}}));
        emit logic()->updateDeviceStatus(recorder, DeviceStatus::Connected);
        emit logic()->updateDeviceStatus(camera, DeviceStatus::Connected);
        EXPECT_TRUE(paneShows(0, kBlue.rgb));
        EXPECT_TRUE(paneShows(3, kGreen.rgb));
        EXPECT_EQ(shown(), tourPanes);
        data->SetResumePreviewState(false);
    }
}

TEST_F(LivePage, OneDeviceTalksAtATime)
{
    CGlobalData* data = CGlobalData::Instance();
    emit tree->talk(recorder);
    emit tree->talk(camera);
    EXPECT_FALSE(data->GetDevice(recorder)->talking);
    EXPECT_EQ(data->GetTalkingDeviceID(), camera);
    emit tree->talk(camera);
    EXPECT_FALSE(data->GetDevice(camera)->talking);
    EXPECT_EQ(data->GetTalkingDeviceID(), -1);
}

// The project's own standard camera, beside the simulated devices: its row offers what it can do, and the page tells
// how it went.
TEST_F(LivePage, AStandardCameraRestartsAndTakesTheTimeFromTheTree)
{
    TestCamera standard;
    ASSERT_GT(logic()->addDevice(kDefaultGroupId, LoginType::Address, "127.0.0.1", standard.port(), {}, "admin",
                                 "secret", "Porch", VendorKind::Onvif),
              0);
    auto* view = tree->findChild<CDeviceTreeView*>();
    const auto row = [view] {
        QAbstractItemModel& model = *view->model();
        return model.match(model.index(0, 0), Qt::DisplayRole, "Porch", 1, Qt::MatchRecursive).value(0);
    };
    ASSERT_TRUE(waitUntil([&] { return row().data(ROLE_CONNECTED).toInt() > 0; }));
    const auto choose = [&](const QString& entry) {
        emit view->rightClicked(row());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList entries;
        QAction* chosen = nullptr;
        for (QAction* action : menu ? menu->actions() : QList<QAction*>()) {
            entries << action->text();
            chosen = action->text() == entry ? action : chosen;
        }
        if (menu)
            menu->close();
        if (chosen)
            chosen->trigger(); // the menu may be gone when this returns
        return entries.join('|');
    };

    EXPECT_EQ(choose("Sync The System Time"), "Main Stream|Extra Stream|Reboot Device|Sync The System Time");
    EXPECT_TRUE(standard.waitUntilSaid("time Manual false"));
    standard.command("quirk fixed-clock on");
    choose("Sync The System Time");
    ASSERT_TRUE(waitUntil([&] { return !toasts->shown().isEmpty(); }));
    EXPECT_EQ(toasts->take(), QStringList{CGlobalLogic::parseError(ClientResult::InvalidParam)})
        << "a success is quiet";

    QObject::connect(logic(), &CGlobalLogic::notice, page.get(), &FancyMessageBox::showMessage); // as app/ does
    const Answering yes("Yes");
    choose("Reboot Device");
    EXPECT_TRUE(standard.waitUntilSaid("reboot"));
    ASSERT_TRUE(waitUntil([&] { return !toasts->shown().isEmpty(); }));
    EXPECT_EQ(toasts->take(), QStringList{"Reboot device success"});
    EXPECT_EQ(yes.questions().size(), 1);
}

} // namespace
