// The video detection, alarm input and alarm output pages.
#include "AlarmLinkageRows.h"
#include "CAlarmIOConfig.h"
#include "CAlarmPeriod.h"
#include "CAreaSelect.h"
#include "CMainIni.h"
#include "ConfigPageTest.h"
#include "FixedText.h"
#include "QueuedSpy.h"
#include "RegionGrid.h"
#include "WeekScheduleGrid.h"

#include <QElapsedTimer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>

using testing::ElementsAre;

namespace {

class AlarmPageTest : public ConfigPageTest {
protected:
    // Reads the page again until the device's change has come and a read gives a notice.
    QStringList noticesOfReading()
    {
        QStringList notices;
        EXPECT_TRUE(waitUntil([&] {
            frame->onUpdateCurrentConfigPage();
            if (!waitUntil([&] { return page().isEnabled(); }))
                return false;
            notices += takeNotices();
            return !notices.isEmpty();
        }));
        return notices;
    }
};

using VideoDetectTest = AlarmPageTest;

// Only what every save writes changes: saveMark and the any-set bytes, and the outputs' status.
TEST_F(AlarmPageTest, AnUntouchedApplySendsWhatCame)
{
    QByteArray came;
    QObject::connect(&frame->link(), &ConfigLink::answered, [&](int command, long, int, char* data, int result) {
        if (result > 0 && command != DCC_SYSTEM_FUNCTION)
            came = QByteArray(data, configRecordSize(command));
    });
    const auto marked = [](AlarmLinkage& linkage) {
        linkage.saveMark = 1;
        AlarmLinkageRows::markSaved(linkage);
    };
    const std::tuple<long, int, const char*> cases[] = {{recorder, 2, "Video Detect"}, {recorder, 6, "Video Detect"},
                                                        {camera, 0, "Video Detect"},   {recorder, -1, "Alarm Input"},
                                                        {camera, 0, "Alarm Input"},    {camera, 0, "Alarm Output"}};
    for (const auto& [device, channel, button] : cases) {
        SCOPED_TRACE(testing::Message() << button << " of channel " << channel);
        select(device, channel);
        open(button);
        const auto [notice, sent, command] = applyCatchingTheSave();
        EXPECT_TRUE(notice.endsWith(" Success") && !notice.startsWith(' ')) << notice.toStdString();
        ASSERT_EQ(sent.size(), came.size());
        if (page().objectName() == "DeviceConfigWidget_CVDMotionDetect")
            marked(reinterpret_cast<MOTION_ALARM_CONFIG_INFO*>(came.data())->motionBlock.linkage);
        if (page().objectName() == "DeviceConfigWidget_CAlarmInputConfig")
            marked(reinterpret_cast<ALARM_IN_CONFIG_INFO*>(came.data())->localAlarm.linkage);
        if (page().objectName() == "DeviceConfigWidget_CAlarmOutputConfig") {
            auto* info = reinterpret_cast<ALARM_OUT_CONFIG_INFO*>(came.data());
            for (int output = 0; output < info->alarmOutCount; ++output)
                info->alarmOutBlock[output].status = 0;
        }
        EXPECT_TRUE(sent == came);
        clickButton(*frame, "Cancel");
    }
}

TEST_F(VideoDetectTest, SavesWhatWasEditedOnTheShownTabOnly)
{
    auto expected = read<MOTION_ALARM_CONFIG_INFO>(recorder, 2, DCC_MOTION_DETECT);
    const auto masking = read<SHELTER_ALARM_CONFIG_INFO>(recorder, 2, DCC_BLIND_DETECT);
    select(recorder, 2);
    open("Video Detect");
    auto* tabs = child<QTabWidget>(*frame);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Motion Detect");
    EXPECT_EQ(tabs->tabText(2), "Video Loss");
    EXPECT_EQ(list("comboBoxSensitivity")->currentIndex(), expected->motionBlock.sensitivity - 1);

    choose("comboBoxSensitivity", "Highest");
    type("lineEditInterval", "25");
    choose("comboBoxRecordChannel", "Channel4");
    box("checkBoxEnableRecord")->setChecked(true);
    EXPECT_EQ(list("comboBoxRecordChannel")->currentText(), "Channel4 Enable");
    choose("comboBoxShowMessage", "OFF");
    EXPECT_EQ(apply(), "Motion Detect Success");

    restartClient();
    AlarmLinkage& linkage = expected->motionBlock.linkage;
    expected->motionBlock.sensitivity = 6;
    linkage.interval = 25;
    linkage.recordMask[3] = linkage.recordAny = linkage.saveMark = 1;
    linkage.showMessage = 0;
    EXPECT_TRUE(bytesOf(*read<MOTION_ALARM_CONFIG_INFO>(recorder, 2, DCC_MOTION_DETECT)) == bytesOf(*expected));
    EXPECT_TRUE(bytesOf(*read<SHELTER_ALARM_CONFIG_INFO>(recorder, 2, DCC_BLIND_DETECT)) == bytesOf(*masking));
}

} // namespace

TEST_F(VideoDetectTest, TheRegionIsDrawnOverAFreshPictureAndSavedWithThePage)
{
    auto expected = read<MOTION_ALARM_CONFIG_INFO>(recorder, 1, DCC_MOTION_DETECT);
    ASSERT_TRUE(expected->regionValid & 1);
    const int rows = expected->gridRows;
    const int columns = expected->gridCols;
    ASSERT_TRUE(rows >= 1 && rows <= 32 && columns >= 1 && columns < 32);
    select(recorder, 1);
    open("Video Detect");
    box("checkBoxEnable")->setChecked(false);
    EXPECT_FALSE(findButton(page(), "Region")->isEnabled());
    box("checkBoxEnable")->setChecked(true);

    auto* dialog = child<CAreaSelect>(page());
    const auto openRegion = [&] {
        clickButton(page(), "Region");
        ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }));
    };
    openRegion();
    clickButton(*dialog, "Select All");
    clickButton(*dialog, "Cancel");
    EXPECT_EQ(dialog->grid()->bits()[0], expected->motionBlock.region[0]) << "Cancel puts the cells back";
    openRegion();
    clickButton(*dialog, "Select All");
    clickButton(*dialog, "OK");
    EXPECT_EQ(apply(), "Motion Detect Success");

    for (int row = 0; row < rows; ++row)
        expected->motionBlock.region[row] |= (1U << columns) - 1;
    expected->motionBlock.linkage.saveMark = 1;
    EXPECT_TRUE(bytesOf(*read<MOTION_ALARM_CONFIG_INFO>(recorder, 1, DCC_MOTION_DETECT)) == bytesOf(*expected));
}

