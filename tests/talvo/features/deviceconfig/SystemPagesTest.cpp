// The system, version, defaults, maintenance, PTZ line and serial port pages, and the channel name dialog.
#include "CChannelNameSet.h"
#include "CGlobalLogic.h"
#include "COtherToolFunctionConfig.h"
#include "CSystemConfig.h"
#include "CSystemVersion.h"
#include "CToolManagerConfig.h"
#include "ConfigPageRegistry.h"
#include "ConfigPageTest.h"
#include "FixedText.h"
#include "Interaction.h"
#include "QrPicture.h"
#include "QueuedSpy.h"
#include "cuartconfig.h"

#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

// The tests select a device and channel, open a page by its button, work its controls and apply,
// then read the record back from the device. Controls are looked up on the page that is current at
// the time of the call, so they have to be fetched again after another page opens.
class SystemPagesTest : public ConfigPageTest {
protected:
    ConfigPageRegistry pages() const override
    {
        ConfigPageRegistry all = allConfigPages();
        all.add<cuartconfig>(ConfigMenu::SerialPorts); // reached by no button
        return all;
    }

    QLabel* label(const QString& name) const { return child<QLabel>(page(), name); }

    // What the page sends with its next save.
    QByteArray sentBy(const std::function<void()>& act)
    {
        QByteArray sent;
        // Context of the connection: when it goes out of scope at the return, the lambda is
        // disconnected, so it cannot write to the dead local afterwards. A save has to happen
        // while act runs to be caught.
        const QObject receiver;
        // The bytes are copied at once, as the pointer belongs to the sender. With several saves
        // the last one counts, and without one the result stays empty.
        QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver,
                         [&](int, char* data, int length) { sent = QByteArray(data, length); });
        act();
        return sent;
    }

    // Picks a file or a folder in the next file dialog.
    static std::unique_ptr<Answering> choosing(const QString& path)
    {
        // The caller has to keep the returned object until the dialog has been answered. The path
        // is captured by value because the lambda runs after this function has returned.
        return std::make_unique<Answering>([path](QWidget& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            ASSERT_TRUE(files);
            files->selectFile(path);
            // QFileDialog makes done() protected, so it is called through QDialog, where it is
            // public. It also goes round accept(), which would first examine the chosen path; one
            // test picks a name that does not exist.
            static_cast<QDialog*>(files)->done(QDialog::Accepted);
        });
    }
};

// The device's clock runs on between two readings, so it is blanked on both sides before records
// are compared byte by byte. The record is a copy, and the caller's keeps its clock.
GENERAL_CONFIG_INFO withoutClock(GENERAL_CONFIG_INFO record)
{
    record.General.clock = {};
    return record;
}

// Whole seconds, with the record's other clock fields left out, so that two clocks can be compared
// by secsTo.
QDateTime clockOf(const DEVICE_TIME& clock)
{
    return {QDate(clock.year, clock.month, clock.day), QTime(clock.hour, clock.minute, clock.second)};
}

TEST(SystemConfigTest, ConvertsZonesBothWays)
{
    // The first number has hours in its hundreds, the second is in minutes with the opposite sign.
    // 545 is 5 * 60 + 45 = 345 minutes ahead, hence -345, and -330 is 3 * 60 + 30 = 210 minutes
    // behind, hence 210.
    const std::pair<int, int> zones[] = {{-1200, 720}, {-330, 210}, {0, 0},      {530, -330},
                                         {545, -345},  {930, -570}, {1300, -780}};
    for (const auto& [hhmm, minutes] : zones) {
        EXPECT_EQ(CSystemConfig::zoneMinutes(hhmm), minutes) << hhmm;
        EXPECT_EQ(CSystemConfig::zoneHhmm(minutes), hhmm) << minutes;
    }
}

TEST_F(SystemPagesTest, TheSystemPageShowsTheDeviceAndSavesOnlyItsEdits)
{
    // Read before the page is touched; the expected record is built from it further down, so a
    // field that changes without an edit shows up as a difference.
    const auto came = read<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL);
    select(recorder, -1);
    open("System Config");
    EXPECT_EQ(list("comboBoxTimeZone")->currentText(), "[UTC+00:00]");
    EXPECT_EQ(items("comboBoxLanguage"), QStringList({"English", "French", "German", "Italian", "Spanish", "Swedish"}));
    EXPECT_EQ(list("comboBoxDateSeparator")->currentText(), "-");
    EXPECT_EQ(items("comboBoxVideoStandard"), QStringList({"PAL", "NTSC"}));
    EXPECT_EQ(edit("lineEditStandbyTime")->text(), "10");
    EXPECT_FALSE(box("checkBoxDST")->isChecked());
    EXPECT_FALSE(child<QWidget>(page(), "toolButtonDSTSetting")->isEnabled());

    choose("comboBoxDateFormat", "DDMMYY");
    choose("comboBoxDateSeparator", "/");
    choose("comboBoxTimeFormat", "12H");
    choose("comboBoxOprWhenDiskFull", "OverWrite");
    choose("comboBoxVideoStandard", "NTSC");
    choose("comboBoxTimeZone", "[UTC+09:30]");
    // The text goes in key by key: 7 is accepted, and the 5 that would make it 75 is refused
    // because 60 is the limit. In the next entry the minus is refused and the digits stay.
    type("lineEditStandbyTime", "75");
    EXPECT_EQ(edit("lineEditStandbyTime")->text(), "7") << "no more than an hour";
    type("lineEditStandbyTime", "-30");
    EXPECT_EQ(edit("lineEditStandbyTime")->text(), "30") << "no sign";
    box("checkBoxDST")->click();
    EXPECT_TRUE(child<QWidget>(page(), "toolButtonDSTSetting")->isEnabled());
    {
        // The answer has to be in place before Apply is clicked and to live until the question has
        // appeared, hence the block around both.
        const Answering later("No"); // another video standard is in force after a restart
        clickButton(*frame, "Apply");
        ASSERT_TRUE(waitUntil([&] { return later.dialogCount() > 0; }));
    }
    // The record is read after the restart, so the check is on what outlasted the client.
    restartClient();

    GENERAL_CONFIG_INFO expected = *came;
    GENERAL_BLOCK& general = expected.General;
    general.dateFormat = 2;
    general.dateSeparator = 2;
    general.timeFormat = 1;
    general.diskFullAction = 1;
    general.videoStandard = 1;
    general.standbyMinutes = 30;
    general.dstEnable = 1;
    // The zone +09:30 is 570 minutes ahead of UTC and is stored with its sign turned, as in the
    // conversion test above.
    expected.TimeZone.timeZoneMinutes = -570;
    const auto stored = read<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL);
    // Comparing the bytes covers the fields that the page does not offer as well as those it
    // shows.
    EXPECT_EQ(bytesOf(withoutClock(*stored)), bytesOf(withoutClock(expected)));
}

