/*
 * Drives the pages of the record plan through their widgets, then checks what the library and the
 * settings file hold. RecordPlan logs in with a site that also has a recorder of forty channels; a
 * test fills slots by dropping channels on the device tab or directly with plan(), and reads them
 * back with planned() and week(). RecorderControl adds a second user and a shell script that
 * stands in for the recorder; the page learns of its state through the settings file. Messages
 * collect in toasts, and a check covers those since the last take().
 */
#include "CCheckCombox.h"
#include "CCronvidDeviceSetWidget.h"
#include "CCronvidDiskSetWidget.h"
#include "CCronvidTimeSetWidget.h"
#include "CCronvidWidget.h"
#include "CDeviceTreeWidget.h"
#include "CModelManager.h"
#include "CStyleManager.h"
#include "CronvidTimeLines.h"
#include "FixedText.h"
#include "FullDisk.h"
#include "Interaction.h"
#include "LoggedInWithTrees.h"
#include "SettingsFile.h"

#include <QDropEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTimeEdit>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QString contentsOf(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty, so a comparison fails with a plain message.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct RecordPlan : LoggedInWithTrees {
    void SetUp() override
    {
        LoggedInWithTrees::SetUp();
        // The usual site stays and a recorder is added whose forty channels are more than the plan
        // has slots.
        useSite(QByteArray(kSite) + "[big]\nkind = dvr\naddress = 127.0.0.21\nanalog = 40\nmain = h264 320x240 5\n");
    }

    // "device:channel" of each planned channel, in slot order.
    QStringList planned()
    {
        std::array<tagHalden_CronvidDevice, kCronvidSlots> devices{};
        const int count = logic->getAllCronvidDevices(devices.data(), 0);
        QStringList channels;
        for (int slot = 0; slot < count; ++slot) {
            // Slots are numbered from 1 without gaps. This is checked at every reading, so a
            // removal that leaves a hole shows up in whichever test reads the plan next.
            EXPECT_EQ(devices[slot].index, slot + 1);
            channels << QString("%1:%2").arg(devices[slot].deviceId).arg(devices[slot].channel);
        }
        return channels;
    }

    static void drop(CCronvidDeviceSetWidget& tab, const QByteArray& payload)
    {
        QMimeData data;
        data.setData(CScrollArea::kChannelFormat, payload);
        // A scroll area gets its drag events through its viewport, not through itself. Both events
        // are handled before sendEvent() returns, so the data may live on the stack.
        QWidget* target = tab.tileArea()->viewport();
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    void plan(long deviceId, int channel, const char* deviceName, const char* channelName)
    {
        tagHalden_CronvidDevice slot;
        // The next free slot, counted from 1: with two channels planned this gives 3.
        slot.index = planned().size() + 1;
        slot.deviceId = deviceId;
        slot.channel = channel;
        FixedText::write(slot.deviceName, deviceName);
        FixedText::write(slot.channelName, channelName);
        // A failed assertion leaves only this helper, and the test goes on without the channel.
        ASSERT_GT(logic->addCronvidDevice(slot), 0);
    }

    tagHalden_CronvidTime week(long deviceId, int channel)
    {
        tagHalden_CronvidTime time;
        // 0 means that no week is stored for this channel. The test then fails, and the caller
        // gets a default week.
        EXPECT_NE(logic->getCronvidTimeByIDandChannel(&time, deviceId, channel), 0);
        return time;
    }

    Toasts toasts;
};

