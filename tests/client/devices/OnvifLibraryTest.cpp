// A standard camera, seen through the exported functions.
#include "FakePane.h"
#include "RunningClient.h"
#include "TestCamera.h"

#include <QFileInfo>

namespace {

using namespace ClientResult;

class OnvifInTheLibrary : public RunningClient {
protected:
    void SetUp() override
    {
        qputenv("TALVO_ONVIF_TIMEOUT_SCALE", "0.3");
        RunningClient::SetUp();
    }

    void add(const TestCamera& camera)
    {
        id = Halden_Client_AddDeviceByIP("127.0.0.1", camera.port(), "admin", "secret", VendorKind::Onvif, "Door", 0);
        ASSERT_EQ(take(DEV_LOGIN_RESULT).result, Success);
    }

    // And shows its extra stream in window 0, which is the pane's.
    void addAndWatch(const TestCamera& camera, FakePane& pane)
    {
        ASSERT_NO_FATAL_FAILURE(add(camera));
        Halden_Client_StartPreview(id, 0, 0, StreamType::Sub, 0);
        ASSERT_TRUE(pane.waitForPictures(1));
    }

    std::vector<tagHalden_RecordInfo> recordings() const
    {
        std::vector<tagHalden_RecordInfo> found(4);
        int count = 4;
        const std::time_t now = std::time(nullptr);
        Halden_Client_QureyLocalRecordByChannel(id, 0, now - 600, now + 600, RecordType::All, found.data(), &count);
        found.resize(count);
        return found;
    }