TEST_F(SystemPagesTest, AStandbyBeyondTheEditGoesBackAsItCame)
{
    change<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL,
                                [](GENERAL_CONFIG_INFO& record) { record.General.standbyMinutes = 90; });
    select(recorder, -1);
    open("System Config");
    // Another field is changed so that the save can be recognised on the device, while the standby
    // time is not touched.
    choose("comboBoxDateFormat", "DDMMYY");
    apply();
    // Once the new date format is read back, the save has arrived, and the standby time read next
    // belongs to it. The 90 is beyond the 60 that the edit accepts and must not be cut to it.
    EXPECT_TRUE(
        waitUntil([&] { return read<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL)->General.dateFormat == 2; }));
    EXPECT_EQ(read<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL)->General.standbyMinutes, 90);
}

TEST_F(SystemPagesTest, AnUntouchedClockGoesOnFromWhereItCame)
{
    const QDateTime set(QDate(2021, 6, 1), QTime(8, 0, 0));
    // Sets a known clock, 8:00:00 on 1 June 2021, and a zone of 100 minutes that has no entry, so
    // that both can be followed through a save that touches neither.
    change<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL, [&](GENERAL_CONFIG_INFO& record) {
        record.General.clock = {2021, 6, 1, 0, 8, 0, 0, 0};
        record.TimeZone.timeZoneMinutes = 100; // no zone of the list
    });
    select(recorder, -1);
    open("System Config");
    EXPECT_EQ(child<QDateEdit>(page(), "dateEditDate")->date(), set.date());
    EXPECT_EQ(list("comboBoxTimeZone")->currentIndex(), -1);
    // Long enough for the clock to move on by a whole second, so that a save of the time as it was
    // read can be told from one that goes on with it.
    QTest::qWait(1500); // the operator reads the page
    choose("comboBoxDateFormat", "MMDDYY");
    EXPECT_EQ(apply(), "System Success");
    const auto stored = read<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL);
    const qint64 ahead = set.secsTo(clockOf(stored->General.clock));
    // At least the second waited above must have passed. The upper bound of 4 leaves room for the
    // save and the reading and still catches a clock that jumps.
    EXPECT_GE(ahead, 1) << "not set back to the clock as it was read";
    EXPECT_LE(ahead, 4);
    EXPECT_EQ(stored->TimeZone.timeZoneMinutes, 100);

    // A clock that the operator types goes as typed, here its seconds once more after a click just past them.
    typeInto(*child<QTimeEdit>(page(), "timeEditTime"), -1, "20:15:30{clickPast}00");
    EXPECT_EQ(apply(), "System Success");
    const auto typed = read<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL);
    // The 00 typed last replaces the 30, so the clock is near 20:15:00. The two seconds allow for
    // the clock running on, and a time of 20:15:30 would fail.
    EXPECT_LE(std::abs(QDateTime(set.date(), QTime(20, 15, 0)).secsTo(clockOf(typed->General.clock))), 2);
}

TEST_F(SystemPagesTest, TheDaylightSavingPointsGoWithTheNextSave)
{
    // Daylight saving is switched on so that the button for its dialog is enabled. The points lie
    // in 2019, unlike the device's clock, to show which year is saved.
    change<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL, [](GENERAL_CONFIG_INFO& record) {
        record.General.dstEnable = 1;
        record.General.dstStart = {2019, 3, 5, 0, 2, 0};
        record.General.dstEnd = {2019, 10, 5, 0, 3, 0};
    });
    select(recorder, -1);
    open("System Config");
    const auto clockYear = read<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL)->General.clock.year;
    {
        const Answering later([](QWidget& dialog) {
            // Index 3 is April, so the start month changes from 3 to 4.
            child<QComboBox>(dialog, "comboBoxMonthBegin")->setCurrentIndex(3);
            clickButton(dialog, "OK");
        });
        clickButton(page(), "Setting");
    }
    {
        // Opened a second time and cancelled, the dialog must not discard what the first run
        // confirmed.
        const Answering cancelled("Cancel");
        clickButton(page(), "Setting");
    }
    EXPECT_EQ(apply(), "System Success");
    const auto stored = read<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL);
    // The points went to the device with Apply. The end point was not edited and keeps October.
    EXPECT_EQ(stored->General.dstStart.Month, 4);
    EXPECT_EQ(stored->General.dstStart.Year, clockYear) << "the year of the device's clock";
    EXPECT_EQ(stored->General.dstEnd.Month, 10);
}

TEST_F(SystemPagesTest, AChangedLanguageAsksToRestart)
{
    select(camera, 0);
    open("System Config");
    choose("comboBoxLanguage", "German");
    const Answering no("No");
    clickButton(*frame, "Apply");
    EXPECT_TRUE(waitUntil([&] { return no.dialogCount() > 0; }));
    // The language is saved even though the restart was declined.
    EXPECT_EQ(read<GENERAL_CONFIG_INFO>(camera, 0, DCC_GENERAL)->General.language, 8);
}