// A digital channel whose camera tells no region: the region cannot be opened and goes back as it came.
TEST_F(VideoDetectTest, ARegionMarkedNotValidCannotBeDrawn)
{
    constexpr int digital = 5;
    change<MOTION_ALARM_CONFIG_INFO>(recorder, digital, DCC_MOTION_DETECT,
                                     [](MOTION_ALARM_CONFIG_INFO& info) { info.motionBlock.region[0] = 0x5; });
    changeRecorder("motion_region = false\n");
    ASSERT_TRUE(waitUntil([&] {
        restartClient();
        return !(read<MOTION_ALARM_CONFIG_INFO>(recorder, digital, DCC_MOTION_DETECT)->regionValid & 1);
    }));
    auto expected = read<MOTION_ALARM_CONFIG_INFO>(recorder, digital, DCC_MOTION_DETECT);
    select(recorder, digital);
    open("Video Detect");
    box("checkBoxEnable")->setChecked(true);
    EXPECT_FALSE(findButton(page(), "Region")->isEnabled());
    EXPECT_EQ(apply(), "Motion Detect Success");

    expected->motionBlock.enable = 1;
    expected->motionBlock.linkage.saveMark = 1;
    const auto saved = read<MOTION_ALARM_CONFIG_INFO>(recorder, digital, DCC_MOTION_DETECT);
    EXPECT_EQ(saved->motionBlock.region[0], 0x5U);
    EXPECT_TRUE(bytesOf(*saved) == bytesOf(*expected));
}

TEST_F(VideoDetectTest, BadDelaysAreRefusedAndAFailedReadDisablesTheTab)
{
    select(recorder, 2);
    open("Video Detect");
    child<QTabWidget>(*frame)->setCurrentIndex(2);
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    ASSERT_EQ(page().objectName(), "DeviceConfigWidget_CVDVideoLoss");
    QSignalSpy sent(&page(), &CConfigPageBase::saveConfig);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "10", "The time of alarmout delay must be more than the 10!"},
        {"0", "0", "The time of alarmout delay must be more than the 10!"}, // the outputs' is looked at first
        {"10", "301", "The time of record delay must be less than the 300!"},
        {"10", "9", "The time of record delay must be more than the 10!"}};
    for (const auto& [output, record, message] : cases) {
        type("lineEditAlarmOutDelay", output);
        type("lineEditRecordDelay", record);
        clickButton(*frame, "Apply");
        EXPECT_EQ(nextNotice(), message);
    }
    EXPECT_EQ(sent.count(), 0);
    type("lineEditAlarmOutDelay", "3000");
    type("lineEditRecordDelay", "300");
    EXPECT_EQ(apply(), "Video Loss Detect Success");

    changeRecorder("fail = get24:-11\n"); // the motion block, of the tab shown first
    const QStringList notices = noticesOfReading();
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices.last().startsWith("Motion Detect Get Config ")) << notices.last().toStdString();
    EXPECT_FALSE(box("checkBoxEnable")->isEnabled());
    EXPECT_FALSE(findButton(*frame, "Apply")->isEnabled());
    clickButton(*frame, "Cancel");
    EXPECT_TRUE(showsMenu());
}

// Each switch is confirmed in its dialog, or ticked, and applied.
TEST_F(VideoDetectTest, AnAlarmReachesTheListOnlyWhileItsBlockIsOnAndScheduled)
{
    CMainIni::EnableMotionDetect(true);
    QList<bool> reports;    // what the alarm list is told: whether it began or ended
    const QObject receiver; // takes the library thread's signal over to this one, where the test reads the list
    QObject::connect(&logic(), &CGlobalLogic::alarmInfo, &receiver, [&](const Halden_LogInfo& alarm) {
        if (alarm.deviceId == recorder && alarm.channel == 2 && alarm.subType == ALARM_MOTION)
            reports << (alarm.status == 0);
    });
    changeRecorder("alarms = motion:3\n");
    ASSERT_TRUE(waitUntil([&] { return reports == QList{true}; }));

    select(recorder, 2);
    open("Video Detect");
    auto* dialog = child<CAlarmPeriod>(page());
    const auto schedule = [&](bool on) {
        clickButton(page(), "Period");
        ASSERT_TRUE(dialog->isVisible());
        dialog->grid()->weekSelector()->setCurrentIndex(WeekScheduleGrid::kAllDays);
        dialog->grid()->box(0)->setChecked(on);
        clickButton(*dialog, "OK");
        EXPECT_EQ(apply(), "Motion Detect Success");
    };
    const auto enable = [&](bool on) {
        box("checkBoxEnable")->setChecked(on);
        EXPECT_EQ(apply(), "Motion Detect Success");
    };

    schedule(false);
    ASSERT_TRUE(waitUntil([&] { return reports == QList{true, false}; }));
    schedule(true);
    ASSERT_TRUE(waitUntil([&] { return reports == QList{true, false, true}; }));
    enable(false);
    ASSERT_TRUE(waitUntil([&] { return reports == QList{true, false, true, false}; }));
    enable(true);
    ASSERT_TRUE(waitUntil([&] { return reports == QList{true, false, true, false, true}; }));
    EXPECT_EQ(
        read<MOTION_ALARM_CONFIG_INFO>(recorder, 2, DCC_MOTION_DETECT)->motionBlock.linkage.sheet.sections[3][0].enable,
        1);
}

class AlarmInputTest : public AlarmPageTest {
protected:
    // The record as a read of the local input fills it.
    static std::unique_ptr<ALARM_IN_CONFIG_INFO> input(int number)
    {
        auto record = std::make_unique<ALARM_IN_CONFIG_INFO>();
        EXPECT_EQ(logic().getDeviceConfig_By_Sync(recorder_, number, DCC_ALARM_IN,
                                                  reinterpret_cast<char*>(record.get()), sizeof *record, 0),
                  1);
        return record;
    }

    void SetUp() override
    {
        AlarmPageTest::SetUp();
        recorder_ = recorder;
    }

    static inline long recorder_ = 0;

    // Opens Alarm Input on the recorder, shows input 2 and sets its interval.
    void editSecondInput(const QString& interval)
    {
        select(recorder, -1);
        open("Alarm Input");
        choose("comboBoxChannel", "2");
        ASSERT_TRUE(waitUntil([&] { return list("comboBoxChannel")->currentText() == "2" && page().isLoaded(); }));
        type("lineEditInterval", interval);
    }