    long id = 0;
};

TEST_F(OnvifInTheLibrary, ShowsRecordsAndPlaysBackAnOddSizedH265Camera)
{
    TestCamera camera({"--codec", "h265", "--size", "650x366", "--quirk", "sdp-only", "--quirk", "clock-off"});
    add(camera);
    const QTemporaryDir disk;
    RecordSettings settings{1, 30, false, {disk.path().toStdString() + '/'}};
    ASSERT_EQ(Halden_Client_SetRecordSettings(&settings), Success);

    FakePane pane(0);
    Halden_Client_StartPreview(id, 0, 0, StreamType::Main, 0);
    ASSERT_TRUE(pane.waitForPictures(2));
    EXPECT_EQ(pane.size, QSize(648, 360)); // the framing counts in eights
    Halden_Client_CaptureByWnd(0, 0, nullptr);
    EXPECT_GT(QFileInfo(take(PLAY_CAPTURE).bytes1).size(), 648 * 360);
    camera.command("event motion 0 on");
    EXPECT_EQ(take(ALARM_MOTION).deviceId, id);

    CronvidUnit plan;
    plan.enable = true;
    Halden_Client_SetCronvid(&plan);
    take(DEV_RECORD_STARTED);
    ASSERT_TRUE(pane.waitForPictures(30));
    plan.enable = false;
    Halden_Client_SetCronvid(&plan);
    take(DEV_RECORD_STOPPED);

    const auto files = recordings();
    ASSERT_EQ(files.size(), 1U);
    FakePane playback(kPlaybackBaseWindow);
    Halden_Client_PlaybackByFile(kPlaybackBaseWindow, files.data(), 1, 0, onPosition, this);
    take(kPosition, [](const Message& position) { return position.result == kPlaybackEnded; });
    EXPECT_GT(playback.pictureCount, 0);
    EXPECT_EQ(playback.size, pane.size);
}

TEST_F(OnvifInTheLibrary, TakesPartInToursAndViews)
{
    TestCamera camera({"--channels", "2"});
    add(camera);
    FakePane pane(0);
    for (const int channel : {0, 1}) {
        tagHalden_ProjectInfo step;
        step.stayTime = channel == 0 ? 1 : 600;
        step.windowCount = 1;
        step.windows[0] = {true, id, channel, channel == 0 ? StreamType::Main : StreamType::Sub};
        Halden_Client_AppendTourProject(&step);
    }
    ASSERT_EQ(Halden_Client_StartTour(0), Success);
    ASSERT_TRUE(waitUntil([&] { return pane.size == QSize(320, 184); }));
    Halden_Client_StopTour();

    tagHalden_ViewProjectInfo view;
    ASSERT_EQ(Halden_Client_GetViewProject(Halden_Client_CreateViewProject("Door", 0, 1), &view), Success);
    const Halden_WindowBinding& shown = view.windows[0];
    EXPECT_EQ(std::tuple(shown.deviceId, shown.channel, shown.streamType), std::tuple(id, 1, StreamType::Sub));
}

// How a camera's web service is away: stopped, or hanging.
struct ServiceOutage {
    const char* name;
    const char* away;
    const char* back;
};

class OnvifOutage : public OnvifInTheLibrary, public testing::WithParamInterface<ServiceOutage> {};

// Its web service is back before its pictures, twice: the camera is online with its events, and its window waits for
// the pictures, whose loss stands until they are back.
TEST_P(OnvifOutage, ALostCameraComesBackByItselfBeforeItsPictures)
{
    TestCamera camera;
    FakePane pane(0);
    ASSERT_NO_FATAL_FAILURE(addAndWatch(camera, pane));
    ASSERT_TRUE(camera.waitUntilSaid("subscribed"));
    camera.command("rtsp off");
    EXPECT_EQ(take(ALARM_VIDEO_LOSS).data1, 0);
    for (int outage = 1; outage <= 2; ++outage) {
        camera.command(GetParam().away);
        take(RP_CLOSED_BY_DISCONNECT);
        take(DEV_DISCONNECTED);
        camera.command(GetParam().back);
        take(DEV_LOGIN_RESULT, [](const Message& login) { return login.result == Success; });
        Halden_Client_StartPreview(id, 0, 0, StreamType::Sub, 0); // as the program does for a lost window
        ASSERT_TRUE(camera.waitUntilSaid("subscribed", 1 + outage));
    }
    camera.command("event tamper 0 on");
    EXPECT_EQ(take(ALARM_BLIND).data1, 0);
    EXPECT_EQ(sequenceOf({ALARM_VIDEO_LOSS}), std::vector<Kind>());

    camera.command("rtsp on");
    EXPECT_TRUE(pane.waitForPictures(1));
    EXPECT_NE(take(ALARM_VIDEO_LOSS).data1, 0);
    EXPECT_EQ(sequenceOf({DEV_DISCONNECTED, RP_CLOSED_BY_DISCONNECT}), std::vector<Kind>());
}

INSTANTIATE_TEST_SUITE_P(Services, OnvifOutage,
                         testing::Values(ServiceOutage{"Stopped", "onvif off", "onvif on"},
                                         ServiceOutage{"Hanging", "quirk hang on", "quirk hang off"}),
                         [](const auto& info) { return info.param.name; });

// How a video loss ends whose pictures never return.
struct LossEnd {
    enum Way { WindowClosedOnceBack, WindowsShowOthersMeanwhile, DeviceRemoved };
    const char* name;
    Way way;
};

class OnvifLostPictures : public OnvifInTheLibrary, public testing::WithParamInterface<LossEnd> {};

// The camera is lost after its pictures, which two windows showed, and they never return. The loss ends once: with the
// window that waits for them once the camera is back, with the last of the windows that are given to other devices
// while it is away, or with the device, which is removed while the camera is away.
TEST_P(OnvifLostPictures, EndWithTheirWindowOrTheirDevice)
{
    TestCamera camera;
    FakePane pane(0);
    FakePane other(1);
    ASSERT_NO_FATAL_FAILURE(addAndWatch(camera, pane));
    Halden_Client_StartPreview(id, 1, 0, StreamType::Main, 0);
    ASSERT_TRUE(other.waitForPictures(1));
    camera.command("rtsp off");
    EXPECT_EQ(take(ALARM_VIDEO_LOSS).data1, 0);
    camera.command("onvif off");
    for (int window = 0; window < 2; ++window) // as the program does, which keeps them to start again
        Halden_Client_StopPreviewByWnd(take(RP_CLOSED_BY_DISCONNECT).result);
    take(DEV_DISCONNECTED);
    EXPECT_EQ(sequenceOf({ALARM_VIDEO_LOSS}), std::vector<Kind>()); // an end would have come before

    const auto isBack = [this](const Message& login) { return login.deviceId == id && login.result == Success; };
    switch (GetParam().way) {
    case LossEnd::WindowClosedOnceBack:
        camera.command("onvif on");
        take(DEV_LOGIN_RESULT, isBack);
        Halden_Client_StartPreview(id, 0, 0, StreamType::Sub, 0);
        flushMessages();
        EXPECT_EQ(sequenceOf({ALARM_VIDEO_LOSS}), std::vector<Kind>());
        Halden_Client_StopPreviewByWnd(0);
        break;
    case LossEnd::WindowsShowOthersMeanwhile: {
        const long recorder = connectRecorder();
        EXPECT_EQ(sequenceOf({ALARM_VIDEO_LOSS}), std::vector<Kind>());
        Halden_Client_StartPreview(recorder, 0, 0, StreamType::Sub, 0);
        const long simulatedCamera = connectCamera(); // its login is told after what the first window set off
        EXPECT_EQ(sequenceOf({ALARM_VIDEO_LOSS}), std::vector<Kind>()); // the other window still waits
        Halden_Client_StartPreview(simulatedCamera, 1, 0, StreamType::Sub, 0);
        break;
    }
    case LossEnd::DeviceRemoved:
        Halden_Client_RemoveDevice(id);
        break;
    }
    EXPECT_NE(take(ALARM_VIDEO_LOSS, [this](const Message& loss) { return loss.deviceId == id; }).data1, 0);

    if (GetParam().way == LossEnd::WindowsShowOthersMeanwhile) {
        camera.command("onvif on");
        take(DEV_LOGIN_RESULT, isBack);
    }
    flushMessages();
    EXPECT_EQ(sequenceOf({ALARM_VIDEO_LOSS}), std::vector<Kind>());
}

INSTANTIATE_TEST_SUITE_P(Outlasting, OnvifLostPictures,
                         testing::Values(LossEnd{"TheWindowIsClosedOnceTheCameraIsBack", LossEnd::WindowClosedOnceBack},
                                         LossEnd{"TheWindowsShowOtherDevicesMeanwhile",
                                                 LossEnd::WindowsShowOthersMeanwhile},
                                         LossEnd{"TheDeviceIsRemoved", LossEnd::DeviceRemoved}),
                         [](const auto& info) { return info.param.name; });

// Its web service still answers: the camera is there, and only its pictures are missed.
TEST_F(OnvifInTheLibrary, ACameraWithoutPicturesIsStillOnlineAndRaisesItsAlarms)
{
    TestCamera camera;
    FakePane pane(0);
    ASSERT_NO_FATAL_FAILURE(addAndWatch(camera, pane));
    ASSERT_TRUE(camera.waitUntilSaid("subscribed"));
    camera.command("rtsp off");
    take(ALARM_VIDEO_LOSS);
    camera.command("event motion 0 on");
    EXPECT_EQ(take(ALARM_MOTION).data1, 0);
    camera.command("rtsp on");
    EXPECT_TRUE(pane.waitForPictures(1));
    EXPECT_NE(take(ALARM_VIDEO_LOSS).data1, 0);
    EXPECT_EQ(sequenceOf({DEV_DISCONNECTED, RP_CLOSED_BY_DISCONNECT}), std::vector<Kind>());
    EXPECT_EQ(camera.said("subscribed").size(), 1);
    EXPECT_EQ(camera.said("unsubscribed"), QStringList());
}

} // namespace