TEST_F(SystemPagesTest, AFailedReadIsToldAndLeavesOnlyCancel)
{
    // Button and the name that the page puts before its notice; the version page puts none.
    const std::pair<const char*, const char*> cases[] = {
        {"System Config", "System "}, {"Version Info", ""}, {"More", "Config "}};
    for (const auto& [button, name] : cases) {
        SCOPED_TRACE(button);
        select(recorder, -1);
        open(button);
        // The page has opened properly before the device is told to fail its readings, so the
        // failure meets a page that was loaded.
        changeRecorder("fail = get:-11\n");
        const QString notice = QString(name) + "Get Config " + CGlobalLogic::parseError(-11);
        // The switch need not be in force at once, so the page is asked to read again until the
        // notice appears. The text is escaped because an error message may hold characters that
        // mean something in a pattern, and one leading space is accepted.
        ASSERT_TRUE(waitUntil([&] {
            frame->onUpdateCurrentConfigPage();
            return waitUntil([this] { return page().isEnabled(); })
                   && !takeNotices().filter(QRegularExpression("^ ?" + QRegularExpression::escape(notice))).isEmpty();
        }));
        EXPECT_FALSE(page().isLoaded());
        // A page without a record refuses to save, since it would otherwise send values that did
        // not come from the device.
        EXPECT_FALSE(page().apply());
        clickButton(*frame, "Cancel");
        EXPECT_TRUE(showsMenu());
        changeRecorder("");
        // Waits until the device answers a reading again; otherwise the next case could not open
        // its page.
        ASSERT_TRUE(waitUntil([this] {
            GENERAL_CONFIG_INFO general{};
            return logic().getDeviceConfig_By_Sync(recorder, -1, DCC_GENERAL, reinterpret_cast<char*>(&general),
                                                   sizeof general, -1)
                   == 1;
        }));
    }
}

TEST_F(SystemPagesTest, AnUntouchedApplySendsWhatCame)
{
    QByteArray came;
    // Keeps the latest record that the device answered with, for comparison with the one sent.
    // Failed answers are skipped, and an answer to DCC_SYSTEM_FUNCTION is left out because it
    // would replace the page's own record.
    QObject::connect(&frame->link(), &ConfigLink::answered, [&](int command, long, int, char* data, int result) {
        if (result > 0 && command != DCC_SYSTEM_FUNCTION)
            came = QByteArray(data, configRecordSize(command));
    });
    const std::tuple<long, int, const char*, const char*> cases[] = {
        {recorder, -1, "Default", "Default Success"},    {camera, 0, "Default", "Default Success"},
        {recorder, -1, "More", "Auto Maintain Success"}, {camera, 0, "More", "Auto Maintain Success"},
        {recorder, 1, "PTZ Config", "PTZ Success"},      {camera, 0, "PTZ Config", "PTZ Success"},
    };
    for (const auto& [device, channel, button, notice] : cases) {
        SCOPED_TRACE(testing::Message() << button << " of channel " << channel);
        select(device, channel);
        open(button);
        QString told;
        // The notice is stored in an outer variable, because sentBy hands back the bytes and drops
        // the result of apply.
        const QByteArray sent = sentBy([&] { told = apply(); });
        EXPECT_EQ(told, notice);
        // Two empty arrays would be equal, so the test first makes sure that something was sent.
        EXPECT_TRUE(!sent.isEmpty() && sent == came);
        clickButton(*frame, "Cancel");
    }
}

TEST_F(SystemPagesTest, DefaultRestoresExactlyTheTickedGroups)
{
    select(recorder, -1);
    open("Default");
    EXPECT_FALSE(box("checkBoxCameraPara")->isVisible()) << "a recorder has no camera parameters";
    EXPECT_TRUE(box("checkBoxEncodeConfig")->isVisible());

    // The box for all and the ten groups follow each other: clearing one group clears this box and
    // leaves the other groups, and ticking that group again completes the set and ticks this box.
    QCheckBox* all = box("checkBoxAllDefault");
    all->click();
    EXPECT_TRUE(box("checkBoxCameraPara")->isChecked()) << "hidden ones too";
    box("checkBoxAlarmConfig")->click();
    EXPECT_FALSE(all->isChecked());
    EXPECT_TRUE(box("checkBoxUserManager")->isChecked());
    box("checkBoxAlarmConfig")->click();
    EXPECT_TRUE(all->isChecked());
    const QByteArray everything = sentBy([this] { apply(); });
    // Bytes 3 to 12 of the record are the ten group flags, one byte each, with 1 for a ticked
    // group.
    EXPECT_EQ(everything.mid(3, 10), QByteArray(10, '\1'));

    // With everything ticked, this click clears the groups, so the two ticked next are the whole
    // choice.
    all->click();
    box("checkBoxGeneralConfig")->click();
    box("checkBoxUserManager")->click();
    const QByteArray two = sentBy([this] { apply(); });
    // The general settings are the first flag and the user manager the eighth. The three bytes
    // before the flags do not depend on the choice.
    EXPECT_EQ(two.mid(3, 10), QByteArray::fromHex("01000000000000010000"));
    EXPECT_EQ(two.left(3), everything.left(3));

    // On the device: the general settings go back, the recording stays.
    change<RECORDSETTING_CONFIG>(recorder, 0, DCC_RECORD,
                                 [](RECORDSETTING_CONFIG& record) { record.RecordConfig.recordMinutes = 17; });
    // Read after the change, so the 17 minutes are in it: had the recording been restored as well,
    // the comparison at the end would fail.
    const auto recording = read<RECORDSETTING_CONFIG>(recorder, 0, DCC_RECORD);
    change<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL,
                                [](GENERAL_CONFIG_INFO& record) { record.General.standbyMinutes = 42; });
    // Clears the user manager again, so the restore that is waited for concerns the general
    // settings alone.
    box("checkBoxUserManager")->click();
    apply();
    EXPECT_TRUE(
        waitUntil([&] { return read<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL)->General.standbyMinutes != 42; }));
    EXPECT_EQ(bytesOf(*read<RECORDSETTING_CONFIG>(recorder, 0, DCC_RECORD)), bytesOf(*recording));

    // Leaving for the menu and opening the page again makes it read anew.
    clickButton(*frame, "Cancel");
    open("Default");
    EXPECT_FALSE(box("checkBoxGeneralConfig")->isChecked()) << "every reading clears the choice";
    EXPECT_EQ(sentBy([this] { apply(); }).mid(3, 10), QByteArray(10, '\0')) << "nothing ticked is sent as it is";
}

