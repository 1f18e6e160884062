#include "CDrawerBox.h"
#include "CFunToolButton.h"
#include "CMyIpAddrEdit.h"
#include "DateTimeField.h"
#include "FancyActionBar.h"
#include "FilterWidget.h"
#include "FlowLayout.h"
#include "Form.h"
#include "Interaction.h"
#include "StyleHelper.h"
#include "Waiting.h"
#include "WeekScheduleGrid.h"

#include <QSignalSpy>
#include <QtWidgets>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

TEST(AddressEdit, TakesOnlyADottedQuad)
{
    const std::pair<QString, QString> cases[] = {
        {"192.168.1.10", "192.168.1.10"},
        {"010.001.000.255", "010.001.000.255"},
        {"192.168.1", "..."},
        {"256.1.1.1", "..."},
        {" 10.0.0.1", "..."},
        {"10.0.0.1\n", "..."},
        {"", "..."},
    };
    CMyIpAddrEdit edit;
    for (const auto& [given, shown] : cases) {
        edit.setText("1.2.3.4");
        edit.setText(given);
        EXPECT_EQ(edit.text(), shown);
    }
}

TEST(AddressEdit, MovesFromOctetToOctetAsOneTypes)
{
    CMyIpAddrEdit edit;
    edit.show();
    QApplication::setActiveWindow(&edit);
    const auto press = [&](auto key) { QTest::keyClick(edit.focusWidget(), key); };
    const std::pair<QByteArray, QString> cases[] = {
        {"192.168.1.10", "192.168.1.10"},
        {"192168301", "192.168.30.1"},
        {"25.2.x3.4.", "25.2.3.4"},
        {"1..3.4", "1..3.4"},
    };
    for (const auto& [keys, shown] : cases) {
        edit.setText({});
        edit.setFocus();
        for (const char key : keys)
            press(key);
        EXPECT_EQ(edit.text(), shown);
    }

    press(Qt::Key_Home);
    press(Qt::Key_Left);
    press('0');
    EXPECT_EQ(edit.text(), "1..30.4");
}

TEST(PictureButton, ReportsItsIdOnlyForALeftReleaseInside)
{
    CFunToolButton button(nullptr, {100, 80});
    button.setFixedSize(100, 80);
    const QSignalSpy ids(&button, &CFunToolButton::btnClicked);
    const QSignalSpy clicks(&button, &QToolButton::clicked);

    QTest::mouseClick(&button, Qt::LeftButton);
    button.setIndex(7, "Seven");
    QTest::mouseClick(&button, Qt::RightButton);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, {101, 10});
    EXPECT_EQ(ids.size(), 0);

    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(ids[0][0], 7);
    EXPECT_EQ(clicks.size(), 0);
}

TEST(DrawerBox, KeepsOneDrawerOpenAcrossRemovals)
{
    CDrawerBox box;
    const QList<QWidget*> drawers{new QWidget, new QWidget, new QWidget};
    for (QWidget* drawer : drawers)
        box.addItem("Drawer", drawer);
    const auto items = box.findChildren<CDrawerBoxItem*>();
    const auto open = [&] {
        QString states;
        for (const QWidget* drawer : drawers)
            states += drawer->isHidden() ? '-' : 'o';
        return states;
    };
    const QSignalSpy left(&box, qOverload<int>(&CDrawerBox::currentItemChanging));

    QTest::mouseClick(items[0], Qt::LeftButton);
    QTest::mouseClick(items[1], Qt::LeftButton);
    QTest::mouseClick(items[1], Qt::LeftButton);
    EXPECT_EQ(open(), "-o-");
    EXPECT_EQ(left[0][0], -1);
    EXPECT_EQ(left[1][0], 0);

    box.removeItem(items[1]);
    EXPECT_EQ(box.currentIndex(), -1);
    box.setCurrentItem(1);
    EXPECT_EQ(open(), "--o");
    box.setCurrentItem(-1);
    EXPECT_EQ(open(), "---");
    EXPECT_EQ(box.currentIndex(), 1);

    box.setMultiSelectionEnable(true);
    box.setCurrentItem(0);
    box.setCurrentItem(1);
    EXPECT_EQ(open(), "o-o");
}