    using Road = std::pair<const char*, std::function<void()>>;
    // The roads on which the save of input 2's edit, sent as Yes is answered to a click on the node of `elsewhere`, is
    // refused or lost, the recorder coming back after. `where` is the channel, as the title names it.
    std::vector<Road> waysToLoseTheSave(long elsewhere, const QString& where)
    {
        // The recorder goes away before it answers.
        const auto awayWhileSaving = [this, elsewhere, &where](std::function<void()> goAway) {
            return [this, elsewhere, &where, goAway] {
                ASSERT_NO_FATAL_FAILURE(delayAnswers());
                {
                    Answering yes("Yes");
                    click(elsewhere, elsewhere == camera ? 0 : -1);
                    EXPECT_EQ(yes.questions().size(), 1);
                    goAway();
                    EXPECT_EQ(nextNotice(), where + ", input 2: Alarm Input Save Config Offline");
                }
                ASSERT_TRUE(waitUntil([&] {
                    const QAbstractButton* record = findButton(*frame, "Record Config");
                    return showsMenu() && !(record && record->isEnabled());
                }));
                changeRecorder({});
            };
        };
        return {
            {"refused",
             [this, elsewhere, &where] {
                 refuseSaves(recorder, true);
                 Answering yes("Yes");
                 click(elsewhere, elsewhere == camera ? 0 : -1);
                 EXPECT_EQ(nextNotice(), where + ", input 2: Alarm Input Save Config Timeout");
                 clickButton(*frame, "OK");
                 EXPECT_EQ(nextNotice(), where + ", input 2: Alarm Input Save Config Timeout");
                 refuseSaves(recorder, false);
             }},
            {"the device went away", awayWhileSaving([this] { changeRecorder("delay_ms = 4000\nonline = false\n"); })},
            {"the device's section removed", awayWhileSaving([this] { removeRecorder(); })},
        };
    }

    // Opens Alarm Input on the recorder's node and clicks its second channel, on which the page stays, showing input 2.
    // Returns the channel, as the title names it.
    QString reachTheSecondInputThroughItsChannel()
    {
        select(recorder, -1);
        open("Alarm Input");
        click(recorder, 1);
        EXPECT_TRUE(waitUntil([&] { return list("comboBoxChannel")->currentText() == "2" && page().isLoaded(); }));
        return subjectShown();
    }

    // The page shows input 2 with its kept interval, and Apply stores that on it, the input `other` staying as it was.
    void expectStoredOnTheSecondInput(int interval, ALARM_IN_CONFIG_INFO edited, int other,
                                      const ALARM_IN_CONFIG_INFO& untouched)
    {
        EXPECT_EQ(list("comboBoxChannel")->currentText(), "2");
        EXPECT_EQ(edit("lineEditInterval")->text(), QString::number(interval));
        EXPECT_EQ(apply(), "Alarm Input Success");
        edited.localAlarm.linkage.interval = interval;
        edited.localAlarm.linkage.saveMark = 1;
        EXPECT_TRUE(bytesOf(*input(1)) == bytesOf(edited));
        EXPECT_TRUE(bytesOf(*input(other)) == bytesOf(untouched));
    }

    // Makes the recorder answer 4 s late, and waits until it does, so that it can go away before it answers.
    void delayAnswers()
    {
        changeRecorder("delay_ms = 4000\n");
        ASSERT_TRUE(waitUntil([] {
            QElapsedTimer answer;
            answer.start();
            input(0);
            return answer.elapsed() >= 3000;
        }));
    }
};