// The offers of the defaults record come from what the device announced at login, so no switch of the site
// fails its read: the answer is delivered as the client would deliver a lost one.
TEST_F(SystemPagesTest, AFailedDefaultsReadClearsTheChoiceAndLeavesOnlyCancel)
{
    select(recorder, -1);
    open("Default");
    box("checkBoxGeneralConfig")->click();
    // Drops the notices shown so far, so that the one looked for below comes from the failed
    // reading.
    takeNotices();
    // No data and a length of 0 go with the error, and the page has to get by without touching the
    // pointer.
    frame->onDeviceConfigUpdate(recorder, -1, DCC_RESTORE_DEFAULT, nullptr, 0, ClientResult::Timeout);
    EXPECT_FALSE(page().isLoaded());
    EXPECT_FALSE(box("checkBoxGeneralConfig")->isChecked());
    EXPECT_FALSE(box("checkBoxAllDefault")->isEnabled());
    EXPECT_FALSE(findButton(*frame, "Apply")->isEnabled());
    EXPECT_TRUE(findButton(*frame, "Cancel")->isEnabled());
    EXPECT_FALSE(takeNotices()
                     .filter(QRegularExpression("Get Config " + CGlobalLogic::parseError(ClientResult::Timeout)))
                     .isEmpty());
}

TEST_F(SystemPagesTest, VersionInfoShowsTheDevice)
{
    select(recorder, -1);
    open("Version Info");
    // There is nothing to save on this page, so the frame offers no Apply at all.
    EXPECT_FALSE(findButton(*frame, "Apply"));
    EXPECT_EQ(label("labelVersionInfo")->text(), "V4.02.R11");
    EXPECT_TRUE(label("labelBuilTimeInfo")->text().startsWith("2024-03-18 "));
    EXPECT_EQ(label("labelRunStatusInfo")->text(), "0");
    EXPECT_EQ(label("labelRecordChansInfo")->text(), "8");
    EXPECT_EQ(label("labelAlarmInChannels")->text(), "4");
    EXPECT_EQ(label("labelAlarmOutChannels")->text(), "2");
    EXPECT_EQ(label("labelCloudID")->text(), FixedText::read(stored(recorder).serialNo));
    EXPECT_EQ(label("labelFirmwareVersion")->text(), "Model Name");
    EXPECT_FALSE(label("labelUUID")->isVisible());
    EXPECT_FALSE(label("labelSnQRCode")->isVisible());

    // The cast holds because Version Info is the page now open. Its two sets of labels are
    // switched by hand, as no device here is reached by a UUID.
    auto& version = static_cast<CSystemVersion&>(page());
    version.setAllControl(CSystemVersion::Uuid);
    EXPECT_TRUE(label("labelUUID")->isVisible());
    EXPECT_EQ(child<QLabel>(page(), "label")->text(), "Hardware Version");
    EXPECT_FALSE(label("labelBuilTimeInfo")->isVisible());
    version.setAllControl(CSystemVersion::Standard);
    EXPECT_FALSE(label("labelDeviceName")->isVisible());
    EXPECT_TRUE(label("labelCloudID")->isVisible());
}

TEST_F(SystemPagesTest, VersionInfoShowsADeviceReachedByItsUuid)
{
    select(recorder, -1);
    open("Version Info");
    SYSTEM_VIRSION_INFO version{};
    records::setText(version.softVersion, "V2.1");
    version.uuidInfoValid = 1;
    records::setText(version.uuidModel, "N9");
    version.uuidVersion = 0x01020304;
    version.uuidValid = 1;
    records::setText(version.uuid, "ABCD-1234-EFGH");
    // No device of the site is reached by its UUID: the page is handed such a record.
    char* record = nullptr;
    const QObject receiver;
    // The page hands out the buffer for its record when it asks for a reading, and the lambda
    // keeps the pointer so that the test can fill the buffer itself.
    QObject::connect(&page(), &CConfigPageBase::getConfig, &receiver, [&](int, char* buffer, int) { record = buffer; });
    frame->onUpdateCurrentConfigPage();
    // Both conditions are needed: without the pointer there is nowhere to write, and an answer
    // still on its way would overwrite the record copied in below.
    ASSERT_TRUE(waitUntil([&] { return record && page().isLoaded(); }));
    std::memcpy(record, &version, sizeof version);

    auto& shown = static_cast<CSystemVersion&>(page());
    Halden_DeviceInfo device;
    device.loginType = LoginType::Uuid;
    // The number in the shown model is the sum of both kinds of channel: 4 + 4 turns N9 into
    // N9B-8.
    device.analogChannels = 4;
    device.digitalChannels = 4;
    shown.showFor(device);
    EXPECT_EQ(label("labelVersionInfo")->text(), "V2.1");
    EXPECT_EQ(label("labelDeviceName_2")->text(), "N9B-8");
    EXPECT_EQ(label("labelModel_2")->text(), "N9B-8");
    EXPECT_EQ(label("labelTUTKVersion_2")->text(), "V1.2.3.4");
    EXPECT_EQ(label("labelUUID_2")->text(), "ABCD-1234-EFGH");
    EXPECT_EQ(child<QLabel>(page(), "label")->text(), "Hardware Version");
    EXPECT_TRUE(label("labelSnQRCode")->isVisible());
    // The picture on the label measures 115 pixels, whereas the size of qrPicture's result depends
    // on the number of modules.
    EXPECT_EQ(label("labelSnQRCode")->pixmap(Qt::ReturnByValue).size(), QSize(115, 115));
    EXPECT_FALSE(label("labelBuilTimeInfo")->isVisible());

    // Back to a device without a UUID login. The same buffer is still in place, and it has no
    // build date, so that label returns empty.
    shown.showFor(Halden_DeviceInfo());
    EXPECT_FALSE(label("labelUUID")->isVisible());
    EXPECT_FALSE(label("labelSnQRCode")->isVisible());
    EXPECT_TRUE(label("labelBuilTimeInfo")->isVisible());
    EXPECT_EQ(label("labelBuilTimeInfo")->text(), "") << "no date";
}