TEST_F(RecordPlan, ChannelsAreAddedByDoubleClickAndDragWithTheirRefusalsAndKeepTheirOrder)
{
    const long gate = connect("Gate", "127.0.0.20");
    const long offline = addRecorder("Yard", kDefaultGroupId, "127.0.0.99");
    // The channel names arrive after the login, and the text of the first tile below depends on
    // one.
    ASSERT_TRUE(
        waitUntil([&] { return CModelManager::Instance()->GetChannelNameByIDAndChannelNo(gate, 1) == "Car park"; }));
    // Optional, so that the page can be destroyed before the library restarts.
    std::optional<CCronvidDeviceSetWidget> tab(std::in_place);
    tab->show();

    // The tree's signal stands in for the double click. The second is refused as a duplicate, the
    // third because its recorder is not logged in.
    emit tab->tree()->addDeviceToCronvid(gate, 1, "ignored");
    emit tab->tree()->addDeviceToCronvid(gate, 1, "ignored");
    emit tab->tree()->addDeviceToCronvid(offline, 0, "ignored");
    EXPECT_THAT(toasts.take(), ElementsAre("This device's id has added.", "Device is  not login,.And can not add."));
    {
        const Answering yes("Yes");
        // Channel -1 stands for the whole device and is asked about first. Channel 1 is already
        // planned, so it gives the duplicate message while 0, 2 and 3 are still added.
        drop(*tab, QByteArray::number(qlonglong(gate)) + "_-1");
        EXPECT_THAT(yes.questions(), ElementsAre("Do you want to add all channel of this device?"));
    }
    drop(*tab, "999_2");
    // A payload that is not a device and a channel is passed over without a message.
    drop(*tab, "not a channel");
    EXPECT_THAT(toasts.take(), ElementsAre("This device's id has added.", "Device is not existing."));
    const QString id = QString::number(gate);
    // The order is that of adding, not of the channel numbers.
    EXPECT_THAT(planned(), ElementsAre(id + ":1", id + ":0", id + ":2", id + ":3"));
    ASSERT_EQ(tab->tiles().size(), 4);
    EXPECT_EQ(tab->tiles()[0]->findChild<QLabel*>()->text(), "Gate:Car park");

    tagHalden_CronvidTime schedule;
    schedule.deviceId = gate;
    schedule.channel = 0;
    ASSERT_NE(logic->addCronvidTime(&schedule), 0);
    // Closes the second tile, which is channel 0.
    child<QToolButton>(*tab->tiles()[1], "TabCloseButton")->click();
    EXPECT_THAT(planned(), ElementsAre(id + ":1", id + ":2", id + ":3"));
    EXPECT_EQ(logic->getCronvidTimeByIDandChannel(&schedule, gate, 0), 0) << "its week schedule went with it";
    // Three tiles fill one row: 140 for the tile and a gap of 20 above and below make 180.
    EXPECT_EQ(tab->tileContainer()->size(), QSize(780, 180));

    tab.reset();
    // The new page can only know the plan from what was stored.
    restartLibrary();
    CCronvidDeviceSetWidget again;
    again.show();
    ASSERT_EQ(again.tiles().size(), 3);
    EXPECT_EQ(again.tiles()[2]->getItemDeviceInfo()->channel, 3);
}

TEST_F(RecordPlan, NoMoreThanThirtySixChannelsArePlanned)
{
    const long big = connect("Big", "127.0.0.21");
    CCronvidDeviceSetWidget tab;
    tab.resize(600, 400);
    tab.show();
    const Answering yes("Yes");
    drop(tab, QByteArray::number(qlonglong(big)) + "_-1");
    EXPECT_EQ(planned().size(), kCronvidSlots);
    // One message for each of the four channels that found no slot, not one for the whole drop.
    EXPECT_EQ(toasts.take(), QVector<QString>(40 - kCronvidSlots, "Max record plan channel number.").toList());
    // Thirty-six tiles, four to a row, make nine rows with ten gaps, 1460 high. The width stays
    // 780 although the page is only 600 wide, so the tiles do not wrap to the view.
    EXPECT_EQ(tab.tileContainer()->size(), QSize(780, 9 * 140 + 10 * 20));
}

