/*
 * Operates the control panels and special panes one at a time, without a connected device, and
 * compares the signals they send with the expected calls. Input goes in as an operator would give
 * it, by mouse, keys or sliders, or through the setters that the program uses. Several tests rest
 * on that difference: a change by the operator must be reported, while a value set by the program
 * must stay silent. The pan and tilt tests also follow the codes on to the library's command
 * numbers.
 */
#include "CAlarmWidget.h"
#include "CColorControlWidget.h"
#include "CDecoderWidget.h"
#include "CFancyTabBar.h"
#include "CMonitorToolBar.h"
#include "CPTZButtons.h"
#include "CPlayViewWidget.h"
#include "CPointTourDialog.h"
#include "CPtzCtrlPanel.h"
#include "PtzCode.h"
#include "QSubWidget.h"
#include "SideBar.h"
#include "VideoTesting.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QWindow>

namespace {

TEST(PtzPanel, PadSectorsStartOnPressAndStopWhereverTheButtonIsReleased)
{
    CPtzCtrlPanel panel(nullptr);
    showOnScreen(panel, {});
    QSignalSpy commands(&panel, &CPtzCtrlPanel::ptzContral);
    // The events go to the native window, so points on the pad need its offset within the panel.
    // In this way Qt itself decides which widget is hit, as with a real mouse.
    const QPoint pad = panel.findChild<CPTZButtons*>()->pos();

    constexpr int kNothing = -1;
    const std::pair<QPoint, int> cases[] = {
        {{46, 5}, PtzCode::Up},    {{68, 24}, PtzCode::UpRight},   {{90, 46}, PtzCode::Right},
        {{46, 85}, PtzCode::Down}, {{68, 68}, PtzCode::DownRight}, {{24, 68}, PtzCode::DownLeft},
        {{10, 46}, PtzCode::Left}, {{24, 24}, PtzCode::UpLeft},    {{46, 46}, kNothing},
        {{2, 2}, kNothing},
    };
    // The right button must send nothing. The left one is released at a corner of the pad, away
    // from the pressed sector, and the stop must still follow: a press at (46, 5) gives {Up, 1}
    // and then {Up, 0}. The centre and the corner at (2, 2) belong to no sector.
    for (const auto& [point, code] : cases) {
        QTest::mouseClick(panel.windowHandle(), Qt::RightButton, {}, pad + point);
        QTest::mousePress(panel.windowHandle(), Qt::LeftButton, {}, pad + point);
        QTest::mouseRelease(panel.windowHandle(), Qt::LeftButton, {}, pad + QPoint(1, 89));
        EXPECT_EQ(takeCalls(commands), (code == kNothing ? Calls{} : Calls{{code, 1}, {code, 0}})) << point.x();
    }
}

TEST(PtzPanel, AHeldMovementStopsOnceWhenItsReleaseCannotArrive)
{
    CPtzCtrlPanel panel(nullptr);
    QDialog question;
    question.setModal(true);
    QSignalSpy commands(&panel, &CPtzCtrlPanel::ptzContral);
    QAbstractButton* up = panel.findChild<CPTZButtons*>()->findChild<QAbstractButton*>();

    // The disabling case comes last because nothing enables the movement again afterwards.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"closed", [&] { QTest::keyClick(&panel, Qt::Key_Escape); }},
        {"blocked", [&] { question.show(); }},
        {"disabled", [&] { panel.setMovementEnabled(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        showOnScreen(panel, {});
        QTest::mousePress(up, Qt::LeftButton, {}, {46, 5});
        interrupt();
        // The stop must have been sent by the interruption itself, as the button has not been
        // released yet.
        EXPECT_EQ(takeCalls(commands), (Calls{{PtzCode::Up, 1}, {PtzCode::Up, 0}})) << name;
        question.hide();
        // The late release finds the movement already stopped and must not send a second stop.
        QTest::mouseRelease(up, Qt::LeftButton, {}, {46, 5});
        EXPECT_TRUE(commands.isEmpty()) << name;
    }
}

// The library's numbers are written out: they are what the devices were made to understand.
TEST(PtzPanel, EachCodeBecomesItsLibraryCommand)
{
    // For held movements the parameter and the library's argument run opposite ways: Up with 1
    // starts and becomes {0, 0}, Up with 0 stops and becomes {0, 1}. Presets and cruises pass
    // their number through unchanged, and Scan turns into one of two commands, 24 or 25. Speed and
    // unknown codes give no request.
    const struct {
        int code, parameter;
        std::optional<std::pair<int, int>> sent;
    } cases[] = {
        {PtzCode::Up, 1, {{0, 0}}},
        {PtzCode::Up, 0, {{0, 1}}},
        {PtzCode::ZoomAdd, 1, {{9, 0}}},
        {PtzCode::IrisReduce, 0, {{13, 1}}},
        {PtzCode::GotoPreset, 255, {{19, 255}}},
        {PtzCode::AddPreset, 3, {{17, 3}}},
        {PtzCode::DeletePreset, 3, {{18, 3}}},
        {PtzCode::StartCruise, 2, {{28, 2}}},
        {PtzCode::StopCruise, 2, {{29, 2}}},
        {PtzCode::AddCruisePoint, 7, {{26, 7}}},
        {PtzCode::RemoveCruisePoint, 7, {{27, 7}}},
        {PtzCode::ClearCruise, 7, {{30, 7}}},
        {PtzCode::Scan, 1, {{24, 1}}},
        {PtzCode::Scan, 0, {{25, 0}}},
        {PtzCode::Speed, 7, std::nullopt},
        {22, 1, std::nullopt},
        {-1, 1, std::nullopt},
    };
    for (const auto& expected : cases) {
        const auto request = PtzCode::request(expected.code, expected.parameter);
        // Has to end the test on a mismatch, because the comparison below reads both optionals.
        ASSERT_EQ(request.has_value(), expected.sent.has_value()) << expected.code;
        if (request) {
            EXPECT_EQ(std::pair(request->command, request->argument), *expected.sent) << expected.code;
        }
    }
}

TEST(PtzPanel, RowsSendTheirOwnNumber)
{
    CPtzCtrlPanel panel(nullptr);
    QSignalSpy commands(&panel, &CPtzCtrlPanel::ptzContral);
    // Only direct children are taken, which keeps the widgets inside nested parts out of the index
    // order that this test relies on.
    const auto boxes = panel.findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
    boxes.at(0)->setCurrentText("255");
    boxes.at(1)->setCurrentText("32");
    // The first three buttons send the 255 of the first box, the next two the 32 of the second.
    // Choosing the numbers sends nothing by itself.
    for (auto* button : panel.findChildren<QToolButton*>("CommonToolButton", Qt::FindDirectChildrenOnly).mid(0, 5))
        button->click();
    panel.findChild<QSlider*>()->setValue(8);
    EXPECT_EQ(takeCalls(commands), (Calls{{14, 255}, {15, 255}, {16, 255}, {17, 32}, {18, 32}, {24, 8}}));
}

TEST(CruiseDialog, OnlyAddingChecksTheStayTime)
{
    CPointTourDialog dialog(nullptr);
    QSignalSpy commands(&dialog, &CPointTourDialog::cruiseControl);
    dialog.initDlg(7);
    dialog.findChild<QComboBox*>()->setCurrentText("9");
    auto* stay = dialog.findChild<QLineEdit*>("m_leStayTime");
    // Typed key by key, so that the field can refuse characters, which setting its text would
    // bypass. From 0123 the field passes on 12, and 4 is too short a stay, so adding sends nothing
    // for it.
    for (const char* typed : {"5", "0123", "4", ""}) {
        stay->clear();
        QTest::keyClicks(stay, typed);
        dialog.onAddPreset();
    }
    // Removing and clearing go out without a valid stay time, with 0 for the values they do not
    // use.
    dialog.onRemovePreset();
    dialog.onClearPreset();
    EXPECT_EQ(takeCalls(commands), (Calls{{19, 7, 9, 5}, {19, 7, 9, 12}, {20, 7, 9, 0}, {21, 7, 0, 0}}));
}

TEST(ColorPanel, ReportsOnlyWhatTheOperatorChanges)
{
    CColorControlWidget panel(nullptr);
    QSignalSpy colours(&panel, &CColorControlWidget::colorChanged);
    panel.setCurrentColor(10, 20, 30, 40);
    // The hue is the last of the four values, so only the 40 becomes 41. Setting the colours above
    // was not reported, while the return to the defaults is.
    panel.findChild<QSlider*>("m_hueSlider")->setValue(41);
    panel.onDefault();
    EXPECT_EQ(takeCalls(colours), (Calls{{10, 20, 30, 41}, {64, 64, 64, 64}}));
}

TEST(PlaybackPane, IsAllPictureUntilItsControlsAreSetUp)
{
    CPlayViewWidget pane(nullptr, 0, kTranslucentTitleStyle, WND_TYPE_PLAYBACK);
    showOnScreen(pane, {400, 300});
    pane.SetWndStatus(1);
    // Messages about speed and progress may arrive before the controls exist; they must neither
    // fail nor take room from the picture.
    pane.SetWndMessage(WND_MSG_SPEED, 2048, {});
    pane.SetWndMessage(WND_MSG_PROGRESS, 100, {});
    EXPECT_EQ(pane.surface()->videoFrame()->geometry(), pane.surface()->rect());

    pane.setupPlayToolBar();
    auto* slider = pane.findChild<QSlider*>();
    pane.SetWndMessage(WND_MSG_PROGRESS, 250, {});
    // While the slider is held, progress no longer moves it: 260 is ignored, and letting go
    // reports the 250 at which it stood.
    slider->setSliderDown(true);
    pane.SetWndMessage(WND_MSG_PROGRESS, 260, {});
    QSignalSpy moves(&pane, &CPlayViewWidget::sig_sliderMoved);
    slider->setSliderDown(false);
    EXPECT_EQ(takeCalls(moves), (Calls{{250}}));
}

TEST(PlainPanes, OnlyTheAlarmPaneHasAButtonAndItStopsThePane)
{
    EXPECT_EQ(CDecoderWidget(nullptr, 0).findChild<QToolButton*>(), nullptr);

    CAlarmWidget pane(nullptr, 0);
    QSignalSpy clicks(&pane, &CVideoWidget::sig_OnBtnClick);
    pane.findChild<QToolButton*>()->click();
    ASSERT_EQ(clicks.size(), 1);
    // The second argument of the signal tells which button was clicked.
    EXPECT_EQ(clicks[0][1].value<Btn_Type_EX>(), BTN_STOP);
}

TEST(MonitorToolBar, MarksOneSplitAndReportsOnlyTheOperatorsChoice)
{
    CMonitorToolBar bar(nullptr);
    QSignalSpy splits(&bar, &CMonitorToolBar::changePageNum);
    auto* group = bar.findChild<QActionGroup*>();
    // Triggering the action stands for the operator's choice and reports 6. The 36 set by the
    // program only moves the mark, so it is absent from the calls.
    group->actions().at(2)->trigger();
    bar.SetShowWndNo(36);
    EXPECT_EQ(group->checkedAction()->text(), "36");
    EXPECT_EQ(takeCalls(splits), (Calls{{6}}));
}

TEST(FancyTabBar, StaysOpenWhileFloated)
{
    CFancyTabBar bar;
    EXPECT_EQ(bar.width(), 12);
    bar.setFloated(true);
    // Shrinking is ignored while the bar floats, so it keeps its open width of 80 instead of going
    // back to 12.
    bar.setShrink(true, false);
    EXPECT_EQ(bar.width(), 80);
}

TEST(SideBar, OpensItsPanelAndShrinksWhenLeft)
{
    QWidget dock;
    // Declared after its parent so that it is destroyed first; otherwise the dock would delete an
    // object on the stack.
    SideBar bar(&dock);
    showOnScreen(dock, {400, 300});
    bar.setPiker(&dock);
    bar.setShrink(false, false);
    // The open bar sits at the right edge, 400 - 40 = 360, and halfway down, (300 - 120) / 2 = 90.
    EXPECT_EQ(bar.geometry(), QRect(360, 90, 40, 120));

    auto* panel = bar.findChild<CColorControlWidget*>();
    // A point in the lower half of the bar, which belongs to its second action. Hiding the panel
    // by itself must also clear that action's mark.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {20, 90});
    EXPECT_TRUE(panel->isVisible());
    panel->hide();
    EXPECT_FALSE(bar.actions().at(1)->isChecked());

    // This change is not immediate, unlike the opening above, so the final place is waited for:
    // 400 - 12 = 388.
    bar.setShrink(true, true);
    EXPECT_TRUE(waitUntil([&] { return bar.geometry() == QRect(388, 90, 12, 120); }));
}

} // namespace
