/*
 * Checks how messages from the device library become signals of CGlobalLogic, alarms and log
 * records. deliver() plays the library's part, with a type, a sub code, a device, a channel, a
 * result, two data pointers and a length. The first test runs a table of messages past a
 * SignalLog. The next two deliver from a second thread and check that the data arrives whole on
 * the GUI thread. The last two read back from the log what alarms and ended playbacks left there.
 */
#include "ClientLog.h"
#include "FixedText.h"
#include "LoggedIn.h"
#include "SignalLog.h"

#include <atomic>
#include <thread>

namespace {

using Messages = LoggedIn;

// Some messages carry a plain number in a data pointer; such a pointer must never be dereferenced.
const void* number(std::intptr_t value)
{
    return reinterpret_cast<const void*>(value); // NOLINT(performance-no-int-to-ptr)
}

TEST_F(Messages, BecomeSignalsWithTheirArgumentsInPlace)
{
    // Each message is for device 7 and channel 2. An empty expectation means that no signal which
    // SignalLog shows was emitted, as for an unknown type or a log record without data.
    const struct {
        tagHalden_MsgType type;
        int subCode;
        int result;
        // Text, a record or a number, depending on the message. A capture without a path becomes a
        // failure notice, and with a path it becomes one of three signals, chosen by result and
        // length.
        const void* data1;
        const void* data2;
        // Not always a size: it tells the two captures with result -1 apart and names the source
        // of a playback. For a video picture it is one, and cuts "abcdef" to "abc".
        long length;
        // In showVideoRsp the channel sits above the low 24 bits, which hold the device: 2 *
        // 16777216 + 7 = 33554439.
        const char* expected;
    } cases[] = {
        {CLIENT_MSG_DEVICE, 2, 1, {}, {}, 0, ""},
        {tagHalden_MsgType(5), 1, 1, {}, {}, 0, ""},
        {CLIENT_MSG_DEVICE, DEV_LOG_RECORD, 1, {}, {}, 0, ""},
        {CLIENT_MSG_DEVICE, DEV_RECORD_FOUND, -1, {}, {}, 0, "recordSearched(7,2,,-1)"},
        {CLIENT_MSG_REALPLAY, RP_START_RESULT, 1, {}, {}, 0xFFFFFFFD, "updateRealPlayStatus(7,2,-1)"},
        {CLIENT_MSG_PLAY, PLAY_OPEN_RESULT, 5, {}, {}, 0, "showVideoRsp(5,33554439) showFishEyeEnable(5,7,2)"},
        {CLIENT_MSG_PLAY, PLAY_CAPTURE, 0, {}, {}, 0, "notice(Capture Failed!)"},
        {CLIENT_MSG_PLAY, PLAY_CAPTURE, 0, "é.jpg", {}, 0, "capturePicture(7,2,0,é.jpg)"},
        {CLIENT_MSG_PLAY, PLAY_CAPTURE, -1, "a", {}, 0, "capturePictureByDeviceConfig(7,2,-1,a)"},
        {CLIENT_MSG_PLAY, PLAY_CAPTURE, -1, "a", {}, 1, "capturePictureByPlateFunction(7,2,-1,a)"},
        {CLIENT_MSG_PLAY, PLAY_RECORD_STATUS, 5, number(1), {}, 0, "updateRecordStatus(7,2,5,true)"},
        {CLIENT_MSG_PLAY, PLAY_RECORD_STATUS_INVERTED, 5, number(1), {}, 0, "updateRecordStatus(7,2,5,false)"},
        {CLIENT_MSG_PLAY, PLAY_DOWNLOAD_POS, 9, "name", "path", 500, "updateDownloadFilesPos(7,2,9,name,path,500)"},
        {CLIENT_MSG_PLAY, PLAY_DOWNLOAD_BY_TIME_POS, 9, "name", "path", 5,
         "downloadByTimePosChanged(7,2,9,path,name,5)"},
        {CLIENT_MSG_PLAY, PLAY_DOWNLOAD_STATE, -2, {}, {}, 0, "updateDownloadFileState(7,2,,-2)"},
        {CLIENT_MSG_PLAY,
         PLAY_PLAYBACK_STOPPED,
         1,
         {},
         number(257),
         1,
         "playbackStoped(true,7,2,257) emitChangedPausedStyle(false)"},
        {CLIENT_MSG_PLAY, PLAY_TOUR_WINDOW_MODE, 4, {}, {}, 0, ""},
        {CLIENT_MSG_PLAY, PLAY_VIDEO_PICTURE, 1, "abcdef", number(8), 3, "showVideoPicture(7,abc,3,2,8,1)"},
        {CLIENT_MSG_CONFIG, CFG_SAVED, 41, number(-100), {}, 0, "deviceConfigSaved(7,2,41,-100)"},
        {CLIENT_MSG_CONFIG,
         CFG_SAVED,
         42,
         number(1),
         {},
         0,
         "outputModeConfigChanged(7,2) deviceConfigSaved(7,2,42,1)"},
        {CLIENT_MSG_CONFIG, CFG_UPGRADE_PROGRESS, 40, number(4), number(-1), 6,
         "updateDeviceBatchUpgradeProgress(7,6,2,40,4,-1)"},
        {CLIENT_MSG_TEXT, TEXT_NOTICE, 0, "Disk full", {}, 0, "notice(Disk full)"},
    };
    // Lives through the whole table, so take() must empty it after each message, or the next would
    // be compared with old signals too.
    SignalLog emitted(logic);
    for (const auto& message : cases) {
        deliver(message.type, message.subCode, 7, 2, message.result, message.data1, message.data2, message.length);
        EXPECT_EQ(emitted.take(), message.expected) << message.type << '/' << message.subCode;
    }
}

TEST_F(Messages, FromAnotherThreadArriveOnTheGuiThreadWithTheirOwnData)
{
    const QObject page;
    QStringList arrived;
    const auto note = [&](const QString& text) {
        arrived << (QThread::currentThread() == page.thread() ? text : "wrong thread");
    };
    QObject::connect(logic, &CGlobalLogic::notice, &page, note);
    QObject::connect(logic, &CGlobalLogic::deviceDisconected, &page, [&](long id) { note(QString::number(id)); });
    QObject::connect(logic, &CGlobalLogic::getQualifiedRate, &page,
                     [&](long, int, int, const QVector<int>& rates) { note(QString::number(rates.at(5))); });
    QObject::connect(logic, &CGlobalLogic::recordSearched, &page,
                     [&](long, long, const Halden_RecordInfo& record) { note(record.fileName); });

    // The thread is joined before events are processed, so the vector and the record are gone when
    // the slots run. The signals must therefore own their data, down to the sixth rate, 4096.
    std::thread([this] {
        std::vector<int> rates = {1, 2, 3, 4, 5, 4096};
        Halden_RecordInfo record;
        FixedText::write(record.fileName, "night.h264");
        // A failed login is expected as a disconnected device, whose id 7 is the first text to
        // arrive.
        deliver(CLIENT_MSG_DEVICE, DEV_LOGIN_RESULT, 7, 0, ClientResult::InvalidPassword);
        deliver(CLIENT_MSG_DEVICE, DEV_REBOOT_RESULT, 7, 0, ClientResult::Timeout);
        deliver(CLIENT_MSG_CONFIG, CFG_QUALIFIED_RATE, 7, 0, 0, rates.data());
        deliver(CLIENT_MSG_DEVICE, DEV_RECORD_FOUND, 7, 0, 0, &record);
    }).join();

    ASSERT_TRUE(waitUntil([&] { return arrived.size() == 4; }));
    EXPECT_THAT(arrived, testing::ElementsAre("7", "Reboot error,Timeout", "4096", "night.h264"));
}

// The library thread holds on to its own copies until the GUI thread has read and dropped the ones that it received,
// so that it lets go of each string and byte array last; nothing that the sanitizer sees orders the two otherwise.
TEST_F(Messages, NamesAndTextsFromAnotherThreadArriveWholeWhicheverThreadLetsGoOfThemLast)
{
    const QObject page;
    std::atomic<int> taken{0};
    QStringList arrived;
    const auto take = [&](const QString& text) {
        arrived << text;
        // Relaxed on purpose: a release here, paired with an acquire in holdOn(), would order the
        // two threads and so hide the very race that the test looks for.
        taken.fetch_add(1, std::memory_order_relaxed);
    };
    QObject::connect(logic, &CGlobalLogic::updateDownloadFileState, &page,
                     [&](long, int, const QByteArray& name, int) { take(QString::fromUtf8(name)); });
    QObject::connect(logic, &CGlobalLogic::downloadByTimeState, &page,
                     [&](long, int, const QString& name, int) { take(name); });
    QObject::connect(logic, &CGlobalLogic::notice, &page, take);
    QObject::connect(logic, &CGlobalLogic::capturePicture, &page,
                     [&](long, int, int, const QString& path) { take(path); });
    // Runs on whichever thread emits, while its copies are alive.
    const auto holdOn = [&](int count) {
        // The GUI thread must not wait here, because it is the one that raises the count and would
        // wait forever.
        if (QThread::currentThread() != page.thread())
            while (taken.load(std::memory_order_relaxed) < count)
                std::this_thread::yield();
    };
    // These slots are connected after those of page, and Qt calls slots in the order of
    // connection. The text is thus already queued for the GUI thread when the library thread
    // starts to wait; the other way round it would never arrive.
    const QObject library;
    QObject::connect(
        logic, &CGlobalLogic::updateDownloadFileState, &library, [&] { holdOn(1); }, Qt::DirectConnection);
    QObject::connect(
        logic, &CGlobalLogic::downloadByTimeState, &library, [&] { holdOn(2); }, Qt::DirectConnection);
    QObject::connect(
        logic, &CGlobalLogic::notice, &library, [&] { holdOn(3); }, Qt::DirectConnection);
    QObject::connect(
        logic, &CGlobalLogic::capturePicture, &library, [&] { holdOn(4); }, Qt::DirectConnection);

    std::thread thread([this] {
        deliver(CLIENT_MSG_PLAY, PLAY_DOWNLOAD_STATE, 7, 2, 1, "day.h264");
        deliver(CLIENT_MSG_PLAY, PLAY_DOWNLOAD_BY_TIME_STATE, 7, 2, 1, "night.h264");
        deliver(CLIENT_MSG_TEXT, TEXT_NOTICE, 0, 0, 0, "Disk full");
        deliver(CLIENT_MSG_PLAY, PLAY_CAPTURE, 7, 2, 0, "gate.jpg");
    });
    // Here the wait comes before join(), unlike in the test above: the thread cannot end until the
    // GUI thread has taken all four texts.
    const bool arrivedAll = waitUntil([&] { return arrived.size() == 4; });
    thread.join();
    // Checked only after join(), since a failed ASSERT returns at once, and destroying a thread
    // that is still joinable ends the program.
    ASSERT_TRUE(arrivedAll);
    EXPECT_THAT(arrived, testing::ElementsAre("day.h264", "night.h264", "Disk full", "gate.jpg"));
}

TEST_F(Messages, OnlyEnabledAlarmsPassAndMotionIsNotLogged)
{
    const QDateTime when(QDate(2024, 3, 1), QTime(9, 30, 5));
    QList<int> passed;
    QObject::connect(logic, &CGlobalLogic::alarmInfo, [&](const Halden_LogInfo& alarm) { passed << alarm.subType; });
    CMainIni::EnableMotionDetect(true);
    CMainIni::EnableIOAlarm(true);
    CMainIni::EnableBlindDetect(true);
    // Sends every kind up to ALARM_DISK_ERROR, with the time in seconds as the result and the
    // status as the first data pointer. Only the three enabled kinds may pass.
    for (int kind = 0; kind <= ALARM_DISK_ERROR; ++kind)
        deliver(CLIENT_MSG_ALARM, kind, 7, 2, static_cast<int>(when.toSecsSinceEpoch()), number(1));
    EXPECT_THAT(passed, testing::ElementsAre(ALARM_IO, ALARM_MOTION, ALARM_BLIND));

    CSqlLogManager::Instance()->stop();
    const QList<Halden_LogInfo> alarms = logged(0, LogType::Alarm);
    // Three alarms passed, but motion is only announced, which leaves ALARM_IO and ALARM_BLIND in
    // the log.
    ASSERT_EQ(alarms.size(), 2);
    EXPECT_EQ(alarms[1].subType, ALARM_BLIND);
    EXPECT_EQ(alarms[1].status, 1);
    EXPECT_EQ(ClientLog::timeOf(alarms[1]), when);
}

TEST_F(Messages, TheEndOfAPlaybackIsLoggedOnceWithItsOwnSource)
{
    const auto report = [this](int stopped, long source) {
        deliver(CLIENT_MSG_PLAY, PLAY_PLAYBACK_STOPPED, 7, 2, stopped, {}, {}, source);
    };
    // Five calls leave two records: a local and a device playback that ended by themselves. The
    // one stopped by hand adds none here, and neither does the callback for window 256, even when
    // it comes twice.
    report(0, 0);
    report(1, 0); // stopped by hand
    report(0, 1);
    CGlobalLogic::PlayEndCallBack(256, kPlaybackEnded, 0, logic);
    CGlobalLogic::PlayEndCallBack(256, kPlaybackEnded, 0, logic);

    CSqlLogManager::Instance()->stop();
    const QList<Halden_LogInfo> stops = logged(LogOperation::StopPlayback);
    ASSERT_EQ(stops.size(), 2);
    EXPECT_STREQ(stops[0].info, "Local Playback");
    EXPECT_STREQ(stops[1].info, "Device Playback");
    EXPECT_EQ(stops[1].channel, 2);
}

} // namespace
