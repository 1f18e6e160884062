// The schedule dialogs and plans, each on its own.
#include "CAlarmPeriod.h"
#include "ConfigPageTest.h"
#include "Interaction.h"
#include "WeekScheduleGrid.h"

#include <QDate>
#include <QSignalSpy>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

// Every section different, seconds that must survive, and ends at 24:00.
tagHalden_WorkSheet sampleSheet()
{
    tagHalden_WorkSheet sheet{};
    for (int day = 0; day < kScheduleDays; ++day) {
        for (int section = 0; section < kScheduleSections; ++section)
            sheet.sections[day][section] = {section % 2, day + 1, section, 11, section < 2 ? 24 : 20, 0, 13};
    }
    return sheet;
}

class AlarmPeriodTest : public ::testing::Test {
protected:
    AlarmPeriodTest()
    {
        dialog.setTimePeriod(&sheet, true);
        dialog.show();
    }

    void pick(int day) const { dialog.grid()->weekSelector()->setCurrentIndex(day); }
    void clickOK() const { clickButton(dialog, "OK"); }

    tagHalden_WorkSheet sheet = sampleSheet();
    CAlarmPeriod dialog;
    QSignalSpy confirmed{&dialog, &CAlarmPeriod::getAlarmPeriod};
    Toasts toasts;
};

TEST_F(AlarmPeriodTest, LoadsTodayAndHandsBackAnUntouchedWeekAsItCame)
{
    EXPECT_EQ(dialog.objectName(), "BoxDialog_PeriodSettingDlg");
    EXPECT_EQ(dialog.grid()->shownDay(), QDate::currentDate().dayOfWeek() % 7);
    for (int day : {3, 7, 0})
        pick(day);
    pick(QDate::currentDate().dayOfWeek() % 7);
    clickOK();
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(bytesOf(dialog.workSheet()), bytesOf(sheet)) << "24:00 and every second as they came";

    dialog.setTimePeriod(nullptr);
    EXPECT_EQ(bytesOf(dialog.workSheet()), bytesOf(tagHalden_WorkSheet{}));
    EXPECT_FALSE(dialog.grid()->box(1)->isChecked());
    EXPECT_EQ(dialog.grid()->beginEdit(0)->time(), QTime(0, 0));
}

TEST_F(AlarmPeriodTest, WritesEachEditIntoItsDayOnly)
{
    pick(2);
    dialog.grid()->beginEdit(1)->setTime(QTime(6, 30));
    dialog.grid()->box(2)->setChecked(true);
    pick(5);
    dialog.grid()->endEdit(0)->setTime(QTime(18, 45));
    clickOK();
    ASSERT_EQ(confirmed.count(), 1);

    tagHalden_WorkSheet expected = sheet;
    expected.sections[2][1].startHour = 6;
    expected.sections[2][1].startMinute = 30;
    expected.sections[2][2].enable = 1;
    expected.sections[5][0].endHour = 18;
    expected.sections[5][0].endMinute = 45;
    EXPECT_EQ(bytesOf(dialog.workSheet()), bytesOf(expected));
}

TEST_F(AlarmPeriodTest, AllDaysCopiesSundaysShownSectionsOnOK)
{
    pick(WeekScheduleGrid::kAllDays);
    EXPECT_EQ(dialog.grid()->beginEdit(3)->time(), QTime(1, 3)) << "Sunday's";
    clickOK();
    ASSERT_EQ(confirmed.count(), 1);
    for (int day = 0; day < kScheduleDays; ++day) {
        for (int section = 0; section < kScheduleSections; ++section) {
            const tagHalden_TimeSection& got = dialog.workSheet().sections[day][section];
            tagHalden_TimeSection expected = sheet.sections[day][section];
            if (section < WeekScheduleGrid::kShownSections) {
                const tagHalden_TimeSection& sunday = sheet.sections[0][section];
                expected = {sunday.enable,  sunday.startHour, sunday.startMinute, expected.startSecond,
                            sunday.endHour, sunday.endMinute, expected.endSecond};
            }
            EXPECT_EQ(bytesOf(got), bytesOf(expected)) << "day " << day << " section " << section;
        }
    }
}

TEST_F(AlarmPeriodTest, RefusesABackwardSectionAndCancelForgetsTheEdits)
{
    struct Case {
        QTime begin;
        QTime end;
        bool on;
        bool passes;
    };
    const Case cases[] = {
        {QTime(8, 0), QTime(8, 0), true, true},
        {QTime(8, 30), QTime(8, 29), false, true},
        {QTime(8, 30), QTime(8, 29), true, false},
    };
    for (const Case& c : cases) {
        dialog.setTimePeriod(&sheet);
        dialog.show();
        confirmed.clear();
        pick(1);
        dialog.grid()->box(0)->setChecked(c.on);
        dialog.grid()->beginEdit(0)->setTime(c.begin);
        dialog.grid()->endEdit(0)->setTime(c.end);
        clickOK();
        EXPECT_EQ(confirmed.count(), c.passes ? 1 : 0) << c.begin.toString().toStdString();
        EXPECT_EQ(dialog.isVisible(), !c.passes);
        EXPECT_EQ(toasts.take(), c.passes ? QStringList() : QStringList{"begin time bigger than the end time"});
        if (c.passes) {
            EXPECT_EQ(dialog.workSheet().sections[1][0].enable, c.on ? 1 : 0);
        }
    }

    // The refused week is still open: Cancel leaves the sheet as it was loaded and says nothing.
    ASSERT_TRUE(dialog.isVisible());
    clickButton(dialog, "Cancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_EQ(bytesOf(dialog.workSheet()), bytesOf(sheet));
}

TEST(WeekChartTest, DrawsTheSectionsInForceOnTheDayScale)
{
    WeekChart chart;
    EXPECT_EQ(chart.rowEdges(), (std::array<int, 8>{0, 28, 56, 84, 112, 140, 168, 201}));
    const auto columns = chart.columnEdges();
    EXPECT_EQ(columns[1], 45);
    EXPECT_EQ(columns[11], 495);
    EXPECT_EQ(columns[12], 541);

    tagHalden_WorkSheet sheet{};
    sheet.sections[0][0] = {1, 0, 0, 0, 24, 0, 0};
    sheet.sections[1][2] = {1, 12, 0, 0, 13, 0, 0};
    sheet.sections[2][5] = {1, 8, 0, 0, 17, 30, 0}; // a hidden section is drawn too
    sheet.sections[3][0] = {1, 9, 0, 0, 8, 59, 0};  // ends before it begins
    sheet.sections[4][1] = {0, 1, 0, 0, 2, 0, 0};   // off
    sheet.sections[5][3] = {7, 23, 0, 0, 99, 0, 0}; // any non-zero is on; the end stops at the edge
    chart.setSheet(sheet);
    const QList<WeekChart::Bar> bars = chart.bars();
    ASSERT_EQ(bars.size(), 4);
    const std::array<int, 3> expected[] = {{0, 0, 541}, {1, 270, 293}, {2, 180, 394}, {5, 518, 541}};
    for (int i = 0; i < bars.size(); ++i)
        EXPECT_EQ((std::array<int, 3>{bars[i].day, bars[i].left, bars[i].right}), expected[i]) << i;
}

} // namespace