TEST(SystemVersionTest, ReadsPackedVersionsAndDrawsQrCodes)
{
    // A byte is read by its hexadecimal digits: 0x19 is 19 and not 25. A byte with a digit that is
    // not decimal, such as 0x0A, reads as 0.
    const std::pair<std::uint32_t, const char*> versions[] = {
        {0x01020304, "V1.2.3.4"}, {0x10051917, "V10.5.19.17"}, {0x0A000001, "V0.0.0.1"}, {0, "V0.0.0.0"}};
    for (const auto& [packed, text] : versions)
        EXPECT_EQ(CSystemVersion::packedVersion(static_cast<std::int32_t>(packed)), text);

    // Both sizes fit 5 pixels a module plus 11 for the margins: 21 * 5 + 11 = 116 and 25 * 5 + 11
    // = 136.
    EXPECT_EQ(qrPicture("ABC").size(), QSize(116, 116)) << "21 modules";
    EXPECT_EQ(qrPicture(QByteArray(20, 'x')).size(), QSize(136, 136)) << "25 modules";
    EXPECT_TRUE(qrPicture({}).isNull());
    EXPECT_TRUE(qrPicture(QByteArray(4000, 'x')).isNull()) << "more than any symbol holds";
}

TEST_F(SystemPagesTest, MaintenanceSavesTheAutomaticSettings)
{
    select(recorder, -1);
    open("More");
    EXPECT_FALSE(list("comboBoxAtTime")->isVisible()) << "never rebooted";
    EXPECT_FALSE(edit("lineEditDaysAgo")->isVisible());
    EXPECT_EQ(child<QLabel>(page(), "labelOnlineUpgradeVersion")->text(), "Online Version New");
    choose("comboBoxAutoReboot", "Sunday");
    EXPECT_TRUE(list("comboBoxAtTime")->isVisible());
    choose("comboBoxAtTime", "03:00");
    choose("comboBoxAutoDelete", "DeleteCustom");
    // The edit corrects its text to the range 1 to 255, and an empty text becomes 1. The last pair
    // has to stay last, since its 30 is what is saved below.
    const std::pair<const char*, const char*> typed[] = {{"0", "1"}, {"", "1"}, {"300", "255"}, {"30", "30"}};
    for (const auto& [text, shown] : typed) {
        edit("lineEditDaysAgo")->setText(text);
        EXPECT_EQ(edit("lineEditDaysAgo")->text(), shown) << text;
    }
    EXPECT_EQ(apply(), "Auto Maintain Success");
    restartClient();
    const AUTO_MAINTAIN_BLOCK stored =
        read<MAINTENANCE_CONFIG_INFO>(recorder, -1, DCC_AUTO_MAINTAIN)->autoMaintain.autoMaintainBlock;
    // The record counts Sunday as 2, and 03:00 is stored as the plain hour.
    EXPECT_EQ(stored.autoRebootDay, 2);
    EXPECT_EQ(stored.autoRebootHour, 3);
    EXPECT_EQ(stored.autoDeleteDays, 30);

    // 300 days lie beyond the edit, which shows 255. Applied untouched, the record must still send
    // 300, and choosing DeleteNever writes 0.
    change<MAINTENANCE_CONFIG_INFO>(recorder, -1, DCC_AUTO_MAINTAIN, [](MAINTENANCE_CONFIG_INFO& record) {
        record.autoMaintain.autoMaintainBlock.autoDeleteDays = 300;
    });
    select(recorder, -1);
    open("More");
    EXPECT_EQ(edit("lineEditDaysAgo")->text(), "255");
    EXPECT_EQ(apply(), "Auto Maintain Success");
    EXPECT_EQ(
        read<MAINTENANCE_CONFIG_INFO>(recorder, -1, DCC_AUTO_MAINTAIN)->autoMaintain.autoMaintainBlock.autoDeleteDays,
        300)
        << "untouched, as it came";
    choose("comboBoxAutoDelete", "DeleteNever");
    EXPECT_EQ(apply(), "Auto Maintain Success");
    EXPECT_EQ(
        read<MAINTENANCE_CONFIG_INFO>(recorder, -1, DCC_AUTO_MAINTAIN)->autoMaintain.autoMaintainBlock.autoDeleteDays,
        0);
}