TEST(FilterBox, ReportsEditsAndClearingButNotSetText)
{
    FilterWidget filter;
    auto* clear = filter.findChild<IconButton*>();
    const QSignalSpy changes(&filter, &FilterWidget::filterChanged);

    clear->click();
    filter.setText("a");
    EXPECT_TRUE(waitUntil([&] { return clear->fader() == 1; }));
    QTest::keyClicks(filter.findChild<QLineEdit*>(), "b");
    clear->click();
    EXPECT_EQ(changes, (QList<QVariantList>{{"ab"}, {""}}));
    EXPECT_TRUE(waitUntil([&] { return clear->fader() == 0; }));
}

TEST(Form, HidesAWholeRowAndNoOther)
{
    QWidget page;
    QLabel* caption = form::label("Port:");
    QLabel* unit = form::label("TCP");
    QLineEdit* port = form::numberEdit("port", 1, 65535);
    QLineEdit* name = form::lineEdit("name");
    form::fill(&page, form::column({form::rows({{QString("Name:"), name}, {caption, form::row({port, unit})}})}));

    form::setRowVisible(port, false);
    EXPECT_TRUE(caption->isHidden() && port->isHidden() && unit->isHidden());
    EXPECT_TRUE(name->isVisibleTo(&page));

    QTest::keyClicks(port, "8,080");
    EXPECT_EQ(port->text(), "8080");
}

TEST(FlowLayout, WrapsAtItsWidth)
{
    QWidget host;
    auto* layout = new FlowLayout(&host, 5, 10, 2);
    for (int i = 0; i < 3; ++i) {
        auto* item = new QWidget;
        item->setFixedSize(40, 20);
        layout->addWidget(item);
    }
    EXPECT_EQ(layout->heightForWidth(150), 30);
    EXPECT_EQ(layout->heightForWidth(149), 52);
    layout->setGeometry({0, 0, 100, 100});
    EXPECT_EQ(layout->itemAt(2)->geometry(), QRect(5, 27, 40, 20));
}

TEST(FancyActionBar, DrawsAnActionAndFollowsItsVisibilityUntilForced)
{
    QPixmap picture(20, 20);
    picture.fill(Qt::red);
    QAction action(QIcon(picture), "Go");
    FancyActionBar bar;
    bar.addProjectSelector(&action);
    auto* button = bar.findChild<FancyToolButton*>();
    const QImage drawn = button->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.rect().center()), QColor(Qt::red));

    action.setVisible(false);
    EXPECT_TRUE(button->isHidden());
    button->forceVisible(true);
    action.setText("Changed");
    EXPECT_FALSE(button->isHidden());
}

// A field, and the window that holds it.
struct ShownField {
    std::unique_ptr<QWidget> window;
    QDateTimeEdit* field;
};

// The formats of the fields, each a column of the table of keys.
enum Format { DateAndTime, Time, HoursAndMinutes, Date, kFormats };

// The kinds of date and time field that the pages show, each beside the toolkit's own edit of the same format.
struct FieldKind {
    const char* name;
    ShownField (*make)(bool plain);
    Format format;
    const char* whole; // a value other than the shown one, in the field's format
    // Values in the field's format that no clock shows, and a number that none shows in its last section.
    std::array<const char*, 2> impossible;
    const char* impossibleLast;
};

const QDateTime kShown(QDate(2026, 12, 29), QTime(23, 59, 59));

template <class Field, class Plain>
ShownField made(bool plain, const char* format)
{
    std::unique_ptr<QDateTimeEdit> edit;
    if (plain)
        edit = std::make_unique<Plain>();
    else if constexpr (std::is_same_v<Field, DateTimeField>)
        edit = std::make_unique<DateTimeField>(kShown);
    else
        edit = std::make_unique<Field>();
    edit->setDisplayFormat(format);
    edit->setDateTime(kShown);
    QDateTimeEdit* field = edit.get();
    return {std::move(edit), field};
}

