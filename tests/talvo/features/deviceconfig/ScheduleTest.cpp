// The schedule dialogs and plans, each on its own.
#include "CAlarmPeriod.h"
#include "CDSTSettingDlg.h"
#include "ConfigPageTest.h"
#include "Interaction.h"
#include "WeekScheduleGrid.h"

#include <QDate>
#include <QDateEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <gtest/gtest.h>

// Found by argument lookup, so beside the record's own namespace.
inline bool operator==(const tagHalden_DSTPoint& a, const tagHalden_DSTPoint& b)
{
    // Compares the bytes of the whole record, so two points are equal when no field differs.
    return bytesOf(a) == bytesOf(b);
}

// GoogleTest prints a point through this when a comparison fails. The fields come in the order of
// the initialisers below, so {2021 3 2 0 2 0} is the second Sunday of March at 2:00.
inline void PrintTo(const tagHalden_DSTPoint& p, std::ostream* out)
{
    *out << '{' << p.Year << ' ' << p.Month << ' ' << p.Week << ' ' << p.Day << ' ' << p.Hour << ' ' << p.Minute << '}';
}

namespace {

// Every section different, seconds that must survive, and ends at 24:00.
tagHalden_WorkSheet sampleSheet()
{
    tagHalden_WorkSheet sheet{};
    for (int day = 0; day < kScheduleDays; ++day) {
        // Enable comes first, then start and end as hour, minute and second. Day 2, section 1 is
        // thus on from 3:01:11 to 24:00:13, and section 2 of that day is off.
        for (int section = 0; section < kScheduleSections; ++section)
            sheet.sections[day][section] = {section % 2, day + 1, section, 11, section < 2 ? 24 : 20, 0, 13};
    }
    return sheet;
}

// Opens the dialog on the sample week and counts its confirmations. The dialog must stay declared
// before the spy, which is built on its address.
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

// Paging through the week and confirming must not write the shown times back: the edits show 24:00
// as 23:59, so a sheet rebuilt from them would differ.
TEST_F(AlarmPeriodTest, LoadsTodayAndHandsBackAnUntouchedWeekAsItCame)
{
    EXPECT_EQ(dialog.objectName(), "BoxDialog_PeriodSettingDlg");
    // QDate counts Monday as 1 and Sunday as 7; the remainder by 7 makes Sunday 0, as in the
    // sheet.
    EXPECT_EQ(dialog.grid()->shownDay(), QDate::currentDate().dayOfWeek() % 7);
    for (int day : {3, 7, 0})
        pick(day);
    // Back to a single day, because OK on the entry for all days would copy Sunday over the week.
    pick(QDate::currentDate().dayOfWeek() % 7);
    // Erased, the ends of 24:00 shown as 23:59 show the same again: they are not edited.
    typeInto(*dialog.grid()->endEdit(0), -1, "{Backspace}");
    typeInto(*dialog.grid()->endEdit(1), -1, "{Delete}");
    clickOK();
    EXPECT_EQ(confirmed.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(bytesOf(dialog.workSheet()), bytesOf(sheet)) << "24:00 and every second as they came";

    // A null sheet loads as zeros. Section 1 was on and section 0 began after midnight, so both
    // widget checks would notice an old week.
    dialog.setTimePeriod(nullptr);
    EXPECT_EQ(bytesOf(dialog.workSheet()), bytesOf(tagHalden_WorkSheet{}));
    EXPECT_FALSE(dialog.grid()->box(1)->isChecked());
    EXPECT_EQ(dialog.grid()->beginEdit(0)->time(), QTime(0, 0));
}

TEST_F(AlarmPeriodTest, WritesEachEditIntoItsDayOnly)
{
    // Day 2 is left without OK, so its edits have to outlast the change to day 5.
    pick(2);
    dialog.grid()->beginEdit(1)->setTime(QTime(6, 30));
    dialog.grid()->box(2)->setChecked(true);
    pick(5);
    dialog.grid()->endEdit(0)->setTime(QTime(18, 45));
    clickOK();
    ASSERT_EQ(confirmed.count(), 1);

    // Five fields differ from the loaded sheet; the byte comparison covers the seconds and the
    // other days, which must be untouched.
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
            // A shown section takes Sunday's switch, hours and minutes and keeps its own seconds;
            // later sections stay as they were. On day 3, section 2 moves its begin from 4:02 to
            // 1:02, while the hidden section 5 still begins at 4:05.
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
    // Equal times pass, and so does a backward section that is off; the refusal needs a section
    // that is both backward and on. The refused case must stay last, as the steps after the loop
    // cancel the dialog it leaves open.
    const Case cases[] = {
        {QTime(8, 0), QTime(8, 0), true, true},
        {QTime(8, 30), QTime(8, 29), false, true},
        {QTime(8, 30), QTime(8, 29), true, false},
    };
    for (const Case& c : cases) {
        // A passing case closes the dialog with its edits in it, so the sheet is loaded, the
        // dialog shown and the spy cleared again for the next one.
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
    // The spy was cleared at the start of the last round, so zero covers both the refused OK and
    // Cancel.
    EXPECT_EQ(confirmed.count(), 0);
    EXPECT_EQ(bytesOf(dialog.workSheet()), bytesOf(sheet));
}

TEST(WeekChartTest, DrawsTheSectionsInForceOnTheDayScale)
{
    WeekChart chart;
    EXPECT_EQ(chart.rowEdges(), (std::array<int, 8>{0, 28, 56, 84, 112, 140, 168, 201}));
    // The day is split into twelve columns of two hours. Edge 11 lies at 11 * 45 = 495, and the
    // last column is 46 wide to reach 541.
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
    // Day, left and right edge, with 24 hours on 541 pixels and the fraction dropped: 8:00 is 541
    // * 8 / 24 = 180.3, so 180, and 17:30 is 394.48, so 394. Days 3 and 4 have no bar.
    const std::array<int, 3> expected[] = {{0, 0, 541}, {1, 270, 293}, {2, 180, 394}, {5, 518, 541}};
    for (int i = 0; i < bars.size(); ++i)
        EXPECT_EQ((std::array<int, 3>{bars[i].day, bars[i].left, bars[i].right}), expected[i]) << i;
}

// Finds the controls by object name and runs the dialog on a pair of points. Calling edit twice in
// a test also shows that loading replaces what the first run left.
class DSTSettingTest : public ::testing::Test {
protected:
    QComboBox* list(const QString& name) const { return child<QComboBox>(dialog, name); }
    QDateEdit* date(const QString& name) const { return child<QDateEdit>(dialog, name); }
    QRadioButton* mode(const QString& name) const { return child<QRadioButton>(dialog, name); }

    // Opens the dialog on the two points, lets the test edit it, confirms and gives back what it hands over.
    std::pair<tagHalden_DSTPoint, tagHalden_DSTPoint> edit(tagHalden_DSTPoint begin, tagHalden_DSTPoint end,
                                                           const std::function<void()>& edits = {})
    {
        // The points are passed by value and serve as input here and as output of getDst below, so
        // the caller's own stay unchanged.
        dialog.initWithDst(&begin, &end);
        dialog.show();
        if (edits)
            edits();
        clickButton(dialog, "OK");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        dialog.getDst(&begin, &end);
        return {begin, end};
    }

    CDSTSettingDlg dialog;
};

TEST_F(DSTSettingTest, HandsBackWhatItShowsInEitherMode)
{
    EXPECT_EQ(dialog.objectName(), "BoxDialog_CDSTSettingDlg");
    // A non-zero third field makes a point by week: 2 is the second week and 5 the last, and the
    // fourth field is then the weekday, 0 for Sunday.
    const tagHalden_DSTPoint weekBegin{2021, 3, 2, 0, 2, 0};
    const tagHalden_DSTPoint weekEnd{2021, 10, 5, 0, 3, 0};
    auto [begin, end] = edit(weekBegin, weekEnd, [this] {
        EXPECT_TRUE(mode("radioButtonWeek")->isChecked());
        EXPECT_FALSE(date("dateEditBegin")->isVisible());
        EXPECT_EQ(list("comboBoxMonthBegin")->currentText(), "March");
        EXPECT_EQ(list("comboBoxIndexBegin")->currentText(), "Second");
        EXPECT_EQ(list("comboBoxWeekBegin")->currentText(), "Sunday");
        EXPECT_EQ(list("comboBoxIndexEnd")->currentText(), "Last");
        EXPECT_EQ(child<QTimeEdit>(dialog, "timeEditEnd")->time(), QTime(3, 0));
    });
    EXPECT_EQ(begin, weekBegin);
    EXPECT_EQ(end, weekEnd);

    // The begin point alone chooses the mode, and both go back in it.
    std::tie(begin, end) = edit({2022, 4, 0, 15, 1, 30}, {2022, 9, 3, 2, 4, 0}, [this] {
        // With 0 in the begin point's third field the mode is by date, and the fourth field is the
        // day of the month. The end point's week of 3 is ignored: its 2 means 2 September, and it
        // goes back with week 0.
        EXPECT_TRUE(mode("radioButtonDate")->isChecked());
        EXPECT_FALSE(list("comboBoxMonthBegin")->isVisible());
        EXPECT_EQ(date("dateEditBegin")->date(), QDate(2022, 4, 15));
        EXPECT_EQ(date("dateEditEnd")->date(), QDate(2022, 9, 2));
    });
    EXPECT_EQ(begin, (tagHalden_DSTPoint{2022, 4, 0, 15, 1, 30}));
    EXPECT_EQ(end, (tagHalden_DSTPoint{2022, 9, 0, 2, 4, 0}));
}

TEST_F(DSTSettingTest, SwitchingModesStartsAgainFromThePointsHandedIn)
{
    const auto [begin, end] = edit({2021, 3, 2, 1, 2, 0}, {2021, 10, 5, 0, 3, 0}, [this] {
        // Index 5 is June. Month and weekday are both changed, then a July date is set in date
        // mode, so that the way back shows which of the three survives: the month from this list.
        list("comboBoxMonthBegin")->setCurrentIndex(5);
        list("comboBoxWeekBegin")->setCurrentIndex(4);
        mode("radioButtonDate")->click();
        date("dateEditBegin")->setDate(QDate(2021, 7, 9));
        mode("radioButtonWeek")->click();
        EXPECT_EQ(list("comboBoxMonthBegin")->currentText(), "June") << "the month is kept";
        EXPECT_EQ(list("comboBoxWeekBegin")->currentText(), "Monday") << "the weekday is the one handed in";
    });
    EXPECT_EQ(begin, (tagHalden_DSTPoint{2021, 6, 2, 1, 2, 0}));
    EXPECT_EQ(end, (tagHalden_DSTPoint{2021, 10, 5, 0, 3, 0}));
}

TEST_F(DSTSettingTest, WhatTheListsCannotShowGoesBackAsItCame)
{
    // Week 9 and month 13 leave their lists empty; a weekday of 8 shows and saves as Saturday. Points that are no
    // date take this year, as the hidden date edits show it.
    const int year = QDate::currentDate().year();
    // Weeks 9 and 7 are non-zero, so both points are by week. Month 13, the two weeks and weekday
    // -1 go back from the points loaded, whereas weekday 8 is brought down to 6.
    const auto [begin, end] = edit({2021, 13, 9, 8, 2, 0}, {2021, 10, 7, -1, 3, 0});
    EXPECT_EQ(begin, (tagHalden_DSTPoint{year, 13, 9, 6, 2, 0}));
    EXPECT_EQ(end, (tagHalden_DSTPoint{year, 10, 7, -1, 3, 0})) << "still a point by week";

    // By date, a point that is no date shows the first of May or of October, and is saved so.
    const auto [dateBegin, dateEnd] = edit({2021, 4, 0, 31, 25, 0}, {2021, 0, 0, 0, 3, 0});
    // 31 April does not exist, so the first of May replaces it; month 0 with day 0 gives the first
    // of October. The times are kept regardless of the date.
    EXPECT_EQ(dateBegin, (tagHalden_DSTPoint{year, 5, 0, 1, 25, 0})) << "an hour it cannot show goes back";
    EXPECT_EQ(dateEnd, (tagHalden_DSTPoint{year, 10, 0, 1, 3, 0}));
}

TEST_F(DSTSettingTest, CancelHandsNothingBack)
{
    tagHalden_DSTPoint begin{2021, 3, 2, 0, 2, 0};
    tagHalden_DSTPoint end{2021, 10, 5, 0, 3, 0};
    dialog.initWithDst(&begin, &end);
    dialog.initWithDst(nullptr, &end);
    dialog.show();
    // Index 0 is January. Were this edit handed back, the kept point would have month 1 instead of
    // 3.
    list("comboBoxMonthBegin")->setCurrentIndex(0);
    clickButton(dialog, "Cancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    tagHalden_DSTPoint kept = begin;
    dialog.getDst(&kept, nullptr);
    EXPECT_EQ(kept, begin);
}

// The schedule dialogs' time and date edits, each showing a value of its own before it is typed into.
class TypedScheduleFields : public ::testing::Test {
protected:
    TypedScheduleFields()
    {
        // Week 0 in the begin point puts the dialog in date mode, where the date edits are visible
        // and can be typed into.
        tagHalden_DSTPoint begin{2022, 4, 0, 15, 1, 30};
        tagHalden_DSTPoint end{2022, 9, 0, 2, 4, 0};
        dst.initWithDst(&begin, &end);
        dst.show();
        period.setTimePeriod(&sheet, true);
        period.show();
    }

    // One typed entry and the value the edit must then hold. The edit is kept as the common base
    // of QTimeEdit and QDateEdit, so the struct serves both.
    template <class Value>
    struct Case {
        QDateTimeEdit* edit;
        int clickedAt; // -1 types over the whole text
        const char* typed;
        Value taken;
        Value shown = {}; // where not the test's own
    };

    CDSTSettingDlg dst;
    tagHalden_WorkSheet sheet = sampleSheet();
    CAlarmPeriod period;
};

TEST_F(TypedScheduleFields, ATimeIsTakenAsTyped)
{
    using Case = Case<QTime>;
    QTimeEdit* dstTime = child<QTimeEdit>(dst, "timeEditBegin"); // "hh:mm"
    QTimeEdit* sectionEnd = period.grid()->endEdit(0);           // "HH:mm"
    // The edit starts from 10:20 in each round, so a click at 0 to 2 lands in the hour and one at
    // 3 or 4 in the minutes. Typing 5 at 4 gives 10:05, with the hour kept.
    for (const Case& one : {
             // In the later cases a {click} goes back into the minutes, so 12:45 and then 30 gives
             // 12:30. Backspace at 2 takes the 0 from 10, and 8 makes it 18. Refused entries leave
             // 10:20.
             Case{dstTime, -1, "12:45", QTime(12, 45)},
             Case{sectionEnd, -1, "07:05", QTime(7, 5)},
             Case{sectionEnd, -1, "7:5", QTime(7, 5)},
             Case{dstTime, 4, "5", QTime(10, 5)},
             Case{sectionEnd, 1, "08", QTime(8, 20)},
             Case{sectionEnd, 3, "59", QTime(10, 59)},
             Case{dstTime, 0, "9", QTime(9, 20)},
             Case{dstTime, -1, "12:45{click}30", QTime(12, 30)},
             Case{sectionEnd, -1, "07:05{click}45", QTime(7, 45)},
             Case{sectionEnd, 2, "{Backspace}8", QTime(18, 20)},
             // a time that no clock shows is not taken
             Case{dstTime, -1, "25:30", QTime(10, 20)},
             Case{dstTime, 3, "60", QTime(10, 20)},
         }) {
        one.edit->setTime(QTime(10, 20));
        EXPECT_EQ(typeInto(*one.edit, one.clickedAt, one.typed).time().toString(), one.taken.toString())
            << one.edit->objectName().toStdString() << " at " << one.clickedAt << ": " << one.typed;
    }
}

// As the alarm schedules' edits always took them: 24:00 is the end of the day, shown as 23:59, and what lies beyond a
// day is brought to it.
TEST_F(TypedScheduleFields, ABoundOfAnAlarmScheduleIsBroughtWithinTheDay)
{
    struct Case {
        bool end;
        int clickedAt;
        const char* typed; // over section 3, 4:03 to 20:00 on Thursday
        const char* stored;
    };
    for (const Case& one : {
             // An hour past 23 becomes 24:00 whatever its minutes, as 24:30 and 25:30 show.
             // Minutes past 59 become 59 and do not carry, so 23:60 is stored as 23:59 and not as
             // 24:00.
             Case{true, -1, "24:00", "24:00"},
             Case{true, -1, "24", "24:00"},
             Case{true, -1, "25:30", "24:00"},
             Case{true, -1, "24:30", "24:00"},
             Case{true, -1, "23:59", "23:59"},
             Case{true, -1, "10:75", "10:59"},
             Case{true, -1, "23:60", "23:59"},
             Case{true, 3, "60", "20:59"},
             Case{false, -1, "25:00", "24:00"},
         }) {
        SCOPED_TRACE(testing::Message() << (one.end ? "end " : "begin ") << one.typed);
        period.setTimePeriod(&sheet);
        period.grid()->weekSelector()->setCurrentIndex(4);
        QTimeEdit* bound = one.end ? period.grid()->endEdit(3) : period.grid()->beginEdit(3);
        typeInto(*bound, one.clickedAt, one.typed);
        const QString stored(one.stored);
        EXPECT_EQ(bound->time().toString("HH:mm"), stored == "24:00" ? "23:59" : stored);
        // Read from the grid without OK, so the edit has to reach the sheet by itself. A begin of
        // 24:00 is stored even though the section ends at 20:00.
        const tagHalden_TimeSection section = period.grid()->sheet().sections[4][3];
        const int hour = one.end ? section.endHour : section.startHour;
        const int minute = one.end ? section.endMinute : section.startMinute;
        EXPECT_EQ(QString("%1:%2").arg(hour, 2, 10, QChar('0')).arg(minute, 2, 10, QChar('0')), stored);
        // Section 1 ends at 24:00 as it came.
        const int right = period.chart()->columnEdges().back();
        const auto bars = period.chart()->bars();
        // Section 1 of this day is on and gives one bar at the right edge. Section 3 is on too and
        // adds a second when its end is stored as 24:00; at 23:59 its bar must stop short of the
        // edge.
        EXPECT_EQ(std::count_if(bars.begin(), bars.end(),
                                [right](const WeekChart::Bar& bar) { return bar.day == 4 && bar.right == right; }),
                  one.end && stored == "24:00" ? 2 : 1);
    }
}

TEST_F(TypedScheduleFields, ADateIsTakenAsTyped)
{
    using Case = Case<QDate>;
    QDateEdit* dstBegin = child<QDateEdit>(dst, "dateEditBegin"); // "yyyy-MM-dd"
    QDateEdit* dstEnd = child<QDateEdit>(dst, "dateEditEnd");
    // A missing date is judged by the finished entry and not key by key. Month 02 typed over
    // 2026-12-31 is undone, but 02 followed by 15 passes through 31 February and must still arrive
    // at 2026-02-15.
    for (const Case& one : {
             // From 2022-04-15 the year stands at positions 0 to 3, the month from 5 and the day
             // from 8. So 12 typed at 5 changes the month alone, and 09-30 typed at 6 goes on into
             // the day after the hyphen.
             Case{dstBegin, -1, "2023-11-05", QDate(2023, 11, 5)},
             Case{dstEnd, -1, "2024-2-29", QDate(2024, 2, 29)},
             Case{dstBegin, 9, "3", QDate(2022, 4, 3)},
             Case{dstEnd, 5, "12", QDate(2022, 12, 15)},
             Case{dstBegin, 2, "2030", QDate(2030, 4, 15)},
             Case{dstEnd, 6, "09-30", QDate(2022, 9, 30)},
             Case{dstBegin, -1, "2023-11-05{click}17", QDate(2023, 11, 17)},
             // nor a date that no calendar has
             Case{dstBegin, -1, "2027-02-30", QDate(2022, 4, 15)},
             Case{dstEnd, -1, "2027-13-05", QDate(2022, 4, 15)},
             Case{dstBegin, 8, "31", QDate(2022, 4, 15)},
             // where the section typed is not the day that the calendar lacks
             Case{dstBegin, 5, "02", QDate(2026, 12, 31), QDate(2026, 12, 31)},
             Case{dstEnd, 6, "04", QDate(2026, 12, 31), QDate(2026, 12, 31)},
             Case{dstBegin, 2, "2027", QDate(2028, 2, 29), QDate(2028, 2, 29)},
             // and taken where the day typed after mends it
             Case{dstEnd, -1, "2027-02-15", QDate(2027, 2, 15), QDate(2026, 12, 31)},
             Case{dstBegin, 5, "11-30", QDate(2026, 11, 30), QDate(2026, 12, 31)},
             Case{dstEnd, 5, "02{click}15", QDate(2026, 2, 15), QDate(2026, 12, 31)},
             Case{dstEnd, 2, "2032", QDate(2032, 2, 29), QDate(2028, 2, 29)},
         }) {
        // A default QDate is invalid, which marks the cases that start from 2022-04-15.
        one.edit->setDate(one.shown.isValid() ? one.shown : QDate(2022, 4, 15));
        EXPECT_EQ(typeInto(*one.edit, one.clickedAt, one.typed).date().toString(Qt::ISODate),
                  one.taken.toString(Qt::ISODate))
            << one.edit->objectName().toStdString() << " at " << one.clickedAt << ": " << one.typed;
    }
}

} // namespace
