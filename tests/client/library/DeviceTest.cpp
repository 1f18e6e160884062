/*
 * Drives the client library through its C interface against a simulated camera and recorder, and
 * checks the messages that come back. A test changes the simulated devices with setSite, calls the
 * library, and takes the resulting messages by kind; their order and number matter as much as
 * their contents. Stored device records are read back to see what a login, loss or edit left
 * behind. The retry schedule is tested by itself, without a running client.
 */
#include "FixedText.h"
#include "ReplaceFile.h"
#include "RunningClient.h"
#include "connection/Retries.h"
#include "records/config/Channels.h"

namespace {

using namespace ClientResult;
using testing::ElementsAre;

class Devices : public RunningClient {
protected:
    // A failed lookup marks the test as failed but still returns the record, so callers carry on.
    static Halden_DeviceInfo stored(long deviceId)
    {
        Halden_DeviceInfo device;
        EXPECT_EQ(Halden_Client_GetDeviceInfo(deviceId, &device), Success);
        return device;
    }

    // The count goes in as the room in the array and comes out as the number found. Erasing from
    // the end of the kept ones up to the end of the vector drops both the foreign devices and the
    // unused slots.
    static std::vector<Halden_LanDeviceInfo> search(bool includeStored)
    {
        std::vector<Halden_LanDeviceInfo> found(64);
        int count = 64;
        Halden_Client_SearchDevice(found.data(), &count, includeStored, 50, SEARCH_DEVICE_LAN);
        // The standard cameras of other tests answer on loopback too.
        const auto isForeign = [](const Halden_LanDeviceInfo& device) {
            return device.vendorKind == VendorKind::Onvif;
        };
        found.erase(std::remove_if(found.begin(), found.begin() + count, isForeign), found.end());
        return found;
    }