// An end of the first section of a week plan, in the grid that holds it.
template <WeekScheduleGrid::DayEnd dayEnd>
ShownField sectionEnd(bool plain)
{
    if (plain)
        return made<QTimeEdit, QTimeEdit>(true, "HH:mm");
    auto grid = std::make_unique<WeekScheduleGrid>("Plan");
    grid->setDayEnd(dayEnd);
    QTimeEdit* end = grid->endEdit(0);
    end->setTime(kShown.time());
    return {std::move(grid), end};
}

const FieldKind kFieldKinds[] = {
    // the log page and the download dialog
    {"DateAndTime",
     [](bool plain) { return made<DateTimeField, QDateTimeEdit>(plain, "yyyy-MM-dd hh:mm:ss"); },
     DateAndTime,
     "2026-12-30 00:05:30",
     {"2026-12-30 25:30:00", "2027-02-30 10:00:00"},
     "60"},
    // the device clock, record plans and record settings
    {"Time",
     [](bool plain) { return made<TimeField, QTimeEdit>(plain, "HH:mm:ss"); },
     Time,
     "00:05:30",
     {"25:30:00", "23:60:00"},
     "75"},
    // the daylight-saving dialog
    {"HoursAndMinutes",
     [](bool plain) { return made<TimeField, QTimeEdit>(plain, "HH:mm"); },
     HoursAndMinutes,
     "00:05",
     {"25:30", "23:60"},
     "60"},
    // the record and snapshot pages' week plans, where an end typed as 24:00 is the end of the day
    {"RecordPlanEnd", sectionEnd<WeekScheduleGrid::DayEnd::Shown>, HoursAndMinutes, "00:05", {"25:30", "23:60"}, "60"},
    // the alarm schedules, which bring a time beyond the day to its end and a minute above 59 to 59: from 23:59 shown
    // both show 23:59 again
    {"AlarmScheduleEnd",
     sectionEnd<WeekScheduleGrid::DayEnd::Kept>,
     HoursAndMinutes,
     "00:05",
     {"25:30", "23:60"},
     "60"},
    // the device clock and the daylight-saving dialog
    {"Date",
     [](bool plain) { return made<DateField, QDateEdit>(plain, "yyyy-MM-dd"); },
     Date,
     "2027-01-05",
     {"2027-02-30", "2027-13-05"},
     "32"},
};

class TypedField : public testing::TestWithParam<int> {};

