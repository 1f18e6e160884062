#include "CRecordSettings.h"
#include "Interaction.h"
#include "LoggedIn.h"
#include "UserSettings.h"

using testing::ElementsAre;

namespace {

struct RecordSettingsPage : LoggedIn {
    void SetUp() override
    {
        LoggedIn::SetUp();
        logic->userSettings().setValue(UserSettings::kMinLeaveSpace, 1);
        logic->userSettings().setValue(UserSettings::kMaxLeaveSpace, INT_MAX);
        page.emplace();
        page->show();
    }

    CronvidUnit plan(int window)
    {
        CronvidUnit unit;
        logic->getWindowRecordPlan(window, &unit);
        return unit;
    }

    RecordSettings settings()
    {
        RecordSettings stored;
        logic->getRecordSetting(&stored);
        return stored;
    }

    void choose(const char* window) { child<QComboBox>(*page)->setCurrentText(window); }
    void setStart(int hour) { child<QTimeEdit>(*page, "m_teStart")->setTime(QTime(hour, 0)); }
    void setEnd(int hour) { child<QTimeEdit>(*page, "m_teEnd")->setTime(QTime(hour, 0)); }
    void setReserve(int megabytes) { child<QSpinBox>(*page, "m_sbLeaveSpace")->setValue(megabytes); }
    void toggleEnable() { child<QCheckBox>(*page, "m_ckbEnable")->click(); }

    void chooseDataFolder()
    {
        findButton(*page, "Data Folder")->setChecked(true);
        setReserve(1);
    }

    std::optional<CRecordSettings> page;
    Toasts toasts;
};

TEST_F(RecordSettingsPage, APlannedWindowRecordsOnTheChosenDisk)
{
    chooseDataFolder();
    choose("4");
    toggleEnable();
    clickButton(*page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    EXPECT_THAT(settings().disks, ElementsAre(Paths::home().toStdString() + '/'));

    logic->startRealPlay(connectRecorder(), 0, 3, StreamType::Main);
    EXPECT_TRUE(waitUntil([&] { return logic->isRecording(3); }));
    EXPECT_FALSE(plan(0).enable);
}

TEST_F(RecordSettingsPage, ACopyOfTheApplicationFolderHasItsOwnFolderTicked)
{
    chooseDataFolder();
    clickButton(*page, "Apply");
    page.reset();
    CGlobalLogic::Uninstance();
    const QTemporaryDir copy;
    ASSERT_EQ(QProcess::execute("cp", {"-a", Paths::home() + "/.", copy.path()}), 0);
    qputenv("TALVO_HOME", QFile::encodeName(copy.path()));
    logIn();
    page.emplace();
    page->show();
    EXPECT_TRUE(findButton(*page, "Data Folder")->isChecked());
    EXPECT_THAT(settings().disks, ElementsAre(copy.path().toStdString() + '/'));
    page.reset();
    CGlobalLogic::Uninstance();
}

// Apply stores what "All" shows, the first window's plan, whether or not anything was edited.
TEST_F(RecordSettingsPage, AllGivesWhatItShowsToEveryWindowEditedOrNot)
{
    CronvidUnit weekdays;
    weekdays.enable = true;
    weekdays.startSecond = 8 * 3600;
    weekdays.endSecond = 17 * 3600;
    weekdays.everyDay = false;
    std::fill(std::begin(weekdays.weekDays) + 5, std::end(weekdays.weekDays), false);
    logic->setWindowRecordPlan(weekdays);
    CronvidUnit evening;
    evening.window = 40;
    evening.startSecond = 20 * 3600;
    logic->setWindowRecordPlan(evening);
    choose("1");
    choose("All");
    clickButton(*page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    const CronvidUnit last = plan(24);
    EXPECT_TRUE(last.enable);
    EXPECT_EQ(last.startSecond, 8 * 3600);
    EXPECT_EQ(last.endSecond, 17 * 3600);
    EXPECT_FALSE(last.everyDay);
    EXPECT_THAT(last.weekDays, ElementsAre(true, true, true, true, true, false, false));
    EXPECT_TRUE(plan(40).enable);
    EXPECT_EQ(plan(40).startSecond, 20 * 3600);

    // Shown off, it switches off every window, one that the live page started included.
    logic->startRecordByWnd(5);
    weekdays.enable = false;
    logic->setWindowRecordPlan(weekdays);
    choose("1");
    choose("All");
    clickButton(*page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    EXPECT_FALSE(plan(5).enable);
    EXPECT_FALSE(plan(63).enable);
    EXPECT_EQ(plan(63).endSecond, kLastSecondOfDay);
}

TEST_F(RecordSettingsPage, ADiskWithoutRoomStoresNothing)
{
    chooseDataFolder();
    setReserve(INT_MAX);
    toggleEnable();
    clickButton(*page, "Apply");
    ASSERT_EQ(toasts.shown().size(), 1);
    EXPECT_TRUE(toasts.shown()[0].contains("not enough free space"));
    EXPECT_TRUE(settings().disks.empty());
    EXPECT_FALSE(plan(0).enable);
}

TEST_F(RecordSettingsPage, ABackwardPeriodIsStoredWithAWarning)
{
    const Answering ok("OK");
    choose("2");
    setStart(17);
    setEnd(8);
    clickButton(*page, "Apply");
    EXPECT_EQ(ok.dialogCount(), 1);
    EXPECT_THAT(toasts.take(), testing::IsEmpty());
    EXPECT_EQ(plan(1).endSecond, 8 * 3600);
}

TEST_F(RecordSettingsPage, RestoreDefaultAlsoReachesWindowsThatWereNeverShown)
{
    chooseDataFolder();
    clickButton(*page, "Apply");
    logic->startRecordByWnd(40);
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_TRUE(plan(40).enable);
        const Answering answering(answer);
        clickButton(*page, "Restore Default");
    }
    EXPECT_FALSE(plan(40).enable);
    EXPECT_TRUE(settings().disks.empty());
    EXPECT_FALSE(findButton(*page, "Data Folder")->isChecked());
    EXPECT_EQ(child<QTimeEdit>(*page, "m_teEnd")->time(), QTime(23, 59, 59));
}

} // namespace