    // Asks for a successful result, so the report of a failed attempt does not satisfy it.
    void waitForLogin()
    {
        take(DEV_LOGIN_RESULT, [](const Message& message) { return message.result == Success; });
    }
};

TEST_F(Devices, AWrongPasswordIsReportedOnceAndAnEditTriesAgain)
{
    const long camera = Halden_Client_AddDeviceByID("CAM1", "admin", "wrong", VendorKind::Private, "Camera", 0);
    EXPECT_EQ(take(DEV_LOGIN_RESULT).result, InvalidPassword);
    // Were it still trying, it would now get in.
    setSite("camera", "password", "wrong");
    // Outlasts the first two delays of the schedule tested below, 500 ms and 1 s, so a further
    // attempt would have shown by now.
    QTest::qWait(1800);
    EXPECT_TRUE(takeAll(DEV_LOGIN_RESULT).empty());

    // The record goes back unchanged: the edit itself brings on the new attempt, and the device
    // now accepts the old password.
    Halden_DeviceInfo device = stored(camera);
    Halden_Client_EditDevice(camera, &device);
    EXPECT_EQ(take(DEV_LOGIN_RESULT).result, Success);
    device = stored(camera);
    EXPECT_EQ(std::tuple(device.deviceClass, device.channelCount()), std::tuple(DeviceClass::IpCamera, 1));
    EXPECT_STRNE(device.macAddress, "");

    // Starts from the record read after the login, so its login handle is the one to compare with
    // afterwards.
    FixedText::write(device.deviceName, "Renamed");
    Halden_Client_EditDevice(camera, &device);
    connectRecorder(); // by now the edit has been followed
    EXPECT_EQ(stored(camera).loginHandle, device.loginHandle) << "a new name needs no new login";
}

TEST_F(Devices, ALossClosesWindowsThenEndsAlarmsAndTheDeviceComesBack)
{
    const long recorder = connectRecorder();
    Halden_Client_StartPreview(recorder, 5, 1, StreamType::Sub, 0);
    take(PLAY_OPEN_RESULT);
    setSite("recorder", "alarms", "motion:2");
    // The simulated device counts channels from 1 and the library from 0, so motion:2 arrives as
    // channel 1. A data1 of 0 marks the beginning of the alarm, any other value its end, and
    // result carries the time.
    const Message alarm = take(ALARM_MOTION);
    EXPECT_EQ(std::tuple(alarm.deviceId, alarm.channel, alarm.data1), std::tuple(recorder, 1, 0));
    EXPECT_NEAR(alarm.result, std::time(nullptr), 60);

    setSite("recorder", "online", "false");
    EXPECT_EQ(take(DEV_LOGIN_RESULT).result, Offline);
    // Windows close before the alarm ends, and the disconnection comes last, so a client still
    // knows the device while it handles the rest.
    const std::vector<Kind> order{RP_CLOSED_BY_DISCONNECT, RP_STOPPED, PLAY_CLOSE_RESULT, ALARM_MOTION,
                                  DEV_DISCONNECTED};
    EXPECT_EQ(sequenceOf(order), order);
    const Message closed = take(RP_CLOSED_BY_DISCONNECT);
    // Here result holds the window, 5, and length the type of the stream that was lost.
    EXPECT_EQ(std::tuple(closed.channel, closed.result, closed.length), std::tuple(1, 5, StreamType::Sub));
    EXPECT_NE(take(ALARM_MOTION).data1, 0);
    EXPECT_EQ(stored(recorder).loginHandle, 0);

    setSite("recorder", "online", "true");
    EXPECT_EQ(take(DEV_LOGIN_RESULT).result, Success) << "the same failure is not reported twice";
    EXPECT_GT(stored(recorder).loginHandle, 0);
}

TEST(Retries, ADeviceThatCannotBeReachedIsTriedOftenAndOneThatRefusesNever)
{
    using namespace std::chrono_literals;
    using halden::Error;
    const halden::RetrySchedule schedule;
    // Errors of reachability level off at 2 s. Other failures go on doubling, 4 s after three and
    // 8 s after four, until 15 s caps them. Refusals give no delay at all, which means no further
    // attempt.
    const struct {
        int failures;
        std::optional<Error> error;
        std::optional<std::chrono::milliseconds> delay;
    } cases[] = {
        {0, std::nullopt, 500ms}, // after a loss
        {1, Error::Offline, 1s},
        {2, Error::ConnectFailed, 2s},
        {40, Error::Timeout, 2s},
        {3, Error::Failed, 4s},
        {4, Error::NoRight, 8s},
        {5, Error::Failed, 15s},
        {1000, Error::Failed, 15s},
        {0, Error::WrongPassword, std::nullopt},
        {0, Error::UserLocked, std::nullopt},
        {0, Error::NotSupported, std::nullopt},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(schedule.delay(expected.failures, expected.error), expected.delay) << expected.failures;

    // Gone for ten minutes: a login attempt every two seconds at most, and one at most two seconds after its return.
    int attempts = 0;
    std::chrono::milliseconds away{0};
    std::chrono::milliseconds longestWait{0};
    // The first round has no error, as after a loss, and the later ones are Offline. The waits are
    // 0.5 s, 1 s and then 2 s each, so 302 attempts pass the ten minutes, just under the limit
    // checked below.
    for (std::optional<Error> error; away < 10min; error = Error::Offline) {
        const std::chrono::milliseconds wait = *schedule.delay(attempts, error);
        longestWait = std::max(longestWait, wait);
        away += wait;
        ++attempts;
    }
    EXPECT_LE(attempts, 305);
    EXPECT_EQ(longestWait, 2s);

    // A failed connection is reported as Offline, while a timeout and a wrong password keep their
    // own codes.
    EXPECT_EQ(halden::reportedLoginFailure(Error::ConnectFailed), Error::Offline);
    EXPECT_EQ(halden::reportedLoginFailure(Error::Timeout), Error::Timeout);
    EXPECT_EQ(halden::reportedLoginFailure(Error::WrongPassword), Error::WrongPassword);
}

TEST_F(Devices, DisarmedAlarmsAreNotPassedOn)
{
    const long recorder = connectRecorder();
    Halden_AlarmArmConfig arming;
    ASSERT_EQ(Halden_Client_GetAlarmArmConfig(recorder, 0, 0, &arming), Success);
    // Disarms motion on the first channel and writes the rest of the configuration back as it was
    // read.
    arming.armConfigs[0].armed = 0;
    ASSERT_EQ(Halden_Client_SetAlarmArmConfig(recorder, 0, 0, &arming), Success);

    setSite("recorder", "alarms", "motion:1");
    // The blind alarm on the same channel and the motion on the next one must both get through.
    // Once they have, a motion message from the disarmed channel would be left over for the last
    // check.
    setSite("recorder", "alarms", "motion:1, motion:2, blind:1");
    EXPECT_EQ(take(ALARM_BLIND).channel, 0);
    EXPECT_EQ(take(ALARM_MOTION).channel, 1);
    EXPECT_TRUE(takeAll(ALARM_MOTION).empty());
}

TEST_F(Devices, NameAndStatusBlocksComeBackExactlyOnce)
{
    // Both answers are written into the caller's buffers, and the messages tell when. The buffers
    // therefore have to live until the messages have been taken.
    const long recorder = connectRecorder();
    std::vector<char> names(kChannelNameBlockSize);
    tagHalden_NetDecorderChnStatusAll states{};
    EXPECT_EQ(Halden_Client_GetChannelName(recorder, names.data()), Success);
    EXPECT_EQ(Halden_Client_GetDecoderStatus(recorder, reinterpret_cast<char*>(&states)), Success);
    EXPECT_EQ(take(CFG_CHANNEL_NAMES).data1, reinterpret_cast<long>(names.data()));
    EXPECT_EQ(take(CFG_DECODER_STATUS).result, Success);
    // Names lie 64 bytes apart, so this is the name of the second channel.
    EXPECT_STREQ(&names[64], "Yard");
    EXPECT_EQ(states.channels[0].Status, kChannelConnected);
    EXPECT_NE(states.channels[1].Status, kChannelConnected);

    // The call itself succeeds even for an unknown device, and the failure comes in the message.
    // Flushing first lets a second answer show up, should there be one.
    EXPECT_EQ(Halden_Client_GetChannelName(99, names.data()), Success);
    flushMessages();
    EXPECT_THAT(takeAll(CFG_CHANNEL_NAMES), ElementsAre(testing::Field(&Message::result, DeviceNotExist)));
}

TEST_F(Devices, TheSearchFindsThemAndAStoredOneFollowsItsNewAddress)
{
    const long camera = connectCamera();
    // The camera is stored by now and so left out, which leaves the recorder alone. With stored
    // devices included there are two.
    EXPECT_THAT(search(false),
                ElementsAre(testing::Field(&Halden_LanDeviceInfo::ipAddress, testing::StrEq(kRecorderAddress))));
    EXPECT_EQ(search(true).size(), 2U);

    // The key is the device's ID, an underscore and its MAC address. The lookup below returns the
    // number of matches, 0 or 1, and not a result code.
    const QByteArray key = "CAM1_" + QByteArray(stored(camera).macAddress);
    Halden_ModifyIpRequest request;
    Halden_DeviceInfo device;
    EXPECT_EQ(Halden_Client_GetLanDeviceInfo("CAM2_", &request.device), 0);
    ASSERT_EQ(Halden_Client_GetLanDeviceInfo(key, &request.device), 1);
    EXPECT_EQ(Halden_Client_GetDeviceByID(key, &device), Success);
    EXPECT_EQ(Halden_Client_ModifyIPWithoutLogin(key, "127.0.0.40", kPort, request.device.subnetMask,
                                                 request.device.gateway, "admin", "wrong"),
              InvalidPassword);

    // Writes a proposed address into the request, which the change below then sends. It has to
    // differ from the address the camera has now.
    Halden_Client_GetAutoGetAddress(camera, reinterpret_cast<char*>(&request.device));
    EXPECT_EQ(take(DEV_AUTO_ADDRESS_RESULT).result, 1);
    EXPECT_STRNE(request.device.ipAddress, kCameraAddress);
    FixedText::write(request.userName, "admin");
    Halden_Client_ModifyDeviceIP(camera, reinterpret_cast<char*>(&request));
    // The request has a user name but has not yet been given the password, so the device refuses
    // it. The same request succeeds once the password is filled in.
    EXPECT_EQ(take(DEV_MODIFY_IP_RESULT).result, -1);
    FixedText::write(request.password, kCameraPassword);
    Halden_Client_ModifyDeviceIP(camera, reinterpret_cast<char*>(&request));
    EXPECT_EQ(take(DEV_MODIFY_IP_RESULT).result, 1);
    // The camera must log in again at its new address before the stored record is compared.
    waitForLogin();
    EXPECT_STREQ(stored(camera).address, request.device.ipAddress);
}

TEST_F(Devices, ARebootIsReportedAndFollowedByANewLogin)
{
    const long camera = connectCamera();
    EXPECT_EQ(Halden_Client_RebootDevice(camera), Success);
    EXPECT_EQ(take(DEV_REBOOT_RESULT).result, Success);
    // The disconnection is taken before the login, so that the login seen is the one after the
    // reboot.
    take(DEV_DISCONNECTED);
    waitForLogin();
}

TEST_F(Devices, TheLogComesInPagesAndAlwaysEndsWithItsPageState)
{
    const long recorder = connectRecorder();
    // Puts more entries into the log than one page holds, so that there is a second page to turn
    // to.
    for (int i = 0; i < kLogPageSize + 5; ++i)
        ASSERT_EQ(Halden_Client_SycDeviceTime(recorder), Success);

    const std::time_t now = std::time(nullptr);
    // Takes the page state first and then whatever records have arrived, which works because the
    // state is sent last. The two flags tell whether there is a page before this one and one after
    // it.
    const auto page = [&](const char* name, std::time_t end, int direction) {
        Halden_Client_QueryDeviceLogInfo(name, 0, 0, end - 3600, end, direction);
        const Message state = take(DEV_LOG_PAGE_STATE);
        const std::vector<Message> records = takeAll(DEV_LOG_RECORD);
        return std::tuple(state.channel != 0, state.result != 0, records);
    };
    using testing::FieldsAre;
    using testing::SizeIs;
    const auto byAdmin = testing::ResultOf(
        [](const Message& entry) { return QString(entry.record<tagHalden_LogInfo>().deviceName); }, "admin");
    // The range ends ten minutes ahead, so the entries just made fall within it whatever the small
    // differences between clocks.
    EXPECT_THAT(page("Recorder", now + 600, LogPage::First), FieldsAre(false, true, SizeIs(kLogPageSize)));
    EXPECT_THAT(page("Recorder", now + 600, LogPage::Next), FieldsAre(true, false, testing::Contains(byAdmin)));
    EXPECT_THAT(page("Recorder", now + 600, LogPage::Previous), FieldsAre(false, true, SizeIs(kLogPageSize)));
    // An hour in January 1970 has no entries. That is answered by a single record with result 0,
    // whereas an unknown device gives no record, just the page state and a notice.
    EXPECT_THAT(page("Recorder", 86400, LogPage::First),
                FieldsAre(false, false, ElementsAre(testing::Field(&Message::result, 0))));
    EXPECT_THAT(page("Nobody", now, LogPage::First), FieldsAre(false, false, SizeIs(0)));
    take(TEXT_NOTICE);
}

TEST_F(Devices, EveryUpgradeEndsWithAVerdictAndEveryBatchWithNoDevice)
{
    // The models decide the verdicts below: the firmware is for an HVR, so the recorder takes it
    // and the camera does not. The restart comes before the logins, so the devices log in with
    // these models.
    setSite("camera", "model", "OTHER");
    setSite("recorder", "model", "HVR");
    restart();
    const long offline = Halden_Client_AddDeviceByIP("127.0.0.99", kPort, "admin", "", 0, "Absent", 0);
    const long batch[] = {connectRecorder(), connectCamera(), offline, 999};
    const QByteArray firmware = inHome("firmware.bin").toUtf8();
    ASSERT_TRUE(replaceFile(firmware, "[firmware]\nversion = V5.00.R01\nmodel = HVR\n"));

    Halden_Client_StartDeviceBatchUpgrade(firmware, firmware.size(), batch, 4);
    // A report with device -1 closes the batch. After it, the reports of the single devices are
    // all there to be collected.
    EXPECT_EQ(take(CFG_UPGRADE_PROGRESS, [](const Message& report) { return report.deviceId == -1; }).channel,
              kBatchUpgradeChannel);
    // Later reports overwrite earlier ones of the same device, so steps on the way are dropped and
    // the verdict remains.
    std::map<long, std::pair<long, long>> lastReports;
    for (const Message& report : takeAll(CFG_UPGRADE_PROGRESS))
        lastReports[report.deviceId] = {report.data1, report.data2};
    const decltype(lastReports) expected{{batch[0], {UpgradeStep::Succeeded, UpgradeResult::Success}},
                                         {batch[1], {UpgradeStep::Failed, UpgradeResult::InvalidHardware}},
                                         {batch[2], {UpgradeStep::Failed, UpgradeResult::NotConnected}},
                                         {batch[3], {UpgradeStep::Failed, UpgradeResult::DeviceNotExist}}};
    EXPECT_EQ(lastReports, expected);

    // 13 is the length of the path, passed separately as in the batch call.
    Halden_Client_StartDeviceUpgrade(batch[1], "/no/such/file", 13, 0);
    const Message single = take(CFG_UPGRADE_PROGRESS);
    EXPECT_NE(single.channel, kBatchUpgradeChannel);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ(std::pair(single.data1, single.data2),
              (std::pair<long, long>(UpgradeStep::Failed, UpgradeResult::OpenFileFailed)));
}

} // namespace