TEST_F(RecordPlan, TheDiskTabStoresItsOptionsOnlyWithinTheirRanges)
{
    CCronvidDiskSetWidget tab;
    tab.show();
    const auto set = [&](const char* field, const QString& text) { child<QLineEdit>(tab, field)->setText(text); };
    EXPECT_EQ(child<QLineEdit>(tab, "lineEditPackageTime")->text(), "60");

    // One field of each pair is wrong and the other valid, so a refusal can be traced to it. The
    // package time is tried just outside its range with 9 and 61, the alarm time with 9, 121 and
    // empty.
    const std::pair<QString, QString> refused[] = {{"9", "20"}, {"61", "20"}, {"30", "9"}, {"30", "121"}, {"30", ""}};
    for (const auto& [packet, alarm] : refused) {
        set("lineEditPackageTime", packet);
        set("lineEditAlarmRecordTime", alarm);
        clickButton(tab, "OK");
    }
    EXPECT_EQ(toasts.take().size(), std::size(refused));
    EXPECT_EQ(CMainIni::GetCronvidFilePacketTime(), 60);

    // The data folder is always offered, with the sizes of its volume.
    const QString home = Paths::home() + '/';
    const QStandardItemModel* table = tab.table();
    int row = 0;
    while (row < table->rowCount() && table->item(row, CCronvidDiskSetWidget::NameColumn)->text() != home)
        ++row;
    // The loop ends at the row count if the folder is missing. Stopping here keeps item() below
    // from giving a null pointer.
    ASSERT_LT(row, table->rowCount());
    const QStorageInfo volume(home);
    // Whole units of 2^30 bytes, rounded down.
    EXPECT_EQ(table->item(row, CCronvidDiskSetWidget::TotalColumn)->text().toLongLong(), volume.bytesTotal() >> 30);
    table->item(row, CCronvidDiskSetWidget::CheckColumn)->setCheckState(Qt::Checked);

    set("lineEditPackageTime", "10");
    set("lineEditAlarmRecordTime", "99");
    set("lineEditDiskReserveSpace", "1000000000");
    child<QCheckBox>(tab, "checkBoxOverwrite")->click();
    // The reserve set above is larger than any disk, so the page asks. After No the fields keep
    // their values, so the next click asks the same again, and Yes stores them.
    for (const char* answer : {"No", "Yes"}) {
        const Answering answering(answer);
        clickButton(tab, "OK");
        EXPECT_THAT(answering.questions(), ElementsAre("The space is more than every disk space!Sure to Save?"));
    }
    EXPECT_THAT(toasts.take(), IsEmpty());
    EXPECT_EQ(CMainIni::GetCronvidFilePacketTime(), 10);
    EXPECT_EQ(CMainIni::GetCronvidAlarmRecordDelayTime(), 99);
    EXPECT_EQ(CMainIni::GetCronvidDiskReserveSpace(), 1000000000);
    EXPECT_FALSE(CMainIni::GetCronvidOverWrite());
    EXPECT_EQ(CMainIni::GetCronvidDiskNo(), home);

    tab.hide();
    tab.show();
    // The page has been shown anew, and the stored folder must be ticked again in the same row.
    EXPECT_EQ(table->item(row, CCronvidDiskSetWidget::CheckColumn)->checkState(), Qt::Checked);
    auto* alarmTime = child<QLineEdit>(tab, "lineEditAlarmRecordTime");
    alarmTime->clear();
    // Typed keys meet the field's input limits, which setText() passes by. Above, 121 got as far
    // as the range check; here the third digit is not taken at all.
    QTest::keyClicks(alarmTime, "120");
    EXPECT_EQ(alarmTime->text(), "12");
}