TEST_F(AlarmInputTest, AnEditLandsOnTheInputThatWasShown)
{
    auto third = input(2);
    const auto first = input(0);
    select(recorder, -1);
    open("Alarm Input");
    EXPECT_THAT(items("comboBoxChannel"), ElementsAre("1", "2", "3", "4"));
    EXPECT_THAT(items("comboBoxAlarmType"), ElementsAre("Local Alarm"));
    EXPECT_EQ(list("comboBoxChannel")->currentIndex(), 0);

    choose("comboBoxChannel", "3");
    EXPECT_FALSE(findButton(*frame, "Apply")->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_EQ(list("comboBoxChannel")->currentText(), "3");
    choose("comboBoxType", "Normal Open");
    type("lineEditInterval", "42");
    choose("comboBoxAlarmOutChannel", "Channel2");
    box("checkBoxEnableAlarmOut")->setChecked(true);
    EXPECT_EQ(apply(), "Alarm Input Success");

    AlarmInBlock& block = third->localAlarm;
    block.sensorType = 1;
    block.linkage.interval = 42;
    block.linkage.alarmOutMask[1] = block.linkage.alarmOutAny = block.linkage.saveMark = 1;
    EXPECT_TRUE(bytesOf(*input(2)) == bytesOf(*third));
    EXPECT_TRUE(bytesOf(*input(0)) == bytesOf(*first));
}

// Another input is another record: before it is read, the operator says what becomes of the edits of the one shown.
TEST_F(AlarmInputTest, AnotherInputAsksAboutTheEditsOfTheOneShown)
{
    const auto first = input(0);
    select(recorder, -1);
    open("Alarm Input");
    box("checkBoxEnable")->setChecked(true);
    type("lineEditInterval", "7");
    {
        Answering cancel("Cancel");
        choose("comboBoxChannel", "2");
        EXPECT_THAT(cancel.questions(), ElementsAre("Save the changes of Alarm Input first?"));
    }
    EXPECT_EQ(list("comboBoxChannel")->currentText(), "1");
    EXPECT_EQ(edit("lineEditInterval")->text(), "7");
    {
        QSignalSpy sent(&page(), &CConfigPageBase::saveConfig);
        Answering no("No");
        choose("comboBoxChannel", "2");
        ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
        choose("comboBoxChannel", "1");
        ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
        EXPECT_THAT(no.questions(), ElementsAre("Save the changes of Alarm Input first?"));
        EXPECT_EQ(edit("lineEditInterval")->text(), QString::number(first->localAlarm.linkage.interval));
        EXPECT_EQ(sent.count(), 0);
    }
    box("checkBoxEnable")->setChecked(true);
    type("lineEditInterval", "7");
    {
        Answering yes("Yes");
        choose("comboBoxChannel", "2");
        EXPECT_EQ(list("comboBoxChannel")->currentText(), "1") << "the other input was read before the save was stored";
        EXPECT_EQ(nextNotice(), "Alarm Input Success");
        ASSERT_TRUE(waitUntil([&] { return list("comboBoxChannel")->currentText() == "2" && page().isLoaded(); }));
    }
    EXPECT_EQ(subjectShown(), "Office") << "the settings are still the recorder's, as the tree has it";
    EXPECT_EQ(input(0)->localAlarm.linkage.interval, 7);
    EXPECT_EQ(input(0)->localAlarm.enable & 1, 1);
}

// While the save of the input shown is on its way, it still holds the edits: another pick waits for the same answer and
// takes the place of the first. A refusal stays on the input edited, with its edits, and names it.
TEST_F(AlarmInputTest, APickWhileTheSaveIsOnItsWayWaitsForItsAnswer)
{
    select(recorder, -1);
    open("Alarm Input");
    type("lineEditInterval", "7");
    refuseSaves(recorder, true);
    takeNotices();
    {
        Answering yes("Yes");
        choose("comboBoxChannel", "2");
        choose("comboBoxChannel", "2");
        const QString notice = nextNotice();
        EXPECT_TRUE(notice.contains("input 1") && notice.contains("Save Config")) << notice.toStdString();
        EXPECT_EQ(yes.questions().size(), 1);
    }
    QTest::qWait(300); // for a read of the other input, which must not come
    EXPECT_EQ(list("comboBoxChannel")->currentText(), "1");
    EXPECT_EQ(edit("lineEditInterval")->text(), "7");

    refuseSaves(recorder, false);
    {
        Answering yes("Yes");
        choose("comboBoxChannel", "2");
        choose("comboBoxChannel", "3");
        EXPECT_EQ(nextNotice(), "Alarm Input Success");
        ASSERT_TRUE(waitUntil([&] { return list("comboBoxChannel")->currentText() == "3" && page().isLoaded(); }));
        EXPECT_EQ(yes.questions().size(), 1);
    }
    EXPECT_EQ(input(0)->localAlarm.linkage.interval, 7);
}

// However the input shown was to be left, by another pick or by a click in the tree, the notice of a refused save names
// it, and the operator stays on it with its edits.
TEST_F(AlarmInputTest, ARefusedSaveNamesTheInputEdited)
{
    ASSERT_NO_FATAL_FAILURE(editSecondInput("7"));
    refuseSaves(recorder, true);
    const std::function<void()> ways[] = {[&] { choose("comboBoxChannel", "3"); }, [&] { click(recorder, 1); }};
    for (const auto& leave : ways) {
        takeNotices();
        Answering yes("Yes");
        leave();
        EXPECT_EQ(nextNotice(), "Office, input 2: Alarm Input Save Config Timeout");
        EXPECT_EQ(yes.questions().size(), 1);
        EXPECT_EQ(list("comboBoxChannel")->currentText(), "2");
        EXPECT_EQ(edit("lineEditInterval")->text(), "7");
    }
    EXPECT_EQ(subjectShown(), "Office");
}

// The edit of an input other than the first, kept while the save of it was lost and shown again once the sheet is
// opened anew, is stored on that input by the next Apply; the first input stays as it was. The save is lost as the
// device refuses it, or as the device goes away while it is on its way.
TEST_F(AlarmInputTest, AKeptEditShownAgainIsStoredOnItsOwnInput)
{
    const auto roads = waysToLoseASave("Alarm Input", "input 2"); // the input whose edit is kept
    int interval = 8;
    for (const auto& [road, loseTheSave] : roads) {
        SCOPED_TRACE(road);
        const auto first = input(0);
        auto edited = input(1);
        if (!showsMenu())
            clickButton(*frame, "Cancel");
        ASSERT_NO_FATAL_FAILURE(editSecondInput(QString::number(++interval)));
        takeNotices();
        loseTheSave();
        ASSERT_TRUE(showsMenu());
        open("Alarm Input");
        EXPECT_EQ(list("comboBoxChannel")->currentText(), "2");
        EXPECT_EQ(edit("lineEditInterval")->text(), QString::number(interval));
        takeNotices();
        EXPECT_EQ(apply(), "Alarm Input Success");

        edited->localAlarm.linkage.interval = interval;
        edited->localAlarm.linkage.saveMark = 1;
        EXPECT_TRUE(bytesOf(*input(1)) == bytesOf(*edited));
        EXPECT_TRUE(bytesOf(*input(0)) == bytesOf(*first));
    }
}

// Reached through a channel clicked in the tree, the page shows that channel's input. Its edit, kept while the save of
// it was refused or lost, comes back when Alarm Input is opened from the device's own node, as the channel's menu does
// not offer it, and is stored on that input; the first input stays as it was.
TEST_F(AlarmInputTest, AKeptEditOfTheInputOfAChannelComesBackOnTheDeviceAndIsStoredOnIt)
{
    const auto offered = [this](const char* button) {
        const QAbstractButton* shown = findButton(*frame, button);
        return shown && shown->isEnabled();
    };
    QString where; // the channel, as the title names it
    int interval = 20;
    for (const auto& [road, loseTheSave] : waysToLoseTheSave(camera, where)) {
        SCOPED_TRACE(road);
        const auto first = input(0);
        const auto edited = input(1);
        where = reachTheSecondInputThroughItsChannel();
        ASSERT_EQ(list("comboBoxChannel")->currentText(), "2");
        EXPECT_TRUE(where.startsWith("Office / ")) << where.toStdString();
        type("lineEditInterval", QString::number(++interval));
        takeNotices();
        loseTheSave();
        // The channel's menu, which has no Alarm Input.
        ASSERT_TRUE(waitUntil([&] { return showsMenu() && offered("Record Config"); }));
        EXPECT_FALSE(offered("Alarm Input"));
        select(recorder, -1);
        open("Alarm Input");
        expectStoredOnTheSecondInput(interval, *edited, 0, *first);
        clickButton(*frame, "Cancel");
        ASSERT_TRUE(waitUntil([&] { return showsMenu() && offered("Alarm Input"); })) << "not the device's menu";
    }
}

// Beside the recorder, a second device with alarm inputs of its own.
class AlarmInputOfTwoDevicesTest : public AlarmInputTest {
protected:
    QByteArray moreDevices() const override { return "[Yard]\nkind = dvr\naddress = 127.0.0.23\nstored = true\n"; }
};

// The kept edit of a channel's input stays with its device while the other device's Alarm Input is shown: a click on
// another channel of the recorder turns the page back to the edit's input and channel, titled with it, and so does
// the page opened again from the recorder after a Cancel on the other device's. Apply stores it on its own input.
TEST_F(AlarmInputOfTwoDevicesTest, AKeptEditOutlivesAnotherDevicesPage)
{
    const long yard = idOf("Yard");
    ASSERT_GT(yard, 0);
    QString where;
    // From the other device's page to the recorder's again.
    const std::pair<const char*, std::function<void()>> returns[] = {
        {"another channel clicked", [&] { click(recorder, 2); }},
        {"Cancel, and the page of the device",
         [&] {
             clickButton(*frame, "Cancel");
             select(recorder, -1);
             open("Alarm Input");
         }},
    };
    int interval = 30;
    for (const auto& [road, loseTheSave] : waysToLoseTheSave(yard, where)) {
        for (const auto& [back, comeBack] : returns) {
            SCOPED_TRACE(testing::Message() << road << "; " << back);
            const auto third = input(2);
            const auto edited = input(1);
            where = reachTheSecondInputThroughItsChannel();
            ASSERT_EQ(list("comboBoxChannel")->currentText(), "2");
            type("lineEditInterval", QString::number(++interval));
            takeNotices();
            loseTheSave();
            ASSERT_TRUE(waitUntil([&] {
                const QAbstractButton* record = findButton(*frame, "Record Config");
                return showsMenu() && record && record->isEnabled();
            }));

            select(yard, -1);
            open("Alarm Input");
            ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
            EXPECT_NE(edit("lineEditInterval")->text(), QString::number(interval));
            comeBack();
            ASSERT_TRUE(waitUntil([&] { return !showsMenu() && page().isLoaded(); }));
            EXPECT_EQ(subjectShown(), where);
            expectStoredOnTheSecondInput(interval, *edited, 2, *third);
            clickButton(*frame, "Cancel");
            ASSERT_TRUE(waitUntil([&] { return showsMenu(); }));
        }
    }
}

// The recorder is removed from the list while the operator is asked whether to save its edit before the other device
// is chosen, and the answer is Yes: the notice names the device and the input, as for a device removed during the save,
// and says that it is not there. Nothing can store the edit any more, so no page keeps it once the other device's
// Alarm Input is shown.
TEST_F(AlarmInputOfTwoDevicesTest, AYesAfterItsDeviceWasRemovedNamesItAndKeepsNothing)
{
    const long yard = idOf("Yard");
    ASSERT_GT(yard, 0);
    ASSERT_NO_FATAL_FAILURE(editSecondInput("9"));
    const QString named =
        subjectShown() + ", input 2: Alarm Input Save Config " + CGlobalLogic::parseError(ClientResult::DeviceNotExist);
    takeNotices();
    QStringList told;
    {
        Answering removedThenYes([this](QWidget& dialog) {
            ASSERT_GT(logic().removeDevice(recorder), 0);
            ASSERT_TRUE(waitUntil([this] { return showsMenu(); }));
            clickButton(dialog, "Yes");
        });
        click(yard, -1);
        EXPECT_TRUE(waitUntil([&] {
            told << takeNotices();
            return removedThenYes.dialogCount() > 0 && told.contains(named);
        })) << removedThenYes.dialogCount()
            << " " << told.join(" | ").toStdString();
    }
    select(yard, -1);
    open("Alarm Input");
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    for (const CConfigPageBase* page : frame->findChildren<CConfigPageBase*>()) {
        const auto kept = page->keptEditsOf();
        EXPECT_FALSE(kept && kept->first == recorder) << page->objectName().toStdString();
    }
}

// The recorder goes away while the operator is asked whether to save the edit of a channel's input before the camera
// is chosen, and the answer is Cancel: nothing is sent, and the edit waits for the recorder's return, as after Yes. It
// comes back when Alarm Input is opened from the recorder's own node, and is stored on its input.
TEST_F(AlarmInputTest, ACancelAfterItsDeviceWentKeepsTheEditForItsReturn)
{
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"the device went away", [this] { changeRecorder("online = false\n"); }},
        {"the device's section removed", [this] { removeRecorder(); }},
    };
    int interval = 23;
    for (const auto& [road, goAway] : roads) {
        SCOPED_TRACE(road);
        const auto first = input(0);
        const auto edited = input(1);
        const QString where = reachTheSecondInputThroughItsChannel();
        ASSERT_EQ(list("comboBoxChannel")->currentText(), "2");
        type("lineEditInterval", QString::number(++interval));
        bool sent = false;
        const QObject receiver;
        QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver, [&sent] { sent = true; });
        {
            Answering awayThenCancel([this, goAway = goAway](QWidget& dialog) {
                goAway();
                ASSERT_TRUE(waitUntil([this] { return showsMenu(); }));
                clickButton(dialog, "Cancel");
            });
            click(camera, 0);
            ASSERT_TRUE(waitUntil([&] { return awayThenCancel.dialogCount() > 0; }));
        }
        EXPECT_FALSE(sent) << "Cancel sent the edit";
        changeRecorder({});
        ASSERT_TRUE(waitUntil([this] {
            const QAbstractButton* record = findButton(*frame, "Record Config");
            return showsMenu() && record && record->isEnabled();
        }));
        for (const QString& notice : takeNotices()) // the loss of the device is told, and nothing of the edit
            EXPECT_FALSE(notice.contains("Alarm Input")) << qPrintable(notice);
        select(recorder, -1);
        open("Alarm Input");
        EXPECT_EQ(subjectShown(), where);
        expectStoredOnTheSecondInput(interval, *edited, 0, *first);
        clickButton(*frame, "Cancel");
    }
}

