#include "CDisplayWidget.h"
#include "CRecordSettings.h"
#include "CVideoWidget.h"
#include "CVideoWnd.h"
#include "FullDisk.h"
#include "FunctionWidget.h"
#include "Helper.h"
#include "Interaction.h"
#include "LoggedIn.h"
#include "OwnMounts.h"
#include "UserSettings.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>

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
    // Shown again, as the operator comes back to its tab.
    void reopen()
    {
        page->hide();
        page->show();
    }

    static qint64 recordedBytes()
    {
        qint64 bytes = 0;
        for (QDirIterator walk(Paths::home(), {"*.h26?"}, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();)
            bytes += QFileInfo(walk.next()).size();
        return bytes;
    }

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

TEST_F(RecordSettingsPage, TheTimeSpanIsTakenAsTyped)
{
    struct Case {
        const char* edit;
        int clickedAt; // -1 types over the whole text, "hh:mm:ss"
        const char* typed;
        QTime taken;
    };
    for (const Case& one : {
             Case{"m_teStart", -1, "08:30:15", QTime(8, 30, 15)},
             Case{"m_teEnd", -1, "21:05:00", QTime(21, 5)},
             Case{"m_teStart", 4, "45", QTime(10, 45, 30)},
             Case{"m_teEnd", 0, "9", QTime(9, 20, 30)},
             Case{"m_teEnd", -1, "23:55:30{click}45", QTime(23, 55, 45)},
             Case{"m_teStart", 5, "{Backspace}4", QTime(10, 24, 30)},
         }) {
        auto* edit = child<QTimeEdit>(*page, one.edit);
        edit->setTime(QTime(10, 20, 30));
        EXPECT_EQ(typeInto(*edit, one.clickedAt, one.typed).time().toString(), one.taken.toString())
            << one.edit << " at " << one.clickedAt << ": " << one.typed;
    }
}

TEST_F(RecordSettingsPage, ACopyOfTheApplicationFolderHasItsOwnFolderTicked)
{
    chooseDataFolder();
    clickButton(*page, "Apply");
    page.reset();
    CGlobalLogic::Uninstance();
    const QTemporaryDir copy;
    const HelperRun copied = runHelper({"cp", "-a", Paths::home() + "/.", copy.path()});
    ASSERT_TRUE(copied.succeeded()) << copied;
    qputenv("TALVO_HOME", QFile::encodeName(copy.path()));
    logIn();
    page.emplace();
    page->show();
    EXPECT_TRUE(findButton(*page, "Data Folder")->isChecked());
    EXPECT_THAT(settings().disks, ElementsAre(copy.path().toStdString() + '/'));
    page.reset();
    CGlobalLogic::Uninstance();
}

// What the windows hold before the page is shown: the first window's plan (shown under "All") runs from 8:00 to 17:00
// on weekdays, windows 3 and 5 record by their panes' buttons, and window 41 has an evening plan that is off.
struct HeldPlans : RecordSettingsPage {
    void hold(bool firstRecords)
    {
        CronvidUnit weekdays;
        weekdays.enable = firstRecords;
        weekdays.startSecond = 8 * 3600;
        weekdays.endSecond = 17 * 3600;
        weekdays.everyDay = false;
        std::fill(std::begin(weekdays.weekDays) + 5, std::end(weekdays.weekDays), false);
        logic->setWindowRecordPlan(weekdays);
        logic->startRecordByWnd(2);
        logic->startRecordByWnd(4);
        CronvidUnit evening;
        evening.window = 40;
        evening.startSecond = 20 * 3600;
        logic->setWindowRecordPlan(evening);
        reopen();
        m_firstRecords = firstRecords;
    }

    bool heldEnable(int window) const { return window == 0 ? m_firstRecords : window == 2 || window == 4; }
    static std::int64_t heldStart(int window) { return window == 0 ? 8 * 3600 : window == 40 ? 20 * 3600 : 0; }
    static std::int64_t heldEnd(int window) { return window == 0 ? 17 * 3600 : kLastSecondOfDay; }

private:
    bool m_firstRecords = false;
};

struct PlanCase {
    const char* name;
    bool firstRecords;
    std::function<void(HeldPlans&)> set;            // on the "All" entry
    std::optional<bool> enableGiven;                // to all 64 windows
    std::optional<std::pair<int, int>> periodGiven; // hours, to windows 1-25
};

void PrintTo(const PlanCase& given, std::ostream* out)
{
    *out << given.name;
}

struct ApplyUnderAll : HeldPlans, testing::WithParamInterface<PlanCase> {};

// Apply gives the windows only what the operator set on the page since the entry was shown, so that an Apply that
// changed nothing of the plan starts or stops no recording, and the hidden day flags stay each window's own.
TEST_P(ApplyUnderAll, GivesOnlyWhatWasSet)
{
    const PlanCase& given = GetParam();
    hold(given.firstRecords);
    ASSERT_EQ(child<QComboBox>(*page)->currentText(), "All");
    ASSERT_EQ(child<QCheckBox>(*page, "m_ckbEnable")->isChecked(), given.firstRecords);
    given.set(*this);
    clickButton(*page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    EXPECT_EQ(settings().reserveMB, child<QSpinBox>(*page, "m_sbLeaveSpace")->value());

    for (int window = 0; window < kWindowsPerPage; ++window) {
        SCOPED_TRACE(window);
        const CronvidUnit held = plan(window);
        EXPECT_EQ(held.enable, given.enableGiven.value_or(heldEnable(window)));
        const bool listed = window < 25;
        if (listed && given.periodGiven) {
            EXPECT_EQ(held.startSecond, given.periodGiven->first * 3600);
            EXPECT_EQ(held.endSecond, given.periodGiven->second * 3600);
        } else {
            EXPECT_EQ(held.startSecond, heldStart(window));
            EXPECT_EQ(held.endSecond, heldEnd(window));
        }
    }
    EXPECT_THAT(plan(0).weekDays, ElementsAre(true, true, true, true, true, false, false));
    EXPECT_FALSE(plan(0).everyDay);
    EXPECT_THAT(plan(2).weekDays, ElementsAre(true, true, true, true, true, true, true));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyUnderAll,
    testing::Values(
        PlanCase{"NothingWhileTheFirstWindowRecords", true, [](HeldPlans&) {}, std::nullopt, std::nullopt},
        PlanCase{"OnlyTheReserve", false, [](HeldPlans& page) { page.setReserve(2); }, std::nullopt, std::nullopt},
        PlanCase{"EnableTicked", false, [](HeldPlans& page) { page.toggleEnable(); }, true, std::nullopt},
        PlanCase{"EnableClearedWhileTheFirstWindowRecords", true, [](HeldPlans& page) { page.toggleEnable(); }, false,
                 std::nullopt},
        PlanCase{"EnableTickedAndClearedAgain", false,
                 [](HeldPlans& page) {
                     page.toggleEnable();
                     page.toggleEnable();
                 },
                 false, std::nullopt},
        PlanCase{"OnlyTheStart", false, [](HeldPlans& page) { page.setStart(9); }, std::nullopt, std::pair(9, 17)},
        PlanCase{"TheStartChangedBackToWhatItShowed", false,
                 [](HeldPlans& page) {
                     page.setStart(9);
                     page.setStart(8);
                 },
                 std::nullopt, std::pair(8, 17)},
        PlanCase{"TheEndAndEnable", false,
                 [](HeldPlans& page) {
                     page.setEnd(12);
                     page.toggleEnable();
                 },
                 true, std::pair(8, 12)}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

// A recording that a pane's button starts or stops while the page is open stays so, on a window of its own and under
// "All", and an Apply gives nothing again that an Apply before it gave.
TEST_F(HeldPlans, APaneButtonMeanwhileIsKept)
{
    hold(false);
    choose("5");
    ASSERT_TRUE(child<QCheckBox>(*page, "m_ckbEnable")->isChecked());
    logic->stopRecordByWnd(4);
    setEnd(12);
    clickButton(*page, "Apply");
    EXPECT_FALSE(plan(4).enable);
    EXPECT_EQ(plan(4).startSecond, 0);
    EXPECT_EQ(plan(4).endSecond, 12 * 3600);
    EXPECT_TRUE(plan(2).enable);

    choose("All");
    toggleEnable();
    clickButton(*page, "Apply");
    EXPECT_TRUE(plan(4).enable);
    EXPECT_TRUE(plan(63).enable);
    logic->stopRecordByWnd(4);
    clickButton(*page, "Apply");
    EXPECT_FALSE(plan(4).enable);
    EXPECT_TRUE(plan(63).enable);
    EXPECT_THAT(toasts.take(), ElementsAre("Success!", "Success!", "Success!"));
}

// What was set is dropped with its entry, when another is chosen or the page is shown again, but an Apply that the
// room check refuses stores nothing and keeps it for the next Apply.
TEST_F(HeldPlans, WhatWasSetLastsUntilTheEntryIsShownAgainOrStored)
{
    hold(false);
    toggleEnable();
    setEnd(12);
    choose("3");
    choose("All");
    clickButton(*page, "Apply");
    toggleEnable();
    reopen();
    clickButton(*page, "Apply");
    for (int window : {0, 10, 63}) {
        EXPECT_FALSE(plan(window).enable) << window;
        EXPECT_EQ(plan(window).endSecond, heldEnd(window)) << window;
    }
    EXPECT_TRUE(plan(2).enable);

    chooseDataFolder();
    setReserve(INT_MAX);
    toggleEnable();
    clickButton(*page, "Apply");
    EXPECT_FALSE(plan(10).enable);
    findButton(*page, "Data Folder")->click();
    clickButton(*page, "Apply");
    EXPECT_TRUE(plan(10).enable);
    EXPECT_TRUE(plan(63).enable);
    const QStringList said = toasts.take();
    ASSERT_EQ(said.size(), 4);
    EXPECT_TRUE(said[2].contains("not enough free space"));
    EXPECT_EQ(said[3], "Success!");
}

// A new user's first recording: the pane's button, Yes to choosing a disk, the Data Folder, Apply.
TEST_F(RecordSettingsPage, TheFirstRecordingGoesOnAfterItsDiskIsChosen)
{
    page->hide();
    CDisplayWidget grid(nullptr, WND_TYPE_MONITOR, 0, 4);
    QObject::connect(&grid, &CDisplayWidget::gotoFunctionWidget, &*page, [&](int id) {
        if (id == FW_RECORD_SETTINGS)
            page->show();
    });
    QObject::connect(logic, &CGlobalLogic::showVideoRsp, &grid, &CDisplayWidget::onOpenVideo);
    grid.show();
    logic->startRealPlay(connectRecorder(), 0, 0, StreamType::Main);
    const CVideoWidget& pane = *grid.findChild<CVideoWnd*>()->paneAt(0);
    ASSERT_TRUE(waitUntil([&] { return findButton(pane, "Record"); }));
    {
        const Answering yes("Yes");
        clickButton(pane, "Record");
        EXPECT_THAT(yes.questions(), ElementsAre("No disk has been set yet, go to set?"));
    }
    ASSERT_TRUE(page->isVisible());
    EXPECT_TRUE(plan(0).enable);

    chooseDataFolder();
    clickButton(*page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    EXPECT_TRUE(plan(0).enable);
    ASSERT_TRUE(waitUntil([&] { return logic->isRecording(0) && recordedBytes() > 0; }));
    const qint64 first = recordedBytes();
    EXPECT_TRUE(waitUntil([&] { return recordedBytes() > first; }));
    EXPECT_TRUE(logic->isRecording(0));
    EXPECT_FALSE(plan(1).enable);
}

// While the data folder cannot be written, Apply holds the settings and the plan at once, and answers as ever; they
// are stored once it can be written.
TEST_F(RecordSettingsPage, ApplyHoldsWhileTheDataFolderIsFull)
{
    chooseDataFolder();
    choose("4");
    toggleEnable();
    onFullDisk([&] { clickButton(*page, "Apply"); });
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    EXPECT_THAT(settings().disks, ElementsAre(Paths::home().toStdString() + '/'));
    EXPECT_TRUE(plan(3).enable);
    logic->startRealPlay(connectRecorder(), 0, 3, StreamType::Main);
    EXPECT_TRUE(waitUntil([&] { return logic->isRecording(3) && recordedBytes() > 0; }));

    // By another reader of the file, as the library holds it meanwhile.
    const auto storedDisks = [] {
        QByteArray disks;
        {
            QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", "reader");
            reader.setDatabaseName(Paths::home() + "/data/client.db");
            if (!reader.open())
                return disks;
            QSqlQuery query(reader);
            if (query.exec("SELECT value FROM settings WHERE name = 'recording/disks'") && query.next())
                disks = query.value(0).toByteArray();
        }
        QSqlDatabase::removeDatabase("reader");
        return disks;
    };
    EXPECT_TRUE(waitUntil([&] { return storedDisks() == QByteArray(".", 2); }));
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

// A reserve that even deleting all recordings on the disk could not make room for is refused on a disk in use too: the
// disk is named, and nothing is stored.
TEST_F(RecordSettingsPage, ADiskInUseIsAskedForRoomToo)
{
    chooseDataFolder();
    clickButton(*page, "Apply");
    const RecordSettings before = settings();
    ASSERT_NE(before.packetMinutes, 60);
    setReserve(INT_MAX);
    child<QRadioButton>(*page, before.overwrite ? "m_rbStopRec" : "m_rbRecover")->click();
    child<QSpinBox>(*page, "m_sbPackageTime")->setValue(60);
    clickButton(*page, "Apply");
    QStringList said = toasts.take();
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(said[0], "Success!");
    EXPECT_TRUE(said[1].contains("not enough free space")) << qPrintable(said[1]);
    EXPECT_TRUE(said[1].contains(Paths::home())) << qPrintable(said[1]);
    EXPECT_EQ(settings().reserveMB, 1);
    EXPECT_EQ(settings().overwrite, before.overwrite);
    EXPECT_EQ(settings().packetMinutes, before.packetMinutes);

    setReserve(1);
    clickButton(*page, "Apply");
    EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    EXPECT_NE(settings().overwrite, before.overwrite);
    EXPECT_EQ(settings().packetMinutes, 60);

    QAbstractButton* dataFolder = findButton(*page, "Data Folder");
    dataFolder->click();
    clickButton(*page, "Apply");
    ASSERT_TRUE(settings().disks.empty());
    setReserve(INT_MAX);
    dataFolder->click();
    clickButton(*page, "Apply");
    said = toasts.take();
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[1].contains("not enough free space"));
    EXPECT_TRUE(settings().disks.empty());
}

// What this computer's recordings on a chosen disk hold counts as room, as recycling may delete them, on a disk in use
// as on one newly chosen. The application folder is a disk of its own, which no other process fills or empties, a
// little larger than 2 GiB: free, it holds 1 whole GiB, and with the recordings deleted 2. The room that the reserve
// asks for, reserve / 1024 + 1 whole GiB, is 1 GiB more than the free room, which the recordings make, or 2.
struct RoomCase {
    const char* name;
    bool isStored;
    int neededBeyondFreeGiB;
    bool isTaken;
};

void PrintTo(const RoomCase& given, std::ostream* out)
{
    *out << given.name;
}

struct RoomInRecordings : RecordSettingsPage, testing::WithParamInterface<RoomCase> {
    static constexpr qint64 kDiskBytes = (qint64{2} << 30) + (qint64{16} << 20);
    // In memory, as the disk is.
    static constexpr qint64 kRecordedBytes = qint64{32} << 20;

    void SetUp() override
    {
        if (!hasOwnMounts())
            return; // the test runs in a process of its own
        const QByteArray options = "size=" + QByteArray::number(kDiskBytes) + ",mode=0700";
        ASSERT_EQ(mount("none", QFile::encodeName(homePath()).constData(), "tmpfs", 0, options.constData()), 0)
            << std::strerror(errno);
        RecordSettingsPage::SetUp();
    }

    void TearDown() override
    {
        if (!hasOwnMounts())
            return;
        page.reset();
        RecordSettingsPage::TearDown();
        umount2(QFile::encodeName(homePath()).constData(), MNT_DETACH);
    }

    static int wholeGiB(qint64 bytes) { return static_cast<int>(bytes >> 30); }

    // Recorded for a moment, then grown: space is taken for it, and not written.
    void record()
    {
        chooseDataFolder();
        choose("1");
        toggleEnable();
        clickButton(*page, "Apply");
        logic->startRealPlay(connectRecorder(), 0, 0, StreamType::Main);
        ASSERT_TRUE(waitUntil([&] { return recordedBytes() > 0; }));
        logic->stopRecordByWnd(0);
        ASSERT_TRUE(waitUntil([&] { return logic->recordedBytes(Paths::home() + '/', 1) > 0; }));
        QDirIterator walk(Paths::home(), {"*.h26?"}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(walk.hasNext());
        QFile file(walk.next());
        ASSERT_TRUE(file.open(QFile::ReadWrite));
        ASSERT_EQ(posix_fallocate(file.handle(), 0, kRecordedBytes), 0);
        EXPECT_THAT(toasts.take(), ElementsAre("Success!"));
    }
};

TEST_P(RoomInRecordings, CountsOnAStoredOrANewDisk)
{
    if (!hasOwnMounts()) {
        const std::optional<OwnMountsRun> run = runWithOwnMounts();
        if (!run)
            GTEST_SKIP() << "this system lets no user mount a file system";
        EXPECT_TRUE(run->passed) << run->output.constData();
        return;
    }
    const RoomCase& given = GetParam();
    record();
    QAbstractButton* dataFolder = findButton(*page, "Data Folder");
    if (!given.isStored) {
        dataFolder->click();
        clickButton(*page, "Apply");
        ASSERT_TRUE(settings().disks.empty());
        dataFolder->click();
    }
    const qint64 freeBytes = QStorageInfo(Paths::home()).bytesAvailable();
    ASSERT_EQ(wholeGiB(freeBytes), 1);
    ASSERT_EQ(wholeGiB(freeBytes + recordedBytes()), 2);
    const int reserveMB = (wholeGiB(freeBytes) + given.neededBeyondFreeGiB - 1) * 1024;
    setReserve(reserveMB);
    clickButton(*page, "Apply");
    const QStringList said = toasts.take();
    ASSERT_FALSE(said.isEmpty());
    if (given.isTaken) {
        EXPECT_EQ(said.back(), "Success!");
        EXPECT_EQ(settings().reserveMB, reserveMB);
        EXPECT_THAT(settings().disks, ElementsAre(Paths::home().toStdString() + '/'));
    } else {
        EXPECT_TRUE(said.back().contains("not enough free space")) << qPrintable(said.back());
        EXPECT_EQ(settings().reserveMB, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoomInRecordings,
                         testing::Values(RoomCase{"StoredAtItsReserve", true, 1, true},
                                         RoomCase{"NewlyChosen", false, 1, true},
                                         RoomCase{"StoredBeyondItsRecordings", true, 2, false}),
                         [](const testing::TestParamInfo<RoomCase>& info) { return info.param.name; });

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