TEST_F(SystemPagesTest, AFirmwareFileUpgradesWithProgressOnTheMenu)
{
    QTemporaryDir folder;
    // Writes a small firmware file with the given version and returns its path. The folder removes
    // it at the end of the test.
    const auto firmware = [&](const char* name, const char* version) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[firmware]\nversion = ") + version + "\nmodel = SIM-HVR\n");
        return file.fileName();
    };
    select(recorder, -1);
    open("More");
    clickButton(page(), "toolButtonLocalUpgrade");
    EXPECT_THAT(takeNotices(), ElementsAre("Please select a upgrade file!"));
    {
        // A name of 300 characters is over the page's limit, so it is refused with a notice and
        // the path stays empty. The answering object must live until the click returns.
        const auto chosen = choosing(folder.filePath(QString(300, 'f')));
        clickButton(page(), "toolButtonBrowse");
    }
    EXPECT_THAT(takeNotices(), ElementsAre("The upgrade filepath is too long!"));
    EXPECT_TRUE(edit("lineEditFilePath")->text().isEmpty());

    // V3.00.R01 is older than the V4.02.R11 that the device runs, and the upgrade fails. The page
    // gives way to the menu at once, and the result comes later as a notice.
    edit("lineEditFilePath")->setText(firmware("old.bin", "V3.00.R01"));
    clickButton(page(), "toolButtonLocalUpgrade");
    EXPECT_TRUE(showsMenu());
    EXPECT_TRUE(waitUntil([&] { return takeNotices().contains("Device:127.0.0.20 Upgrade Failed"); }));

    click(camera, 0);
    select(recorder, -1); // the menu is closed while the device upgrades
    open("More");
    {
        const auto chosen = choosing(firmware("new.bin", "V5.00.R01"));
        clickButton(page(), "toolButtonBrowse");
    }
    clickButton(page(), "toolButtonLocalUpgrade");
    EXPECT_TRUE(showsMenu());
    EXPECT_TRUE(waitUntil([&] { return takeNotices().contains("Device:127.0.0.20 Upgrade Success"); }));
    // A reading that fails while the device is not ready counts as not yet and is repeated, until
    // the device itself names the new version.
    EXPECT_TRUE(waitUntil([&] {
        SYSTEM_VIRSION_INFO version{};
        return logic().getDeviceConfig_By_Sync(recorder, -1, DCC_SYSTEM_VERSION, reinterpret_cast<char*>(&version),
                                               sizeof version, -1)
                   == 1
               && FixedText::read(version.softVersion) == "V5.00.R01";
    }));
    // Another device is clicked in between so that selecting the recorder starts afresh before its
    // version page is opened.
    click(camera, 0);
    select(recorder, -1);
    open("Version Info");
    EXPECT_EQ(label("labelVersionInfo")->text(), "V5.00.R01");
}

TEST_F(SystemPagesTest, AnOnlineVersionUpgradesThroughItsButton)
{
    changeRecorder("online_version = V5.10.R02\n");
    // The page shows what it reads on opening, so the test waits until the device's record offers
    // the new version before it opens the page.
    ASSERT_TRUE(waitUntil([&] {
        return read<MAINTENANCE_CONFIG_INFO>(recorder, -1, DCC_AUTO_MAINTAIN)->upgrade.upgradeInfo.onlineVersionCount
               > 0;
    }));
    select(recorder, -1);
    open("More");
    EXPECT_EQ(child<QLabel>(page(), "labelOnlineUpgradeVersion")->text(), "V5.10.R02");
    clickButton(page(), "toolButtonOnlineUpgrade");
    EXPECT_TRUE(showsMenu());
    EXPECT_TRUE(waitUntil([&] { return takeNotices().contains("Device:127.0.0.20 Upgrade Success"); }));
}

TEST(MaintenanceTest, NamesExportsSafelyAndNeverReplacesOne)
{
    const QDateTime time(QDate(2026, 3, 4), QTime(5, 6));
    // Slashes, backslashes, colons and line breaks are dropped, which leaves no way out of the
    // folder: ../../etc/V1 becomes ....etcV1. Dots are kept inside a version, but a version of two
    // dots becomes empty. The time is written down to the minute.
    const std::pair<const char*, const char*> names[] = {
        {"V4.02.R11", "Cfg_V4.02.R11_202603040506_.cfg"},    {"", "Cfg__202603040506_.cfg"},
        {"../../etc/V1", "Cfg_....etcV1_202603040506_.cfg"}, {"..", "Cfg__202603040506_.cfg"},
        {"A\nB\\C:D", "Cfg_ABCD_202603040506_.cfg"},
    };
    for (const auto& [version, name] : names)
        EXPECT_EQ(COtherToolFunctionConfig::exportName(version, time), name) << version;

    QTemporaryDir folder;
    const QString name = "Cfg_V1_202603040506_.cfg";
    const QString first = COtherToolFunctionConfig::freshPath(folder.path(), name);
    EXPECT_EQ(QFileInfo(first).fileName(), name);
    EXPECT_TRUE(COtherToolFunctionConfig::writeExport(first, "one"));
    // Writing to a path that exists is refused, and the final reading shows that its content is
    // still the first one.
    EXPECT_FALSE(COtherToolFunctionConfig::writeExport(first, "two"));
    // While the plain name is taken, a number goes in before the extension, starting at 2. An
    // export without content still occupies its name, so the one after it gets 3.
    const QString second = COtherToolFunctionConfig::freshPath(folder.path(), name);
    EXPECT_EQ(QFileInfo(second).fileName(), "Cfg_V1_202603040506_2_.cfg");
    EXPECT_TRUE(COtherToolFunctionConfig::writeExport(second, ""));
    EXPECT_EQ(QFileInfo(COtherToolFunctionConfig::freshPath(folder.path(), name)).fileName(),
              "Cfg_V1_202603040506_3_.cfg");
    QFile written(first);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "one");
    // The folder none does not exist and is not created, so the export fails.
    EXPECT_FALSE(COtherToolFunctionConfig::writeExport(folder.filePath("none/x.cfg"), "x"));
}