// Beside the recorder, another that the list does not hold.
class AlarmInputOfAnotherRecorderTest : public AlarmInputTest {
protected:
    QByteArray moreDevices() const override { return "[Depot]\nkind = dvr\naddress = 127.0.0.23\n"; }

    // Gives the recorder's entry the address, and waits until the frame has heard that it is logged in there.
    void pointTheEntryTo(const char* address)
    {
        Halden_DeviceInfo entry = stored(recorder);
        const QString serial = FixedText::read(entry.serialNo);
        FixedText::write(entry.address, address);
        const QueuedSpy changed(&logic(), &CGlobalLogic::updateDeviceInfo);
        ASSERT_GT(logic().editDevice(recorder, &entry), 0);
        ASSERT_TRUE(waitUntil([&] {
            const bool loggedIn = std::any_of(changed.begin(), changed.end(), [&](const QVariantList& arguments) {
                const auto reached = arguments.first().value<Halden_DeviceInfo>();
                return FixedText::read(reached.serialNo) != serial && reached.loginHandle > 0;
            });
            const QAbstractButton* offered = findButton(*frame, "Alarm Input");
            return loggedIn && showsMenu() && offered && offered->isEnabled();
        }));
    }

    // The edits that a page keeps of the recorder, or holds unsent.
    bool holdsAnEditOfTheRecorder() const
    {
        const QList<CConfigPageBase*> pages = frame->findChildren<CConfigPageBase*>();
        return std::any_of(pages.begin(), pages.end(), [this](const CConfigPageBase* page) {
            const auto kept = page->keptEditsOf();
            return (kept && kept->first == recorder) || (page->selection().deviceId == recorder && page->hasEdits());
        });
    }
};

