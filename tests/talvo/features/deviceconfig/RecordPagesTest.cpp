// The record and snapshot pages, and the plan grid that they share.
#include "CGlobalLogic.h"
#include "ConfigPageTest.h"
#include "Interaction.h"
#include "RecordPlanGrid.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

// The helpers look the grid up on the shown page at each call, so they follow a change of page but
// need one with a plan to be open.
class RecordPagesTest : public ConfigPageTest {
protected:
    RecordPlanGrid& plan() const { return *child<RecordPlanGrid>(page(), "RecordPlanGrid"); }
    WeekScheduleGrid& week() const { return *plan().week(); }
    void pick(int day) const { week().weekSelector()->setCurrentIndex(day); }
};

TEST_F(RecordPagesTest, TheRecordPageSavesOnlyItsEdits)
{
    // Taken before the page opens, this copy is the yardstick for both saves: first unchanged,
    // then with the edits below applied to it by hand.
    auto expected = read<RECORDSETTING_CONFIG>(recorder, 1, DCC_RECORD);
    select(recorder, 1);
    open("Record Config");
    EXPECT_EQ(edit("lineEditRecordLen")->text(), QString::number(expected->RecordConfig.recordMinutes));
    EXPECT_EQ(edit("lineEditPreRecord")->text(), QString::number(expected->RecordConfig.preRecordSeconds));
    EXPECT_TRUE(plan().modeButton(SCHEDULE_AUTO)->isChecked());
    // With equal days the grid opens on "All days", so a single day has to be picked before it can
    // be edited alone.
    EXPECT_EQ(week().shownDay(), WeekScheduleGrid::kAllDays) << "the simulated week is the same every day";
    EXPECT_EQ(apply(), "Record Config Success");
    EXPECT_EQ(bytesOf(*read<RECORDSETTING_CONFIG>(recorder, 1, DCC_RECORD)), bytesOf(*expected));

    type("lineEditRecordLen", "45");
    box("checkBoxEnableReduce")->click();
    pick(1);
    week().beginEdit(0)->setTime(QTime(6, 30));
    week().box(0, RecordPlanGrid::Detect)->click();
    // Leaving day 1 before Apply shows that its edits outlive the switch to another day and are
    // saved although day 4 is the one shown.
    pick(4);
    EXPECT_EQ(apply(), "Record Config Success");
    // The comparison below then reads through a restarted client, not through the one that made
    // the edits.
    restartClient();

    CHANNEL_RECORD_CONFIG& channel = expected->RecordConfig;
    channel.recordMinutes = 45;
    // The box was clicked, not set, so the expectation flips the bit whatever its value was; the
    // same goes for the detect bit below.
    channel.redundancy ^= 1;
    channel.sheet.sections[1][0].startHour = 6;
    channel.sheet.sections[1][0].startMinute = 30;
    channel.kindMasks[1][0] ^= KIND_DETECT;
    EXPECT_EQ(bytesOf(*read<RECORDSETTING_CONFIG>(recorder, 1, DCC_RECORD)), bytesOf(*expected))
        << "every other day, 24:00 and the seconds as they came";
    // Channels 2 and 0 are compared with each other, over 1176 bytes from offset 8, which relies
    // on their plans being alike from the start.
    EXPECT_EQ(bytesOf(*read<RECORDSETTING_CONFIG>(recorder, 2, DCC_RECORD)).mid(8, 1176),
              bytesOf(*read<RECORDSETTING_CONFIG>(recorder, 0, DCC_RECORD)).mid(8, 1176))
        << "other channels untouched";
}

