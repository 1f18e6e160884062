/*
 * Exercises the client library's start and end: which thread runs handlers, what UnInit cuts
 * short, and how a start copes with a full disk. Messages reach the test through the fixture's
 * handler, and panes count the pictures drawn. Two small companions, a thread class and XML
 * helpers, are tested without the library running.
 */
#include "CMyThread.h"
#include "EditedFiles.h"
#include "FakePane.h"
#include "FullDisk.h"
#include "HaldenXml.h"
#include "RunningClient.h"

#include <tinyxml.h>

namespace {

using LifeCycle = RunningClient;

TEST_F(LifeCycle, HandlersRunOnOneOtherThreadAndMayCallBackIn)
{
    // The client is stopped first so that the new handler is in place from the start and sees the
    // login.
    Halden_Client_UnInit();
    std::set<std::thread::id> threads;
    int channelsAtLogin = 0;
    int unInitResult = 1;
    handler = [&](const Message& message) {
        threads.insert(std::this_thread::get_id());
        Halden_DeviceInfo device;
        if (message.kind == DEV_LOGIN_RESULT && Halden_Client_GetDeviceInfo(message.deviceId, &device) > 0) {
            channelsAtLogin = device.channelCount();
            // Ending the library from its own handler must be refused, which the negative result
            // shows. The preview started next proves that it still works.
            unInitResult = Halden_Client_UnInit();
            Halden_Client_StartPreview(message.deviceId, 0, 0, StreamType::Sub, 0);
        }
        if (message.kind == PLAY_OPEN_RESULT)
            Halden_Client_StopPreviewByWnd(message.result);
    };
    start();
    connectRecorder();
    take(PLAY_CLOSE_RESULT);
    // Ends the calls of the handler before the locals it writes are read here.
    Halden_Client_UnInit();

    EXPECT_EQ(channelsAtLogin, 4);
    EXPECT_LT(unInitResult, 0);
    EXPECT_EQ(threads.size(), 1U);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0U);
}