// An edit belongs to the device that it was read from, whether it is kept as its save was refused, or left unsent while
// the operator was on another function page. It outlives a new name of the recorder's entry; once the entry is given
// the address of another recorder, which it then reaches, its Alarm Input shows what the other holds, and Apply stores
// nothing of the edit there. Nor does the edit come back when the entry is given its own address again.
TEST_F(AlarmInputOfAnotherRecorderTest, AnEditStaysWithTheDeviceItWasReadFrom)
{
    const struct {
        const char* road;
        std::function<void()> leave;
        const char* name; // given to the entry
    } roads[] = {
        {"kept", [this] { waysToLoseASave("Alarm Input", "input 2").front().lose(); }, "Head office"},
        {"unsent", [this] { frame->hide(); }, "Office"},
    };
    for (const auto& [road, leave, name] : roads) {
        SCOPED_TRACE(road);
        ASSERT_NO_FATAL_FAILURE(editSecondInput("29"));
        takeNotices();
        leave();
        ASSERT_TRUE(holdsAnEditOfTheRecorder());

        Halden_DeviceInfo entry = stored(recorder);
        FixedText::write(entry.deviceName, name);
        const QueuedSpy changed(&logic(), &CGlobalLogic::updateDeviceInfo);
        ASSERT_GT(logic().editDevice(recorder, &entry), 0);
        ASSERT_TRUE(waitUntil([&] { return !changed.isEmpty(); }));
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(holdsAnEditOfTheRecorder()) << "a new name dropped the edit";
        frame->show();

        const auto own = input(1);
        ASSERT_NO_FATAL_FAILURE(pointTheEntryTo("127.0.0.23"));
        EXPECT_FALSE(holdsAnEditOfTheRecorder());
        const auto other = input(1);
        ASSERT_NE(other->localAlarm.linkage.interval, 29);
        ASSERT_TRUE(showsMenu());
        open("Alarm Input");
        EXPECT_EQ(subjectShown(), name);
        EXPECT_EQ(list("comboBoxChannel")->currentText(), "1");
        choose("comboBoxChannel", "2");
        ASSERT_TRUE(waitUntil([&] { return list("comboBoxChannel")->currentText() == "2" && page().isLoaded(); }));
        EXPECT_EQ(edit("lineEditInterval")->text(), QString::number(other->localAlarm.linkage.interval));
        takeNotices();
        EXPECT_EQ(apply(), "Alarm Input Success");
        EXPECT_EQ(input(1)->localAlarm.linkage.interval, other->localAlarm.linkage.interval);
        clickButton(*frame, "Cancel");

        ASSERT_NO_FATAL_FAILURE(pointTheEntryTo("127.0.0.20"));
        open("Alarm Input");
        choose("comboBoxChannel", "2");
        ASSERT_TRUE(waitUntil([&] { return list("comboBoxChannel")->currentText() == "2" && page().isLoaded(); }));
        EXPECT_EQ(edit("lineEditInterval")->text(), QString::number(own->localAlarm.linkage.interval));
        EXPECT_TRUE(bytesOf(*input(1)) == bytesOf(*own));
        clickButton(*frame, "Cancel");
    }
}

// A save on its way whose place a later one took, as the input was edited again and left again, is named too.
TEST_F(AlarmInputTest, EachRefusedSaveOfTheInputLeftNamesIt)
{
    select(recorder, -1);
    open("Alarm Input");
    refuseSaves(recorder, true, "delay_ms = 300\n"); // so that the input is left again before the first answer
    type("lineEditInterval", "7");
    takeNotices();
    Answering yes("Yes");
    choose("comboBoxChannel", "2");
    type("lineEditInterval", "9"); // before the device has answered
    choose("comboBoxChannel", "3");
    EXPECT_EQ(yes.questions().size(), 2);
    // The two answers may come together, the second before the first notice is read.
    QStringList notices;
    ASSERT_TRUE(waitUntil([&] { return (notices += takeNotices()).size() >= 2; }));
    EXPECT_THAT(notices, ElementsAre("Office, input 1: Alarm Input Save Config Timeout",
                                     "Office, input 1: Alarm Input Save Config Timeout"));
    EXPECT_EQ(list("comboBoxChannel")->currentText(), "1");
    EXPECT_EQ(edit("lineEditInterval")->text(), "9");
}