TEST_F(RecordPagesTest, TheRecordPageRefusesWhatCannotBeSaved)
{
    select(recorder, 0);
    open("Record Config");
    // The spy needs the page to exist, so it is made after opening. Its count is checked before
    // the switch to Manual, whose Apply does send.
    const QSignalSpy sent(&page(), &CConfigPageBase::saveConfig);
    // Equal times are the boundary of the rule: 10:00 to 10:00 is refused just as a begin after
    // the end would be. The section is ticked first, so that it is in use when it is checked.
    const auto badSection = [this] {
        pick(2);
        week().box(1, RecordPlanGrid::General)->setChecked(true);
        week().beginEdit(1)->setTime(QTime(10, 0));
        week().endEdit(1)->setTime(QTime(10, 0));
    };
    // The bad section comes last because nothing undoes it; the record length, in contrast, is set
    // back to 30 before each case. The text "00" is not empty, yet counts as zero.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[this] { type("lineEditRecordLen", ""); }, "record length can't empty"},
        {[this] { type("lineEditRecordLen", "00"); }, "record length can't equal zero"},
        {badSection, "begin time bigger than or equal to the end time"},
    };
    for (const auto& [edit, message] : cases) {
        type("lineEditRecordLen", "30");
        edit();
        clickButton(*frame, "OK");
        EXPECT_EQ(nextNotice(), message);
        // A refused OK must leave the page open, with no way back to the menu taken.
        EXPECT_FALSE(showsMenu());
    }
    EXPECT_EQ(sent.count(), 0);

    // Outside Auto the sections are kept as they are, and not checked.
    plan().modeButton(SCHEDULE_MANUAL)->click();
    EXPECT_FALSE(week().isEnabled());
    EXPECT_EQ(apply(), "Record Config Success");
    const auto stored = read<RECORDSETTING_CONFIG>(recorder, 0, DCC_RECORD);
    EXPECT_EQ(stored->RecordConfig.recordMode, SCHEDULE_MANUAL);
    // The begin of 10:00 from the refused section is stored now, so switching to Manual lifts the
    // check without throwing the edit away.
    EXPECT_EQ(stored->RecordConfig.sheet.sections[2][1].startHour, 10);
}

TEST_F(RecordPagesTest, TheSnapshotPageHoldsItsCountAndSavesItsEdits)
{
    auto expected = read<SDK_SnapshotConfig>(recorder, 0, DCC_SNAPSHOT);
    select(recorder, 0);
    open("Snap Config");
    EXPECT_EQ(edit("lineEditPreRecord")->text(), "2");
    EXPECT_EQ(apply(), "Snap Config Success");
    EXPECT_EQ(bytesOf(*read<SDK_SnapshotConfig>(recorder, 0, DCC_SNAPSHOT)), bytesOf(*expected));

    // The field corrects itself as soon as its text is set: 7 falls to 3, while an empty text and
    // 0 rise to 1. The last row leaves 3, which is the count expected in the saved record.
    const std::pair<const char*, const char*> typed[] = {{"7", "3"}, {"", "1"}, {"0", "1"}, {"3", "3"}};
    for (const auto& [text, shown] : typed) {
        edit("lineEditPreRecord")->setText(text);
        EXPECT_EQ(edit("lineEditPreRecord")->text(), shown) << text;
    }
    pick(WeekScheduleGrid::kAllDays);
    week().endEdit(3)->setTime(QTime(18, 0));
    week().box(3, RecordPlanGrid::General)->setChecked(true);
    // The mode is changed after the week is edited, since the week is disabled outside Auto. The
    // edits are still saved under the closed mode.
    plan().modeButton(SCHEDULE_CLOSED)->click();
    EXPECT_EQ(apply(), "Snap Config Success");

    expected->preSnapCount = 3;
    expected->snapMode = SCHEDULE_CLOSED;
    // An edit under "All days" reaches section 3 of each day. The end's hour and minute and the
    // general bit change; the begin, the seconds and the other bits stay.
    for (int day = 0; day < kScheduleDays; ++day) {
        expected->sheet.sections[day][3].endHour = 18;
        expected->sheet.sections[day][3].endMinute = 0;
        expected->kindMasks[day][3] |= KIND_GENERAL;
    }
    EXPECT_EQ(bytesOf(*read<SDK_SnapshotConfig>(recorder, 0, DCC_SNAPSHOT)), bytesOf(*expected));
}