TEST_F(LifeCycle, UnInitInMidStreamEndsEverythingAndLaterCallsFailSafely)
{
    const long recorder = connectRecorder();
    // From here on as many activities as possible are set going: planned recording, preview,
    // playback, download, talk, sound and snapshots. UnInit has to end all of them at once.
    RecordSettings settings{1, 30, false, {inHome("").toStdString()}};
    CronvidUnit plan;
    plan.enable = true;
    Halden_Client_SetRecordSettings(&settings);
    Halden_Client_SetCronvid(&plan);
    const std::time_t now = std::time(nullptr);
    Halden_Client_QueryDeviceRecord(recorder, 0, now - 86400, now, RecordType::Regular, 0);
    const auto record = take(DEV_RECORD_FOUND).record<tagHalden_RecordInfo>();

    FakePane live(0);
    FakePane playback(kPlaybackBaseWindow);
    Halden_Client_StartPreview(recorder, 0, 0, StreamType::Main, 0);
    Halden_Client_PlaybackByFile(kPlaybackBaseWindow, &record, 1, 0, onPosition, this);
    Halden_Client_StartDownloadRecordFile(&record, onPosition, this);
    Halden_Client_StartTalk(recorder);
    Halden_Client_OpenSound(0);
    take(DEV_RECORD_STARTED);
    // Both streams must be drawing before the end, or the unchanged picture count would prove
    // nothing.
    ASSERT_TRUE(live.waitForPictures(1) && playback.waitForPictures(1));
    Halden_Client_CaptureByChannel(recorder, 1, 0, nullptr);
    Halden_Client_CaptureByWnd(0, 0, nullptr);

    EXPECT_EQ(Halden_Client_UnInit(), ClientResult::Success);
    // Messages from before the end are dropped, so that any found below were delivered after
    // UnInit returned.
    forgetMessages();
    const int pictures = live.pictureCount + playback.pictureCount;
    QTest::qWait(300);
    EXPECT_EQ(live.pictureCount + playback.pictureCount, pictures);
    EXPECT_THAT(sequenceOf({kPosition, PLAY_CLOSE_RESULT, PLAY_DOWNLOAD_POS, PLAY_CAPTURE}), testing::IsEmpty());
    // The download that was cut short must leave no partial file.
    EXPECT_THAT(QDir(inHome("downloads")).entryList(QDir::Files), testing::IsEmpty());

    Halden_DeviceInfo device;
    // Claims room for one device, so the 0 afterwards must have been written by the refused call.
    int count = 1;
    EXPECT_LT(Halden_Client_GetLocalDeviceList(kDefaultGroupId, &device, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_LT(Halden_Client_RemoveDevice(recorder), 0);
    EXPECT_LT(Halden_Client_StartPreview(recorder, 0, 0, 0, 0), 0);
    EXPECT_LT(Halden_Client_UnInit(), 0);
    // These calls answer with a count or a yes or no, so 0 is their plain refusal, unlike the
    // negative codes above.
    for (const int answer :
         {Halden_Client_IsWindowPlaying(0), Halden_Client_isRecording(0), Halden_Client_isSounding(0),
          Halden_Client_IsTouring(), Halden_Client_GetUserPower(USER_RIGHT_PTZ), Halden_Client_RemoveUser("admin"),
          Halden_Client_GetFirstDevice(&device, kAllGroups)})
        EXPECT_EQ(answer, 0);
}

TEST_F(LifeCycle, UnInitDoesNotWaitForASlowDevice)
{
    // Ten minutes for an answer, so a wait for this device in UnInit could not go unnoticed.
    setSite("recorder", "delay_ms", "600000");
    restart();
    Halden_Client_AddDeviceByIP(kRecorderAddress, kPort, "admin", "", 0, "Slow", kDefaultGroupId);
    connectCamera(); // nor does the slow one hold up others
    EXPECT_EQ(Halden_Client_UnInit(), ClientResult::Success);
}

// The data folder is full as the library starts, with the files of an earlier run and with none: the start fails and
// names the folder as the cause, and one once there is room finds all as it was left.
TEST_F(LifeCycle, AStartOnAFullDataFolderNamesItAndOneWithRoomFindsAllAsItWas)
{
    // Leaves a recognisable setting in the first folder, to be looked for after the failed start.
    CronvidUnit plan;
    plan.startSecond = 3600;
    ASSERT_EQ(Halden_Client_SetCronvid(&plan), ClientResult::Success);
    Halden_Client_UnInit();

    const QTemporaryDir newHome;
    for (const QString& home : {inHome(""), newHome.path()}) {
        const LogLines log;
        EXPECT_EQ(onFullDisk([&] { return Halden_Client_Init(qUtf8Printable(home), nullptr, nullptr, 0); }),
                  ClientResult::UnknownError);
        const QString folder = QDir(home).absoluteFilePath("data");
        EXPECT_EQ(log.containing("the data folder " + folder + " cannot be written").size(), 1) << qPrintable(folder);
        // After the failed start nothing is running, so even the right account cannot log in.
        EXPECT_EQ(Halden_Client_UserLogin("admin", "", AccountKind::Local, nullptr), ClientResult::InvalidParam);
    }
    // The new folder, too, must be usable after its failed start. Then the client goes back to the
    // first one, where the plan still starts at second 3600.
    startIn(newHome.path());
    Halden_Client_UnInit();
    start();
    Halden_Client_GetCronvid(0, &plan);
    EXPECT_EQ(plan.startSecond, 3600);
}

TEST(Companions, ThreadRunsItsFunctionOnce)
{
    std::atomic<int> calls{0};
    CMyThread thread;
    // The counter is raised from the other thread; wait() returns after the function has ended, so
    // the value is final.
    thread.SetThreadProcess([](void* count) -> unsigned long { return ++*static_cast<std::atomic<int>*>(count); },
                            &calls);
    thread.start();
    ASSERT_TRUE(thread.wait());
    EXPECT_EQ(calls, 1);
}

TEST(Companions, XmlTakesWideNumbersAndPrintsOnlyWhatFits)
{
    TiXmlElement element("Monitor");
    // Five thousand million does not fit into 32 bits, so a narrower conversion on the way would
    // change the number.
    SetAttribute(element, "DeviceID", 5'000'000'000UL);
    TiXmlDocument document;
    document.InsertEndChild(element);
    const std::string expected = "<Monitor DeviceID=\"5000000000\" />\n";

    char buffer[64];
    int length = -1;
    // The one extra byte is for the terminating zero. Without it the call fails and leaves an
    // empty string, not a shortened document.
    EXPECT_TRUE(DocToString(document, buffer, static_cast<int>(expected.size()) + 1, length));
    EXPECT_EQ(std::string(buffer, length), expected);
    EXPECT_FALSE(DocToString(document, buffer, static_cast<int>(expected.size()), length));
    EXPECT_STREQ(buffer, "");
}

} // namespace