TEST_F(SystemPagesTest, AnExportComesBackByImport)
{
    QTemporaryDir folder;
    const auto exported = read<DEVICEIMPORTANDEXPORT_CONFIG>(recorder, -1, DCC_CONFIG_EXPORT_IMPORT);
    // The record's buffer can be longer than the configuration in it, so the image is cut to the
    // length that the device gave.
    const QByteArray image(exported->configData, static_cast<int>(exported->length));
    select(recorder, -1);
    open("More");
    // Two exports into one folder: within the same minute they would have the same name, so the
    // second must not replace the first.
    for (int i = 0; i < 2; ++i) {
        const auto chosen = choosing(folder.path());
        clickButton(page(), "toolButtonExportConfig");
        ASSERT_TRUE(waitUntil([&] { return takeNotices().contains("Export Config Success!"); }));
    }
    // Sorted by name, so the plain one comes first: the dot of its extension sorts before the 2 of
    // the numbered one. That is the name matched below.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(QRegularExpression(R"(^Cfg_V4\.02\.R11_\d{12}_\.cfg$)").match(files.value(0)).hasMatch())
        << files.join(' ').toStdString();
    for (const QString& name : files) {
        QFile exportedFile(folder.filePath(name));
        ASSERT_TRUE(exportedFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(exportedFile.readAll(), image) << name.toStdString();
    }
    const QFile file(folder.filePath(files.value(0)));

    // Changed after the export, so the import has something to undo: the file holds 10 and the
    // device now 42.
    change<GENERAL_CONFIG_INFO>(recorder, -1, DCC_GENERAL,
                                [](GENERAL_CONFIG_INFO& record) { record.General.standbyMinutes = 42; });
    // The spy has to exist before the import, as the restart it reports follows at once.
    const QueuedSpy reboots(&logic(), &CGlobalLogic::notifyRebootResult);
    {
        const auto chosen = choosing(file.fileName());
        clickButton(page(), "toolButtonImportConfig");
        ASSERT_TRUE(waitUntil([&] { return takeNotices().contains("Import Config Success!"); }));
    }
    // The device takes the file in at its next start, which the import asks for at once.
    ASSERT_TRUE(waitUntil([&] { return !reboots.isEmpty(); }));
    EXPECT_EQ(reboots.first().value(0).value<long>(), recorder);
    EXPECT_GT(reboots.first().value(1).toInt(), 0);
    EXPECT_TRUE(showsMenu());
    // The device may not answer while it starts again. Failed readings are repeated until the
    // standby time is back at the exported 10.
    EXPECT_TRUE(waitUntil([&] {
        GENERAL_CONFIG_INFO general{};
        return logic().getDeviceConfig_By_Sync(recorder, -1, DCC_GENERAL, reinterpret_cast<char*>(&general),
                                               sizeof general, -1)
                   == 1
               && general.General.standbyMinutes == 10;
    }));
}

TEST_F(SystemPagesTest, PtzConfigChangesOnlyItsChannel)
{
    const auto came = read<PTZ_CONFIG_INFO>(recorder, 1, DCC_PTZ);
    select(recorder, 1);
    open("PTZ Config");
    EXPECT_EQ(list("comboBoxProtocol")->currentText(), "PTZ-D");
    EXPECT_EQ(edit("lineEditAddress")->text(), "2");
    EXPECT_EQ(list("comboBoxBaudRate")->currentText(), "9600");
    // The address accepts 0 to 255. Above that it becomes 255, a negative one becomes 1, and 0 is
    // kept. The 12 comes last because it is saved below.
    const std::pair<const char*, const char*> typed[] = {{"300", "255"}, {"-5", "1"}, {"0", "0"}, {"12", "12"}};
    for (const auto& [text, shown] : typed) {
        edit("lineEditAddress")->setText(text);
        EXPECT_EQ(edit("lineEditAddress")->text(), shown) << text;
    }
    choose("comboBoxProtocol", FixedText::read(came->PtzProtocols.names[0]));
    choose("comboBoxBaudRate", "4800");
    choose("comboBoxPartity", "Even");
    choose("comboBoxStopBits", "2");
    EXPECT_EQ(apply(), "PTZ Success");
    restartClient();

    PTZ_CONFIG_INFO expected = *came;
    // The record holds the lines of the recorder's channels, indexed by channel. The edits belong
    // to channel 1, and the byte comparison shows that the other entries stay.
    PTZ_CHANNEL_CONFIG& channel = expected.PTZ[1];
    records::setText(channel.protocolName, records::textOf(came->PtzProtocols.names[0]));
    channel.address = 12;
    channel.line.baudRate = 4800;
    channel.line.parity = 2;
    channel.line.stopBits = 2;
    EXPECT_EQ(bytesOf(*read<PTZ_CONFIG_INFO>(recorder, 1, DCC_PTZ)), bytesOf(expected));
}

TEST_F(SystemPagesTest, PtzConfigKeepsWhatItCannotShow)
{
    // Three values that the page cannot show: a speed and a protocol missing from the lists, and
    // an address above 255. Saving another field must send all three back unchanged.
    change<PTZ_CONFIG_INFO>(recorder, 2, DCC_PTZ, [](PTZ_CONFIG_INFO& record) {
        record.PTZ[2].line.baudRate = 14400;
        record.PTZ[2].address = 300;
        records::setText(record.PTZ[2].protocolName, "UNKNOWN");
    });
    const auto came = read<PTZ_CONFIG_INFO>(recorder, 2, DCC_PTZ);
    select(recorder, 2);
    open("PTZ Config");
    EXPECT_EQ(list("comboBoxBaudRate")->currentIndex(), -1);
    EXPECT_EQ(list("comboBoxProtocol")->currentIndex(), -1);
    EXPECT_EQ(edit("lineEditAddress")->text(), "255");
    choose("comboBoxDataBits", "7");
    EXPECT_EQ(apply(), "PTZ Success");
    PTZ_CONFIG_INFO expected = *came;
    expected.PTZ[2].line.dataBits = 7;
    EXPECT_EQ(bytesOf(*read<PTZ_CONFIG_INFO>(recorder, 2, DCC_PTZ)), bytesOf(expected));

    // Offered on a digital channel of a recorder that encodes for its cameras.
    select(recorder, 4);
    // The page is opened through the frame's slot and not through a button, so the test has to
    // wait for its reading itself.
    frame->onFunctionSelected(ConfigMenu::Ptz);
    ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
    EXPECT_FALSE(list("comboBoxProtocol")->isEnabled()) << "a digital channel's head is set on its camera";
    EXPECT_FALSE(edit("lineEditAddress")->isEnabled());
    EXPECT_TRUE(child<QLabel>(page(), "labelDigitalChannelHint")->isVisible());
}

TEST_F(SystemPagesTest, TheSerialPortPageSavesTheFunctionByItsKey)
{
    // 14400 is not in the list of speeds, so nothing is selected there, and the saved record must
    // still hold it.
    change<UART_PORT_CONFIG_INFO>(recorder, -1, DCC_UART,
                                  [](UART_PORT_CONFIG_INFO& record) { record.port.line.baudRate = 14400; });
    const auto came = read<UART_PORT_CONFIG_INFO>(recorder, -1, DCC_UART);
    select(recorder, -1);
    frame->onFunctionSelected(ConfigMenu::SerialPorts);
    ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
    EXPECT_EQ(page().objectName(), "cuartconfig");
    EXPECT_EQ(list("comboBoxFunction")->currentText(), "General");
    EXPECT_EQ(list("comboBoxBaudRate")->currentIndex(), -1);
    EXPECT_EQ(list("comboBoxDataBits")->currentText(), QString::number(came->port.line.dataBits));
    EXPECT_EQ(items("comboBoxFunction"), QStringList({"None", "GPS", "General", "Ranging", "Transparent"}));
    choose("comboBoxFunction", "GPS");
    choose("comboBoxPartity", "Odd");
    EXPECT_EQ(apply(), "UART Success");

    UART_PORT_CONFIG_INFO expected = *came;
    // The function is stored as text and not as its position in the list. Odd parity is stored as
    // 1, where the PTZ test stores even as 2.
    records::setText(expected.port.functionName, "GPS");
    expected.port.line.parity = 1;
    EXPECT_EQ(bytesOf(*read<UART_PORT_CONFIG_INFO>(recorder, -1, DCC_UART)), bytesOf(expected));
}

TEST(ChannelNameSetTest, EditsTheNamesTwoToARowAndHandsBackTheRest)
{
    tagHalden_ChannelNameConfigAll names{};
    for (int i = 0; i < kConfigChannels; ++i)
        FixedText::write(names.names[i], QString("Cam %1").arg(i + 1));
    // The seventh name fills its field to the last byte. Reading it must stop at the field's end,
    // and an untouched edit must hand it back without cutting it.
    std::memset(names.names[6], 'z', sizeof names.names[6]); // full, without a zero

    CChannelNameSet dialog;
    dialog.setDataInfo(names, 7);
    ASSERT_EQ(dialog.edits().size(), 7);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // Gives the row and column of a widget; the grid answers by item index, so that is looked up
    // first.
    const auto place = [grid](QWidget* widget) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        return std::pair(row, column);
    };
    // Two names share a row, with the edits in columns 1 and 4: the fourth name is at row 1,
    // column 4 and the fifth at row 2, column 1. Seven names take four rows.
    EXPECT_EQ(place(dialog.edits()[0]), std::pair(0, 1));
    EXPECT_EQ(place(dialog.edits()[3]), std::pair(1, 4));
    EXPECT_EQ(place(dialog.edits()[4]), std::pair(2, 1));
    EXPECT_EQ(dialog.edits()[1]->text(), "Cam 2");
    EXPECT_EQ(grid->rowCount(), 5) << "the buttons below the fourth row";
    EXPECT_TRUE(findButton(dialog, "ChannelName5") || child<QLabel>(dialog)->text().startsWith("ChannelName"));

    const Toasts toasts;
    // The limit is in bytes of UTF-8 and not in characters. This character takes three, so 21 of
    // them make 63 and pass, while 64 plain letters are too long.
    dialog.edits()[0]->setText(QString(21, QChar(0x20AC))); // 63 bytes
    dialog.edits()[2]->setText("");
    EXPECT_TRUE(const_cast<Toasts&>(toasts).take().isEmpty());
    dialog.edits()[1]->setText(QString(64, 'a'));
    EXPECT_THAT(const_cast<Toasts&>(toasts).take(), ElementsAre("The channel name is too long!"));
    const QSignalSpy accepted(&dialog, &QDialog::accepted);
    // With a name too long, OK does not accept the dialog. It stays usable, and a shorter name
    // lets the same button succeed.
    dialog.onBtnOk();
    EXPECT_EQ(accepted.count(), 0) << "a name is never cut";
    dialog.edits()[1]->setText("Door");
    dialog.onBtnOk();
    EXPECT_EQ(accepted.count(), 1);

    // Starts from zeros, so whatever matches below was written by the dialog, including the names
    // past the seven it shows.
    tagHalden_ChannelNameConfigAll back{};
    dialog.getDataInfo(&back);
    tagHalden_ChannelNameConfigAll expected = names;
    FixedText::write(expected.names[0], QString(21, QChar(0x20AC)));
    FixedText::write(expected.names[1], "Door");
    FixedText::write(expected.names[2], "");
    EXPECT_EQ(bytesOf(back), bytesOf(expected)) << "the full name and those past the seventh as they came";
}

} // namespace

