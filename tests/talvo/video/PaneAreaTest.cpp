/*
 * Checks how a page is divided into panes and how the video area behaves on top of that division.
 * The split tests work on bare rectangles, while the area tests use real widgets on screen, with
 * clicks sent to the video frames and pictures read back from them. A last group puts the area
 * into a stack of pages to see its floating panels come and go. Both fixtures release the
 * CGlobalLogic singleton after each test, while their widgets still exist.
 */
#include "CColorControlWidget.h"
#include "CGlobalLogic.h"
#include "CPtzCtrlPanel.h"
#include "CVideoWidget.h"
#include "CVideoWnd.h"
#include "QSubWidget.h"
#include "SplitLayout.h"
#include "VideoTesting.h"
#include "WindowKey.h"

#include <QComboBox>
#include <QStackedWidget>
#include <QToolButton>

namespace {

TEST(SplitLayout, EverySplitTilesThePage)
{
    // An origin off zero and the odd sizes 1001 and 703 leave remainders in most divisions, so
    // careless rounding would show as a gap or an overlap.
    const QRect page(3, 5, 1001, 703);
    for (const int count : {1, 2, 4, 5, 6, 8, 9, 13, 16, 20, 25, 36, 49, 64}) {
        const QVector<QRect> panes = splitRects(count, page);
        ASSERT_EQ(panes.size(), count);
        QRegion covered;
        for (const QRect& pane : panes) {
            EXPECT_FALSE(covered.intersects(pane)) << count;
            covered += pane;
        }
        // With no overlap found above, equality here means that nothing is left bare and nothing
        // sticks out of the page.
        EXPECT_EQ(covered, QRegion(page)) << count;
    }
}

TEST(SplitLayout, PanesStandInTheirOrder)
{
    // Places are x, y, width and height on a page of 12 by 12. With 8 panes, for example, pane 0
    // takes 9 by 9 at the top left and pane 4 opens the row beneath it at {0, 9, 3, 3}.
    const struct {
        int count;
        int pane;
        QRect place;
    } cases[] = {
        {3, 2, {0, 8, 12, 4}}, {5, 0, {0, 6, 12, 6}}, {5, 4, {9, 0, 3, 6}},  {6, 2, {8, 4, 4, 4}},
        {6, 3, {0, 8, 4, 4}},  {7, 6, {0, 9, 6, 3}},  {8, 0, {0, 0, 9, 9}},  {8, 4, {0, 9, 3, 3}},
        {13, 0, {3, 3, 6, 6}}, {13, 6, {9, 3, 3, 3}}, {20, 1, {6, 0, 6, 6}}, {20, 8, {0, 8, 2, 2}},
    };
    for (const auto& [count, pane, place] : cases)
        EXPECT_EQ(splitRects(count, {0, 0, 12, 12}).at(pane), place) << count << " panes, pane " << pane;
}

class PaneArea : public testing::Test {
protected:
    void SetUp() override
    {
        showOnScreen(area, {1200, 800});
        area.Init(WND_TYPE_MONITOR, 64, kTranslucentTitleStyle);
        area.setWndProportionEnable(true);
    }

    void TearDown() override { CGlobalLogic::Uninstance(); }

    CVideoFrame* frame(int index) { return area.paneAt(index)->surface()->videoFrame(); }
    void doubleClick(int index) { QTest::mouseDClick(frame(index), Qt::LeftButton); }

    // A widget is visible only if its parents are too, so this counts correctly only while the
    // area is on screen.
    int visiblePanes()
    {
        const auto panes = area.findChildren<CVideoWidget*>();
        return static_cast<int>(std::count_if(panes.begin(), panes.end(), std::mem_fn(&QWidget::isVisible)));
    }