// Each field shows 2026-12-29 23:59:59 in its format; keys as pressKeys reads them, %1 being a whole value typed, %2
// and %3 values that no clock shows and %4 a number that none shows in the last section, and each field's text after
// Return, in the order of the formats.
TEST_P(TypedField, TakesKeysAsAPersonExpects)
{
    struct Row {
        const char* keys;
        std::array<const char*, kFormats> shown;
        bool asTheToolkit; // Backspace and Delete: the toolkit's own edit gives the same
        const char* shifted = "";
    };
    const Row rows[] = {
        {"{End}{Backspace}8", {"2026-12-29 23:59:58", "23:59:58", "23:58", "2026-12-28"}, true},
        {"{End}{Backspace}8{Left}{Left}{Left}{Backspace}1",
         {"2026-12-29 23:51:58", "23:51:58", "21:58", "2026-11-28"},
         true},
        // in the first section too
        {"{Home}{Right}{Right}{Backspace}1", {"2126-12-29 23:59:59", "21:59:59", "21:59", "2126-12-29"}, true},
        {"{End}{Left}{Left}{Delete}1", {"2026-12-29 23:59:19", "23:59:19", "23:19", "2026-12-19"}, true},
        // the section filled, the next digit starts the next one
        {"{End}{Left}{Left}{Left}{Backspace}12", {"2026-12-29 23:51:02", "23:51:02", "21:02", "2026-11-02"}, true},
        {"{all}%1", {"2026-12-30 00:05:30", "00:05:30", "00:05", "2027-01-05"}, false},
        {"{all}%1", {"2026-12-30 00:05:30", "00:05:30", "00:05", "2027-01-05"}, false, ":-0123456789"},
        // a click where the cursor already was starts its section afresh
        {"{all}%1{click}17", {"2026-12-30 00:05:17", "00:05:17", "00:17", "2027-01-17"}, false},
        {"{all}%1{clickPast}17", {"2026-12-30 00:05:17", "00:05:17", "00:17", "2027-01-17"}, false},
        {"{End}{Backspace}{click}5", {"2026-12-29 23:59:05", "23:59:05", "23:05", "2026-12-05"}, false},
        {"{End}{Left}{Left}{click}07", {"2026-12-29 23:59:07", "23:59:07", "23:07", "2026-12-07"}, false},
        // a click and then Backspace: the digit goes where the cursor is, among the digits kept
        {"{End}{click}{Backspace}5", {"2026-12-29 23:59:55", "23:59:55", "23:55", "2026-12-25"}, true},
        // a value that no clock shows is not taken, nor is the rest of it typed into the next sections
        {"{all}%2", {"2026-12-29 23:59:59", "23:59:59", "23:59", "2026-12-29"}, false},
        {"{all}%3", {"2026-12-29 23:59:59", "23:59:59", "23:59", "2026-12-29"}, false},
        {"{End}{click}%4", {"2026-12-29 23:59:59", "23:59:59", "23:59", "2026-12-29"}, false},
        {"{Home}{click}%3", {"2026-12-29 23:59:59", "23:59:59", "23:59", "2026-12-29"}, false, ":-0123456789"},
        // nor a date that no calendar has where the section typed is not the day: February has no 29th in 2026
        {"{Home}{Right}{Right}{Right}{Right}{Right}{Right}{click}02",
         {"2026-12-29 23:59:59", "23:59:02", "23:02", "2026-12-29"},
         false},
        // and what is typed after it is taken afresh, over the whole value shown
        {"{all}%2%1", {"2026-12-30 00:05:30", "00:05:30", "00:05", "2027-01-05"}, false},
        {"{all}%3{End}{click}17", {"2026-12-29 23:59:17", "23:59:17", "23:17", "2026-12-17"}, false},
    };
    const FieldKind& kind = kFieldKinds[GetParam()];
    const auto typedInto = [&](bool plain, const Row& row) {
        const ShownField shown = kind.make(plain);
        QDateTimeEdit* edit = shown.field;
        shown.window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown.window.get()));
        QApplication::setActiveWindow(shown.window.get());
        edit->setFocus();
        const QString keys = QString(row.keys)
                                 .replace("%1", kind.whole)
                                 .replace("%2", kind.impossible[0])
                                 .replace("%3", kind.impossible[1])
                                 .replace("%4", kind.impossibleLast);
        pressKeys(*edit, keys, row.shifted);
        QTest::keyClick(edit, Qt::Key_Return);
        return edit->text().toStdString();
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.keys) + (*row.shifted ? " with Shift" : ""));
        EXPECT_EQ(typedInto(false, row), row.shown[kind.format]);
        if (row.asTheToolkit) {
            EXPECT_EQ(typedInto(true, row), row.shown[kind.format]) << "by the toolkit's own edit";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TypedField, testing::Range(0, int(std::size(kFieldKinds))),
                         [](const testing::TestParamInfo<int>& info) { return kFieldKinds[info.param].name; });

TEST(StyleHelper, MixesAndTintsColours)
{
    using Utils::StyleHelper;
    EXPECT_EQ(StyleHelper::mergedColors({200, 100, 0}, {0, 100, 200}, 25), QColor(50, 100, 150));

    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(9, 9, 9, 0));
    image.setPixel(1, 0, qRgba(51, 51, 51, 200));
    StyleHelper::tintImage(image, Qt::blue);
    EXPECT_EQ(image.pixel(0, 0), qRgba(9, 9, 9, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgba(0, 0, 102, 200));
}

} // namespace