TEST_F(RecordPlan, ADayIsEditedInThePeriodDialogAndSavedForTheTickedChannels)
{
    plan(1, 0, "Gate", "Channel 1");
    plan(2, 0, "Gate", "Channel 1"); // reads the same as the first
    plan(3, 5, "Yard", "Channel 6");
    CCronvidTimeSetWidget page;
    page.show();
    auto* channels = child<QComboBox>(page, "comboBoxRecordChannel");
    ASSERT_EQ(channels->count(), 3);
    CCheckCombox* copy = page.copyList();
    ASSERT_EQ(copy->count(), 3);
    // The items read device, channel and tick. Index 0 is All, 1 is channel 2:0 and 2 is channel
    // 3:5. The first two channels have the same names, so only the ids can tell which one is being
    // shown.
    EXPECT_EQ(copy->itemData(1).toString(), "2:0:0") << "the shown channel is left out by its ids";

    const auto editMonday = [&](int startHour) {
        // The answer fills the period dialog while the click below is still being handled.
        const Answering dialog([startHour](QWidget& periods) {
            child<QTimeEdit>(periods, "timeEditStartTime_1")->setTime(QTime(startHour, 0));
            // typed whole, then its seconds once more after a click where the cursor already was
            typeInto(*child<QTimeEdit>(periods, "timeEditEndTime_1"), -1, "12:00:45{click}30");
            child<QCheckBox>(periods, "checkBoxMontion_1")->setChecked(true);
            // Ticking another day copies Monday's periods onto it.
            child<QCheckBox>(periods, "checkBoxWednesday")->setChecked(true);
            clickButton(periods, "OK");
        });
        clickButton(page, "Edit the periods of Monday");
        EXPECT_EQ(dialog.dialogCount(), 1);
    };
    editMonday(8);
    // So far the change is only in the page; nothing is stored before Save.
    EXPECT_EQ(page.editedTime().days[3].periods[0].startSecond, 8 * 3600) << "copied onto Wednesday";
    // Ticks channel 3:5, so Save writes it along with the shown channel 1:0 and leaves 2:0 without
    // a week.
    copy->updateIndexStatus(2);
    clickButton(page, "Save");
    EXPECT_THAT(toasts.take(), ElementsAre("Save Success"));
    for (const auto& [device, channel] : {std::pair{1L, 0}, std::pair{3L, 5}}) {
        const tagHalden_CronvidTime stored = week(device, channel);
        // Each copy must carry its own channel's ids, not those of the shown one.
        EXPECT_EQ(stored.deviceId, device);
        EXPECT_EQ(stored.days[1].periods[0].typeMask, 2);
        // The second typing replaced the 45 seconds by 30, which gives 43230.
        EXPECT_EQ(stored.days[1].periods[0].endSecond, 12 * 3600 + 30);
        EXPECT_EQ(stored.days[3].periods[0].startSecond, 8 * 3600);
    }
    tagHalden_CronvidTime none;
    EXPECT_EQ(logic->getCronvidTimeByIDandChannel(&none, 2, 0), 0);

    editMonday(9);
    {
        const Answering no("No");
        channels->setCurrentIndex(1);
        EXPECT_THAT(no.questions(), ElementsAre("Time config has changed!Whether to save?"));
    }
    // No drops the edit, so the stored week still starts at 8:00 and not at 9:00.
    EXPECT_EQ(week(1, 0).days[1].periods[0].startSecond, 8 * 3600);

    copy->updateIndexStatus(0); // "All"
    // Only this click meets the full disk. The ticks outlast the failed save, so Default below
    // reaches the other two channels as well as the shown 2:0.
    onFullDisk([&] { clickButton(page, "Save"); });
    EXPECT_THAT(toasts.take(), ElementsAre("Save Failed"));
    clickButton(page, "Default");
    EXPECT_THAT(toasts.take(), ElementsAre("Default Success"));
    for (const auto& [device, channel] : {std::pair{1L, 0}, std::pair{2L, 0}, std::pair{3L, 5}}) {
        const tagHalden_CronvidTime stored = week(device, channel);
        EXPECT_EQ(stored.days[6].periods[0].typeMask, 4);
        // The default period runs to the last second of the day, 86399, and the second period
        // stays unused.
        EXPECT_EQ(stored.days[6].periods[0].endSecond, 86399);
        EXPECT_EQ(stored.days[1].periods[1].typeMask, 0);
    }
}

TEST_F(RecordPlan, WithoutPlannedChannelsTheWeekCannotBeStored)
{
    CCronvidTimeSetWidget page;
    page.show();
    // Not even the All entry is there.
    EXPECT_EQ(page.copyList()->count(), 0);
    EXPECT_FALSE(findButton(page, "Save")->isEnabled());
    EXPECT_FALSE(findButton(page, "Default")->isEnabled());
}