namespace {

// The tool manager's sheet, on a button of its own for the test.
class ToolManagerTest : public SystemPagesTest {
protected:
    ConfigPageRegistry pages() const override
    {
        ConfigPageRegistry all = SystemPagesTest::pages();
        // Takes the place of the plain defaults page under the same button, as the tabs found in
        // the test show.
        all.add<CToolManagerConfig>(ConfigMenu::Default);
        return all;
    }
};

TEST_F(ToolManagerTest, ShowsTheFirstTabAndSavesTheCurrentOne)
{
    select(recorder, -1);
    open("Default");
    auto* tabs = child<QTabWidget>(*frame);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Resume Default");
    EXPECT_EQ(tabs->tabText(1), "User Manager");
    EXPECT_EQ(page().objectName(), "DeviceConfigWidget_CResumeDefaultConfig");
    // page() is the sheet's current tab, so the control is found there and Apply saves that tab.
    // General settings alone set the first of the ten flags.
    box("checkBoxGeneralConfig")->click();
    const QByteArray sent = sentBy([this] { apply(); });
    EXPECT_EQ(sent.mid(3, 10), QByteArray::fromHex("01000000000000000000"));

    // Changing the tab makes the other page current and has it read, hence the wait before its
    // name is checked.
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_EQ(page().objectName(), "DeviceConfigWidget_CUserManagerConfig");
    EXPECT_FALSE(findButton(*frame, "Apply")) << "nothing to apply";
    clickButton(*frame, "Cancel");
    // Opening the sheet again goes back to the first tab, although it was left on the second. The
    // tab widget is the same one as before, so the pointer still holds.
    open("Default");
    EXPECT_EQ(tabs->currentIndex(), 0);
}

} // namespace