// The end of the day, which a time edit shows as 23:59, goes to the device as 24:00 under "All days" and as 23:59 for
// one day; a bound typed that no clock shows otherwise is not taken.
TEST_F(RecordPagesTest, AnEndTypedAsTheEndOfTheDayIsStoredAsThePlansStoreTheLastMinute)
{
    struct Case {
        const char* button;
        // An index of the week selector: one day, or the entry for all of them.
        int day;
        bool end;
        const char* typed;  // over 20:00
        const char* stored; // the bound of section 3 of the day, of every day under "All days"
    };
    // A day saved on its own after the refused ends have left 20:00 in every day: an end that ends the day as before,
    // typed or not, goes back as it came.
    const Case cases[] = {
        {"Record Config", WeekScheduleGrid::kAllDays, true, "24:00", "24:00"},
        {"Record Config", WeekScheduleGrid::kAllDays, true, "23:59", "24:00"},
        {"Record Config", WeekScheduleGrid::kAllDays, true, "24:30", "20:00"},
        {"Record Config", WeekScheduleGrid::kAllDays, true, "25:30", "20:00"},
        {"Record Config", 1, true, "24:00", "23:59"},
        {"Snap Config", WeekScheduleGrid::kAllDays, true, "24:00", "24:00"},
        {"Snap Config", WeekScheduleGrid::kAllDays, false, "24:00", "20:00"},
        {"Snap Config", WeekScheduleGrid::kAllDays, true, "23:60", "20:00"},
        {"Snap Config", 2, true, "24", "23:59"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.button << " day " << one.day << (one.end ? " end " : " begin ")
                                        << one.typed);
        const bool record = QString(one.button) == "Record Config";
        // Reads the sheet from the recorder at each call, so the same lambda gives the state
        // before the edit and the one after Apply.
        const auto sheetOf = [this, record] {
            return record ? read<RECORDSETTING_CONFIG>(recorder, 0, DCC_RECORD)->RecordConfig.sheet
                          : read<SDK_SnapshotConfig>(recorder, 0, DCC_SNAPSHOT)->sheet;
        };
        // Read anew for each case, because the cases before it have already changed section 3.
        tagHalden_WorkSheet expected = sheetOf();
        select(recorder, 0);
        open(one.button);
        pick(one.day);
        QTimeEdit* bound = one.end ? week().endEdit(3) : week().beginEdit(3);
        // A known time goes in first, so that a refused text shows by leaving 20:00: "24:30" does,
        // while "24:00" turns the field to 23:59.
        bound->setTime(QTime(20, 0));
        typeInto(*bound, -1, one.typed);
        const QString stored(one.stored);
        EXPECT_EQ(bound->time().toString("HH:mm"), stored == "24:00" ? "23:59" : stored);
        EXPECT_EQ(apply(), QString(one.button) + " Success");
        for (int day = 0; day < kScheduleDays; ++day) {
            if (one.day == WeekScheduleGrid::kAllDays || day == one.day) {
                // The expected text is split at fixed places: "24:00" gives hour 24 and minute 0,
                // although the field shows 23:59. For a single day the table says "23:59", so 23
                // and 59 are expected.
                tagHalden_TimeSection& section = expected.sections[day][3];
                (one.end ? section.endHour : section.startHour) = stored.left(2).toInt();
                (one.end ? section.endMinute : section.startMinute) = stored.mid(3).toInt();
            }
        }
        EXPECT_EQ(bytesOf(sheetOf()), bytesOf(expected));
        // Back to the menu, from which the next case opens its page.
        clickButton(*frame, "Cancel");
    }
}

TEST_F(RecordPagesTest, AnUntouchedApplySendsWhatCame)
{
    QByteArray came;
    // Keeps a copy of the latest successful plan answer, cut to the record size of its command.
    // Failed reads and other commands are passed over, so they cannot replace it.
    QObject::connect(&frame->link(), &ConfigLink::answered, [&](int command, long, int, char* data, int result) {
        if (result > 0 && (command == DCC_RECORD || command == DCC_SNAPSHOT))
            came = QByteArray(data, configRecordSize(command));
    });
    const std::tuple<long, int, const char*> cases[] = {{camera, 0, "Record Config"},
                                                        {camera, 0, "Snap Config"},
                                                        {recorder, 5, "Record Config"},
                                                        {recorder, 2, "Snap Config"}};
    for (const auto& [device, channel, button] : cases) {
        SCOPED_TRACE(testing::Message() << button << " of channel " << channel);
        select(device, channel);
        open(button);
        // A day's ends of 24:00, shown as 23:59, erased and shown the same again, are not edited.
        pick(1);
        typeInto(*week().endEdit(0), -1, "{Backspace}");
        typeInto(*week().endEdit(1), -1, "{Delete}");
        const Applied applied = applyCatchingTheSave();
        EXPECT_EQ(applied.notice, QString(button) + " Success");
        // Two empty arrays would be equal as well, so something must have been sent before the
        // comparison counts.
        EXPECT_TRUE(!applied.sent.isEmpty() && applied.sent == came);
        clickButton(*frame, "Cancel");
    }
}