TEST_F(RecordPlan, ADayLineFillsTheBandOfEachTypeOverItsPeriod)
{
    // The skin gives each band, and the empty cells, a colour of its own; without one they would all look alike.
    CStyleManager::loadStyles();
    const QColor motion = CStyleManager::color(SkinColor::RecordMotion);
    const QColor empty = CStyleManager::color(SkinColor::RecordPanWeekDaytTimeBack);
    const QSet<QRgb> colours{CStyleManager::color(SkinColor::RecordRegular).rgb(), motion.rgb(),
                             CStyleManager::color(SkinColor::RecordIOAlarm).rgb(), empty.rgb()};
    // The set drops duplicates, so four entries mean four different colours. With two alike the
    // pixel checks below would prove nothing.
    ASSERT_EQ(colours.size(), 4);

    tagHalden_CronvidTime time;
    time.days[2].periods[4] = {2, 8 * 3600, 12 * 3600};
    time.days[2].periods[5] = {5, 20 * 3600, 19 * 3600}; // backward: nothing
    CCronvidTimWeekDayWidget line(2);
    line.resize(606, 42);
    line.iniDlg(&time);
    const QImage picture = line.grab().toImage();
    const auto colourAt = [&](int x, int band) {
        // Samples seven pixels below the top of the band.
        return picture.pixelColor(x, band * CCronvidTimWeekDayWidget::kBandHeight + 7);
    };
    EXPECT_EQ(colourAt(205, 1), motion);
    EXPECT_EQ(colourAt(302, 1), motion);
    EXPECT_EQ(colourAt(304, 1), empty);
    EXPECT_EQ(colourAt(202, 1), empty);
    EXPECT_EQ(colourAt(250, 0), empty);
    EXPECT_EQ(colourAt(250, 2), empty);
    // Lies between 19:00 and 20:00, so it would be coloured if the backward period were drawn with
    // its ends swapped.
    EXPECT_EQ(colourAt(500, 0), empty);
    EXPECT_EQ(CCronvidTimWeekDayWidget::secondX(606, 86399), 598 + 1);
}

TEST_F(RecordPlan, TheCheckListTicksEverythingThroughAll)
{
    CCheckCombox box;
    box.appendItem("All", false, CCheckCombox::kAllId, CCheckCombox::kAllId);
    box.appendItem("Gate", true, 5, 2);
    box.appendItem("Yard", false, 6, 0);
    EXPECT_EQ(box.itemData(1).toString(), "5:2:1");
    // An index outside the list changes nothing.
    box.updateIndexStatus(-1);
    // Ticks All, and with it Gate and Yard.
    box.updateIndexStatus(0);
    EXPECT_EQ(box.itemData(2).toString(), "6:0:1");
    // Unticks Gate, while All keeps its own tick. The next click on All therefore unticks it and
    // takes Yard's tick away as well.
    box.updateIndexStatus(1);
    EXPECT_EQ(box.itemData(0).toString(), "-100:-100:1") << "nothing keeps All in step";
    box.updateIndexStatus(0);
    EXPECT_EQ(box.itemData(1).toString(), "5:2:0");
    EXPECT_EQ(box.itemData(2).toString(), "6:0:0");
}

// The program folder is an empty temporary one, so there is no recorder to start until
// installRecorder() has put one there.
struct RecorderControl : RecordPlan {
    void SetUp() override
    {
        RecordPlan::SetUp();
        ASSERT_GT(logic->addUser("watch", "secret word", -1), 0);
        ASSERT_EQ(logic->userLogin("watch", "secret word", AccountKind::Local, ""), ClientResult::Success);
        Paths::setProgramFolder(m_programs.path());
    }

    void TearDown() override
    {
        // The program folder is shared by the whole process, so it goes back before anything else
        // is torn down.
        Paths::setProgramFolder(m_usualPrograms);
        RecordPlan::TearDown();
    }