    CVideoWnd area{nullptr};
    // Declared after the area because it connects to it on construction.
    QSignalSpy activations{&area, &CVideoWnd::activeWnd};
};

TEST_F(PaneArea, EveryPaneOfEverySplitShowsItsOwnPicture)
{
    const Yuv colours[] = {kRed, kGreen, kBlue};
    // The counts go up and down so that panes are both added and taken away. The colour depends on
    // index plus count: neighbours always differ, and pane 0 goes from green with 64 panes to red
    // with 6 and blue with 20, which exposes a picture left over from the split before.
    for (const int count : {4, 64, 6, 20, 1}) {
        area.SetShowWndNum(count);
        EXPECT_EQ(visiblePanes(), count);
        for (int index = 0; index < count; ++index)
            play(frame(index), colours[(index + count) % 3]);
        // Checked only after all panes have played, so a pane that drew over another one is
        // noticed.
        for (int index = 0; index < count; ++index)
            ASSERT_TRUE(shows(frame(index), {20, 20}, colours[(index + count) % 3].rgb)) << index << " of " << count;
    }
    // Counts outside the range are ignored: the split stays at 1, and the area still owns its 64
    // panes.
    area.SetShowWndNum(65);
    area.SetShowWndNum(-1);
    EXPECT_EQ(area.GetWndCount(0), 1);
    EXPECT_EQ(area.GetWndCount(), 64);
}

TEST_F(PaneArea, DoubleClickEnlargesUntilTheNextOneOrANewSplit)
{
    area.SetShowWndNum(20);
    const QRect cell = area.paneAt(9)->geometry();
    doubleClick(9);
    EXPECT_EQ(area.paneAt(9)->geometry(), area.rect());
    EXPECT_EQ(visiblePanes(), 1);
    // With one pane enlarged there is no other visible pane to move to, so 9 stays current.
    area.ActiveNext();
    EXPECT_EQ(area.currentIndex(), 9);

    doubleClick(9);
    EXPECT_EQ(area.paneAt(9)->geometry(), cell);
    EXPECT_EQ(visiblePanes(), 20);

    doubleClick(9);
    // The same count as before still ends the enlargement, after which the next pane is 10 again.
    area.SetShowWndNum(20);
    EXPECT_EQ(visiblePanes(), 20);
    area.ActiveNext();
    EXPECT_EQ(area.currentIndex(), 10);
}

TEST_F(PaneArea, TheActivePaneIsAlwaysAVisibleOne)
{
    area.SetShowWndNum(9);
    area.SetActiveWnd(7);
    // The second click on the active pane reports nothing.
    QTest::mouseClick(frame(8), Qt::LeftButton);
    QTest::mouseClick(frame(8), Qt::LeftButton);
    EXPECT_TRUE(shows(area.paneAt(8), {0, 0}, CStyleManager::color(SkinColor::VideoWidgetSelected)));
    EXPECT_TRUE(shows(area.paneAt(7), {0, 0}, CStyleManager::color(SkinColor::VideoWidgetUnSelected)));
    // Pane 8 is the last of nine, so the next one is 0. The right button then activates 5, and the
    // split into four hides that pane, which sends the activity back to 0. Together with the click
    // on 8 this gives the four calls below.
    area.ActiveNext();
    QTest::mouseClick(frame(5), Qt::RightButton);
    area.SetShowWndNum(4);
    EXPECT_EQ(takeCalls(activations), (Calls{{8}, {0}, {5}, {0}}));
}

TEST_F(PaneArea, OnlyShownPlayingPanesCountAsPlayingAChannel)
{
    area.SetShowWndNum(9);
    // Assigning a channel is not enough; the pane counts once its status is set, and no longer
    // when the split into four hides pane 6.
    area.paneAt(6)->SetWndParam(WindowKey::pack(12, 3));
    EXPECT_FALSE(area.IsChannelPlaying(12, 3));
    area.paneAt(6)->SetWndStatus(1);
    EXPECT_TRUE(area.IsChannelPlaying(12, 3));
    EXPECT_FALSE(area.IsChannelPlaying(12, 0));
    area.SetShowWndNum(4);
    EXPECT_FALSE(area.IsChannelPlaying(12, 3));
}

TEST_F(PaneArea, ProportionBoxActivatesItsPaneAndShapesItsPicture)
{
    area.SetShowWndNum(4);
    area.onRealResolutionChanged(2, 300, 600);
    // A resolution without height has no proportion and must not replace the 300 by 600 before it,
    // from which "Original" gets its 0.5.
    area.onRealResolutionChanged(2, 300, 0);
    QComboBox* box = area.paneAt(2)->findChildren<QComboBox*>().last();
    // Measured before the box is touched, as the proportion to which "Auto" has to return.
    const double filled = static_cast<double>(frame(2)->width()) / frame(2)->height();
    for (const auto& [entry, proportion] :
         {std::pair{"Original", 0.5}, {"4:3", 4.0 / 3}, {"16:9", 16.0 / 9}, {"Auto", filled}}) {
        box->setCurrentText(entry);
        EXPECT_NEAR(static_cast<double>(frame(2)->width()) / frame(2)->height(), proportion, 0.01) << entry;
    }
    // No pane was clicked, so only the use of the box can have made this one current.
    EXPECT_EQ(area.currentIndex(), 2);
}

// The panels are windows of their own, yet belong to the page of their area, as the main window turns its pages.
class PaneAreaPanels : public testing::Test {
protected:
    void SetUp() override
    {
        area->Init(WND_TYPE_MONITOR, 64, kTranslucentTitleStyle);
        pages.addWidget(area);
        pages.addWidget(otherPage);
        showOnScreen(pages, {800, 600});
    }

    void TearDown() override { CGlobalLogic::Uninstance(); }

    QStackedWidget pages;
    // Both pages belong to the stack, which deletes them; the stack is declared first because they
    // need it as their parent.
    CVideoWnd* area = new CVideoWnd(&pages);
    QWidget* otherPage = new QWidget(&pages);
};

TEST_F(PaneAreaPanels, LeaveWithTheirPageAndThoseThatWereOpenComeBack)
{
    auto* ptz = area->findChild<CPtzCtrlPanel*>();
    auto* colour = area->findChild<CColorControlWidget*>();
    emit area->showPtzWidget(true);
    ASSERT_TRUE(ptz->isVisible());

    pages.setCurrentWidget(otherPage);
    EXPECT_FALSE(ptz->isVisible());
    pages.setCurrentWidget(area);
    EXPECT_TRUE(ptz->isVisible());
    EXPECT_FALSE(colour->isVisible());

    // Hidden with the whole window, and the page turned meanwhile: it waits for its own page.
    pages.hide();
    pages.setCurrentWidget(otherPage);
    pages.show();
    EXPECT_FALSE(ptz->isVisible());
    pages.setCurrentWidget(area);
    EXPECT_TRUE(ptz->isVisible());

    // One the operator closed stays closed.
    ptz->hide();
    pages.setCurrentWidget(otherPage);
    pages.setCurrentWidget(area);
    EXPECT_FALSE(ptz->isVisible());
}

} // namespace