TEST_F(RecordPagesTest, ARefusedSaveIsTold)
{
    select(recorder, 0);
    open("Record Config");
    changeRecorder("fail = set23:-40\n");
    // Apply is pressed again until the refusal shows, because the recorder may still accept a save
    // or two before the changed setting takes hold.
    EXPECT_TRUE(waitUntil([this] { return apply() == "this time  must be greater than 0 seconds"; }));
}

TEST_F(RecordPagesTest, AFailedReadIsToldAndLeavesOnlyCancel)
{
    // Blocks 23 and 58 hold the channels' plans.
    const std::pair<const char*, const char*> pages[] = {{"Record Config", "fail = get23:-11\n"},
                                                         {"Snap Config", "fail = get58:-11\n"}};
    for (const auto& [button, failure] : pages) {
        select(recorder, 0);
        open(button);
        // The failure is set up after the page has opened, so it strikes when the page is read
        // again.
        changeRecorder(failure);
        const QString notice = QString(button) + " Get Config " + CGlobalLogic::parseError(-11);
        // The site's change takes a moment.
        ASSERT_TRUE(waitUntil([&] {
            frame->onUpdateCurrentConfigPage();
            // The page being enabled again marks the end of the read; the notices are looked at
            // after that, and another read is started if the expected one is not among them.
            return waitUntil([this] { return page().isEnabled(); }) && takeNotices().contains(notice);
        }));
        EXPECT_FALSE(edit("lineEditPreRecord")->isEnabled());
        EXPECT_FALSE(findButton(*frame, "OK")->isEnabled());
        // Apply is also called directly, past the disabled buttons, and has to report failure by
        // itself.
        EXPECT_FALSE(page().apply());
        clickButton(*frame, "Cancel");
        EXPECT_TRUE(showsMenu());
        // Lifts the failure, so that the next page can open normally.
        changeRecorder("");
    }
}

// The three parts that a grid is bound to, held together so that one comparison of bytes covers
// them.
struct Plan {
    std::int32_t mode;
    tagHalden_WorkSheet sheet;
    WeekScheduleGrid::KindMasks masks;
};

TEST(RecordPlanGridTest, WhatItCannotShowGoesBackAsItCame)
{
    Plan plan{};
    // No mode button stands for 7, so none is checked, and the value would go back as 7 if no
    // button were clicked.
    plan.mode = 7;
    plan.sheet.sections[2][0] = {1, 8, 0, 0, 9, 0, 0};
    // One bit whose box is hidden below and one beside it that the test calls unknown; neither can
    // be seen by the operator, so neither may be lost when another bit of the same mask is edited.
    plan.masks[2][0] = KIND_ALARM | 0x10;
    const Plan loaded = plan;

    RecordPlanGrid grid;
    Bindings bindings;
    grid.bind(bindings, plan.mode, plan.sheet, plan.masks);
    grid.setAlarmOffered(false);
    // Shown before the checks, since children of a hidden window count as invisible and the test
    // of the alarm box would pass for the wrong reason.
    grid.show();
    bindings.show();
    for (int mode : {SCHEDULE_AUTO, SCHEDULE_MANUAL, SCHEDULE_CLOSED})
        EXPECT_FALSE(grid.modeButton(mode)->isChecked());
    EXPECT_FALSE(grid.week()->isEnabled()) << "a plan that is not in Auto";
    EXPECT_FALSE(grid.week()->box(0, RecordPlanGrid::Alarm)->isVisible());

    // Auto has to come first: it enables the week, and a click on a disabled box does nothing. Day
    // 2 is then picked, as that is where the section and its bits were put.
    grid.modeButton(SCHEDULE_AUTO)->click();
    grid.week()->weekSelector()->setCurrentIndex(2);
    grid.week()->box(0, RecordPlanGrid::General)->click();
    ASSERT_TRUE(bindings.store());
    Plan expected = loaded;
    expected.mode = SCHEDULE_AUTO;
    expected.masks[2][0] |= KIND_GENERAL;
    EXPECT_EQ(bytesOf(plan), bytesOf(expected)) << "the hidden alarm bit and the unknown one stay";
}

} // namespace