    // Stands in for the recorder: it keeps its arguments and its environment, and reports that it runs.
    void installRecorder()
    {
        const QString program = m_programs.filePath(CCronvidWidget::kRecorderProgram);
        // Each argument ends with a bar, so their number can be told from the file. The password
        // is written without a line end, to be compared as it is. The last line appends status 5
        // to the settings, as the running recorder would report it.
        writeFile(program, "#!/bin/sh\n"
                           "printf '%s|' \"$@\" >\"$TALVO_HOME/recorder.arguments\"\n"
                           "printf '%s' \"$CRONVID_PASSWORD\" >\"$TALVO_HOME/recorder.password\"\n"
                           "printf '\\n[Cronvid]\\nRunStatus=5\\n' >>\"$TALVO_HOME/config.ini\"\n");
        // A freshly written file cannot be executed, and the page could not start it.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    }

    static void report(int status) { SettingsFile::global().write(CCronvidWidget::kRunStatusKey, status); }

    static QString runText(const CCronvidWidget& page) { return child<QLabel>(page, "CronvidRunStatus")->text(); }

    static bool settingsLocked(const CCronvidWidget& page)
    {
        const auto* tabs = child<QTabWidget>(page);
        // A page that is locked only in part counts as not locked.
        return !tabs->isEnabled() && !tabs->widget(0)->isEnabled() && !tabs->widget(2)->isEnabled();
    }

    QTemporaryDir m_programs;
    // Read when the fixture is constructed, before SetUp() changes the folder.
    QString m_usualPrograms = Paths::programFolder();
};

TEST_F(RecorderControl, TheRecorderGetsTheUserAndThePageFollowsWhatItReports)
{
    installRecorder();
    CCronvidWidget page;
    page.show();
    // The page picks the status up by itself after a while, so the text is waited for.
    EXPECT_TRUE(waitUntil([&] { return runText(page) == "Run status is not started"; }));
    EXPECT_FALSE(settingsLocked(page));

    clickButton(page, "Start or stop the scheduled recorder");
    ASSERT_TRUE(waitUntil([&] { return runText(page) == "Run status is running"; }));
    EXPECT_TRUE(settingsLocked(page));
    Halden_UserInfo user;
    logic->getCurrentUser(&user);
    const QString password = FixedText::read(user.password);
    // The user name is the only argument. The password goes through the environment, so it does
    // not show up in the command line.
    EXPECT_EQ(contentsOf(Paths::inHome("recorder.arguments")), "watch|");
    EXPECT_EQ(contentsOf(Paths::inHome("recorder.password")), password);

    // Any status here but 0 counts as running and locks the settings, even 9, which has no text.
    // Each text differs from the one before, so a wait cannot be met by the old one. The list ends
    // with 5, since the next click has to find a running recorder.
    const std::pair<int, const char*> reports[] = {
        {1, "Run status start"},          {2, "Run status logging in"},
        {3, "Run status login failed"},   {4, "Run status is running(no power)"},
        {6, "Run status is stopping"},    {9, ""},
        {0, "Run status is not started"}, {5, "Run status is running"},
    };
    for (const auto& [status, text] : reports) {
        report(status);
        EXPECT_TRUE(waitUntil([&] { return runText(page) == text; })) << status;
        EXPECT_EQ(page.isRecorderRunning(), status != 0) << status;
        EXPECT_EQ(settingsLocked(page), status != 0) << status;
    }

    clickButton(page, "Start or stop the scheduled recorder");
    EXPECT_EQ(SettingsFile::global().read(CCronvidWidget::kRunStatusKey).toInt(), 7);
    EXPECT_TRUE(waitUntil([&] { return runText(page) == "Run status has stopped"; }));
    EXPECT_FALSE(settingsLocked(page));
}

TEST_F(RecorderControl, WithoutARecorderAClickFallsBackQuietly)
{
    CCronvidWidget page;
    page.show();
    clickButton(page, "Start or stop the scheduled recorder");
    // The click alone makes the page count the recorder as running, before any report. With no
    // program to start, it returns to the stopped state by itself and shows no message.
    EXPECT_TRUE(page.isRecorderRunning()) << "at once";
    EXPECT_TRUE(waitUntil([&] { return !page.isRecorderRunning(); }));
    EXPECT_EQ(runText(page), "Run status is not started");
    EXPECT_THAT(toasts.take(), IsEmpty());
    EXPECT_TRUE(child<QLabel>(page, "labelVersion2")->text().isEmpty());
}

} // namespace