// Where the operator no longer sees the page when the device answers, after OK or a click in the tree, or as the device
// went away while the save was on its way, the notice names the device and the input (Alarm Output, whose outputs are
// all on one grid, the device). A device that went away is said to be offline, and its own late word on the save
// replaces nothing.
TEST_F(AlarmInputTest, TheNoticeOfASaveLeftOrLostNamesTheDeviceAndTheInput)
{
    struct Way {
        const char* name;
        const char* button;
        bool ofCamera;
        bool lost; // the device goes away while the save is on its way, or else refuses it
        std::function<void()> leave;
        const char* notice;
    };
    const auto ok = [this] { clickButton(*frame, "OK"); };
    const Way ways[] = {
        {"OK, refused", "Alarm Input", false, false, ok, "Office, input 2: Alarm Input Save Config Timeout"},
        {"OK, refused", "Alarm Output", true, false, ok, "Dome: Alarm Output Save Config Timeout"},
        {"OK, lost", "Alarm Input", false, true, ok, "Office, input 2: Alarm Input Save Config Offline"},
        {"Apply, lost", "Alarm Input", false, true, [this] { clickButton(*frame, "Apply"); },
         "Office, input 2: Alarm Input Save Config Offline"},
        {"Yes to a click in the tree, lost", "Alarm Input", false, true, [this] { click(camera, 0); },
         "Office, input 2: Alarm Input Save Config Offline"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(testing::Message() << way.button << ", " << way.name);
        const long device = way.ofCamera ? camera : recorder;
        select(device, way.ofCamera ? 0 : -1);
        open(way.button);
        if (!way.ofCamera) {
            choose("comboBoxChannel", "2");
            ASSERT_TRUE(waitUntil([&] { return list("comboBoxChannel")->currentText() == "2" && page().isLoaded(); }));
            type("lineEditInterval", "8");
        }
        if (way.lost) {
            ASSERT_NO_FATAL_FAILURE(delayAnswers());
        } else {
            refuseSaves(device, true);
        }
        const QueuedSpy answered(&logic(), &CGlobalLogic::deviceConfigSaved);
        takeNotices();
        {
            Answering yes("Yes");
            way.leave();
            if (way.lost)
                changeRecorder("delay_ms = 4000\nonline = false\n");
            EXPECT_EQ(nextNotice(), way.notice);
        }
        ASSERT_TRUE(waitUntil([&] { return !answered.isEmpty(); })) << "the device's own answer never came";
        QCoreApplication::sendPostedEvents();
        EXPECT_THAT(takeNotices(), ElementsAre()) << "another notice took the place of the first";
        refuseSaves(device, false);
        restartClient();
    }
}

// A device removed while a save is on its way takes the page with it: the notice names the device and the input, and
// says that the device is not there, once.
TEST_F(AlarmInputTest, TheNoticeOfASaveWhoseDeviceIsRemovedNamesTheDeviceAndTheInput)
{
    ASSERT_NO_FATAL_FAILURE(editSecondInput("8"));
    ASSERT_NO_FATAL_FAILURE(delayAnswers());
    const QueuedSpy answered(&logic(), &CGlobalLogic::deviceConfigSaved);
    takeNotices();
    clickButton(*frame, "Apply");
    ASSERT_GT(logic().removeDevice(recorder), 0);
    EXPECT_EQ(nextNotice(),
              "Office, input 2: Alarm Input Save Config " + CGlobalLogic::parseError(ClientResult::DeviceNotExist));
    EXPECT_TRUE(showsMenu());
    ASSERT_TRUE(waitUntil([&] { return !answered.isEmpty(); })) << "the library's own answer never came";
    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(takeNotices(), ElementsAre()) << "another notice took the place of the first";
}

// An edit made while the save is on its way is asked about before another input is read over it.
TEST_F(AlarmInputTest, AnEditMadeWhileTheSaveIsOnItsWayIsAskedAboutBeforeTheNextInput)
{
    select(recorder, -1);
    open("Alarm Input");
    changeRecorder("delay_ms = 300\n");
    type("lineEditInterval", "7");
    {
        Answering yes("Yes");
        choose("comboBoxChannel", "2");
        type("lineEditInterval", "9"); // before the device has answered
        ASSERT_TRUE(waitUntil([&] { return list("comboBoxChannel")->currentText() == "2" && page().isLoaded(); }));
        EXPECT_EQ(yes.questions().size(), 2);
    }
    EXPECT_EQ(input(0)->localAlarm.linkage.interval, 9);
}

TEST_F(AlarmInputTest, ARefusedSaveSendsNothingAndOkStillLeaves)
{
    select(recorder, -1);
    open("Alarm Input");
    QSignalSpy sent(&page(), &CConfigPageBase::saveConfig);
    const std::pair<const char*, const char*> cases[] = {
        {"9", "The time of alarmout delay must be more than the 10!"},
        {"3001", "The time of alarmout delay must be less than the 3000!"}};
    for (const auto& [delay, message] : cases) {
        type("lineEditAlarmOutDelay", delay);
        clickButton(*frame, "Apply");
        EXPECT_EQ(nextNotice(), message);
    }
    type("lineEditAlarmOutDelay", "3000");
    type("lineEditRecordDelay", "301");
    clickButton(*frame, "OK");
    EXPECT_EQ(nextNotice(), "The time of record delay must be less than the 300!");
    EXPECT_TRUE(showsMenu());
    EXPECT_EQ(sent.count(), 0);
}

TEST_F(AlarmInputTest, AFailedReadIsToldAndLeavesTheFormDisabled)
{
    select(recorder, -1);
    open("Alarm Input");
    changeRecorder("fail = get27:-11\n"); // the alarm input block
    const QStringList notices = noticesOfReading();
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_TRUE(notices.last().startsWith("Alarm Input Get Config ")) << notices.last().toStdString();
    EXPECT_FALSE(box("checkBoxEnable")->isEnabled());
    EXPECT_FALSE(findButton(*frame, "OK")->isEnabled());
    EXPECT_FALSE(page().apply());
    clickButton(*frame, "Cancel");
    EXPECT_TRUE(showsMenu());
}

// A recorder of digital channels only, whose inputs are both its own and its cameras'; the fourth has no camera.
class CameraAlarmTest : public AlarmInputTest {
protected:
    void SetUp() override
    {
        AlarmInputTest::SetUp();
        writeSite("[Dome]\naddress = 127.0.0.21\nstored = true\n"
                  "[Office]\nkind = nvr\naddress = 127.0.0.20\nstored = true\noffline_channels = 4\n");
        restartClient();
        ASSERT_TRUE(waitUntil([this] { return stored(recorder).analogChannels == 0; }));
    }
};

TEST_F(CameraAlarmTest, EachBlockKeepsItsEditsAndTheOpenScheduleFollowsTheTypeShown)
{
    auto expected = input(2);
    ASSERT_TRUE(expected->supportIPCAlarm & 1);
    select(recorder, -1);
    open("Alarm Input");
    choose("comboBoxChannel", "3");
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_THAT(items("comboBoxAlarmType"), ElementsAre("Local Alarm", "IPC Alarm"));
    const QString sensors[] = {"Normal Close", "Normal Open"};
    const int localSensor = expected->localAlarm.sensorType == 1 ? 0 : 1;
    const int cameraSensor = expected->ipcAlarms[2].sensorType == 1 ? 0 : 1;
    choose("comboBoxType", sensors[localSensor]);

    clickButton(page(), "Period");
    auto* dialog = child<CAlarmPeriod>(page());
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(box("checkBoxEnable")->isEnabled());
    choose("comboBoxAlarmType", "IPC Alarm");
    EXPECT_TRUE(box("checkBoxEnable")->isEnabled());
    choose("comboBoxType", sensors[cameraSensor]);
    choose("comboBoxSendEmail", expected->ipcAlarms[2].linkage.sendEmail ? "OFF" : "ON");
    dialog->grid()->weekSelector()->setCurrentIndex(1);
    dialog->grid()->box(1)->setChecked(true);
    clickButton(*dialog, "OK");
    EXPECT_EQ(apply(), "Alarm Input Success");

    AlarmInBlock& local = expected->localAlarm;
    local.sensorType = localSensor;
    local.linkage.saveMark = 1;
    AlarmInBlock& camera = expected->ipcAlarms[2];
    camera.sensorType = cameraSensor;
    camera.linkage.sendEmail ^= 1;
    camera.linkage.sheet.sections[1][1].enable = 1;
    camera.linkage.saveMark = 1;
    const auto saved = input(2);
    EXPECT_TRUE(bytesOf(saved->localAlarm) == bytesOf(local));

    EXPECT_TRUE(bytesOf(saved->ipcAlarms[2]) == bytesOf(camera));
    EXPECT_TRUE(bytesOf(saved->ipcAlarms[1]) == bytesOf(expected->ipcAlarms[1]));

    choose("comboBoxChannel", "4");
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    choose("comboBoxAlarmType", "IPC Alarm");
    EXPECT_FALSE(box("checkBoxEnable")->isEnabled()) << "the camera is not connected";
    choose("comboBoxAlarmType", "Local Alarm");
    EXPECT_TRUE(box("checkBoxEnable")->isEnabled());
}

class AlarmOutputTest : public ConfigPageTest {
protected:
    void giveTheCameraOutputs(int count)
    {
        writeSite(QString("[Dome]\naddress = 127.0.0.21\nstored = true\nalarm_outputs = %1\n"
                          "[Office]\nkind = hybrid\naddress = 127.0.0.20\nstored = true\n")
                      .arg(count)
                      .toUtf8());
        restartClient();
        ASSERT_TRUE(waitUntil([&] { return stored(camera).alarmOutCount == count; }));
    }
};

TEST_F(AlarmOutputTest, TheAllColumnMovesEveryOutputAndASaveClearsTheStatus)
{
    giveTheCameraOutputs(3);
    auto expected = read<ALARM_OUT_CONFIG_INFO>(camera, 0, DCC_ALARM_OUT);
    ASSERT_EQ(expected->alarmOutCount, 3);
    change<ALARM_OUT_CONFIG_INFO>(camera, 0, DCC_ALARM_OUT,
                                  [](ALARM_OUT_CONFIG_INFO& info) { info.alarmOutBlock[1].mode = 5; });
    select(camera, 0);
    open("Alarm Output");
    const auto button = [this](int output, int mode) {
        return child<QRadioButton>(page(), QString("radioButton%1_%2").arg(output).arg(mode));
    };
    EXPECT_TRUE(button(1, expected->alarmOutBlock[0].mode + 1)->isChecked());
    EXPECT_FALSE(button(2, 1)->isChecked() || button(2, 2)->isChecked() || button(2, 3)->isChecked());
    EXPECT_FALSE(button(expected->alarmOutCount + 1, 1)->isVisible());
    QByteArray sent;
    QObject::connect(&page(), &CConfigPageBase::saveConfig,
                     [&sent](int, char* data, int length) { sent = QByteArray(data, length); });
    EXPECT_EQ(apply(), "Alarm Output Success");
    EXPECT_EQ(reinterpret_cast<const ALARM_OUT_CONFIG_INFO*>(sent.constData())->alarmOutBlock[1].mode, 5);

    button(0, 2)->click();
    EXPECT_TRUE(button(2, 2)->isChecked());
    button(1, 3)->click();
    EXPECT_FALSE(button(0, 2)->isChecked());
    button(1, 2)->click();
    EXPECT_TRUE(button(0, 2)->isChecked());
    button(0, 2)->click(); // unchecks it alone
    EXPECT_FALSE(button(0, 2)->isChecked());
    EXPECT_TRUE(button(1, 2)->isChecked());
    EXPECT_EQ(apply(), "Alarm Output Success");

    // The device tells the state of its outputs as they are now.
    for (int output = 0; output < expected->alarmOutCount; ++output)
        expected->alarmOutBlock[output] = {1, 0};
    EXPECT_TRUE(sent == bytesOf(*expected));
    EXPECT_EQ(read<ALARM_OUT_CONFIG_INFO>(camera, 0, DCC_ALARM_OUT)->alarmOutBlock[2].mode, 1);
}

TEST_F(AlarmOutputTest, MoreOutputsThanTheFormHasShowNoneAndSendNothing)
{
    giveTheCameraOutputs(9);
    select(camera, 0);
    open("Alarm Output");
    EXPECT_FALSE(child<QRadioButton>(page(), "radioButton1_1")->isVisible());
    EXPECT_FALSE(findButton(*frame, "Apply"));
    EXPECT_FALSE(findButton(*frame, "OK"));
    EXPECT_FALSE(page().apply());
    clickButton(*frame, "Cancel");
    EXPECT_TRUE(showsMenu());
}

// The alarm input and output panel, laid over the function page so that its pages reach the selected device.
class AlarmIOPanelTest : public ConfigPageTest {
protected:
    void SetUp() override
    {
        ConfigPageTest::SetUp();
        select(camera, 0);
        panel = new CAlarmIOConfig(frame.get());
        panel->setGeometry(frame->rect());
        panel->show();
        panel->raise();
        for (CConfigPageBase* page : panel->findChildren<CConfigPageBase*>()) {
            QObject::connect(page, &CConfigPageBase::saveConfig,
                             [this, page](int, char*, int) { saved << page->objectName(); });
        }
        QObject::connect(panel, &CAlarmIOConfig::returnToMainPanel, [this] { ++returns; });
    }

    QTabWidget& tabs() const { return *child<QTabWidget>(*panel); }
    CConfigPageBase& shown() const
    {
        auto* page = qobject_cast<CConfigPageBase*>(tabs().currentWidget());
        EXPECT_TRUE(page);
        EXPECT_TRUE(waitUntil([page] { return page->isLoaded(); }));
        return *page;
    }
    // Clicks the panel's button and returns the notice that follows.
    QString press(const QString& button)
    {
        takeNotices();
        clickButton(*panel, button);
        return nextNotice();
    }

    CAlarmIOConfig* panel = nullptr; // the frame's
    QStringList saved;
    int returns = 0;
};

TEST_F(AlarmIOPanelTest, EachShowLaysTheTwoPagesAnewWithTheInputInFront)
{
    const QList<CConfigPageBase*> pages = panel->findChildren<CConfigPageBase*>();
    ASSERT_EQ(pages.size(), 2);
    tabs().setCurrentIndex(1);
    panel->hide();
    panel->show();
    EXPECT_EQ(panel->findChildren<CConfigPageBase*>(), pages);
    ASSERT_EQ(tabs().count(), 2);
    EXPECT_EQ(tabs().tabText(0), "Alarm Input");
    EXPECT_EQ(tabs().tabText(1), "Alarm Output");
    EXPECT_EQ(tabs().currentIndex(), 0);
    EXPECT_EQ(shown().objectName(), "DeviceConfigWidget_CAlarmInputConfig");
    EXPECT_EQ(tabs().widget(1)->objectName(), "DeviceConfigWidget_CAlarmOutputConfig");
}

TEST_F(AlarmIOPanelTest, ApplyAndOkStoreOnlyThePageInFrontAndCancelStoresNothing)
{
    EXPECT_EQ(shown().objectName(), "DeviceConfigWidget_CAlarmInputConfig");
    EXPECT_EQ(press("Apply"), "Alarm Input Success");
    EXPECT_THAT(saved, ElementsAre("DeviceConfigWidget_CAlarmInputConfig"));
    EXPECT_EQ(returns, 0);

    saved.clear();
    tabs().setCurrentIndex(1);
    EXPECT_EQ(shown().objectName(), "DeviceConfigWidget_CAlarmOutputConfig");
    EXPECT_EQ(press("OK"), "Alarm Output Success");
    EXPECT_THAT(saved, ElementsAre("DeviceConfigWidget_CAlarmOutputConfig"));
    EXPECT_EQ(returns, 1);

    saved.clear();
    clickButton(*panel, "Cancel");
    EXPECT_EQ(returns, 2);
    EXPECT_TRUE(saved.isEmpty());
}

TEST(AreaSelectTest, KeepsItsSizeAndMovesOnlyByItsTopStrip)
{
    CAreaSelect dialog(new RegionGrid("MotionDetectArea"));
    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.size(), QSize(710, 520));
    const auto drag = [&dialog](int y) {
        const QPoint from(300, y);
        const QPoint to = from + QPoint(20, 20);
        QMouseEvent press(QEvent::MouseButtonPress, from, dialog.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&dialog, &press);
        QMouseEvent move(QEvent::MouseMove, to, dialog.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&dialog, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, dialog.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(&dialog, &release);
    };
    const QPoint start = dialog.pos();
    drag(200);
    EXPECT_EQ(dialog.pos(), start);
    drag(10);
    EXPECT_EQ(dialog.pos(), start + QPoint(20, 20));
}
