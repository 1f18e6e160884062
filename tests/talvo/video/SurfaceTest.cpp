/*
 * Drives a QSubWidget of 400 x 300 with mouse input and setters, and checks where it puts its
 * video frame, what it paints there and which signals come out. The title bar takes the top 20
 * rows, so the frame has 400 x 280 at most, and points reported relative to it have a y that is 20
 * smaller than on the surface.
 */
#include "CVRToolWidget.h"
#include "QSubWidget.h"
#include "VideoTesting.h"

#include <QToolButton>

namespace {

class Surface : public testing::Test {
protected:
    void SetUp() override { showOnScreen(surface, {400, 300}); }

    void dragTo(QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&surface, &move);
    }

    // The path must hold at least one point, because the button is released at its last one.
    void drag(QPoint from, std::initializer_list<QPoint> path)
    {
        QTest::mousePress(&surface, Qt::LeftButton, {}, from);
        for (const QPoint point : path)
            dragTo(point);
        QTest::mouseRelease(&surface, Qt::LeftButton, {}, *std::prev(path.end()));
    }

    QSubWidget surface{nullptr, 0};
    CVideoFrame* frame = surface.videoFrame();
};

// A proportion counts only once enabled, and the real one wins when both are. 16:9 at full width
// is 225 high, with (280 - 225) / 2 = 27 rows above it, so y is 47; 4:3 at full height is 373
// wide, and x is 13.
TEST_F(Surface, PlacesTheFrameInItsProportionUnderTheTitleBar)
{
    surface.setWndProportion(16.0 / 9);
    EXPECT_EQ(frame->geometry(), QRect(0, 20, 400, 280));
    surface.setWndProportionEnable(true);
    EXPECT_EQ(frame->geometry(), QRect(0, 47, 400, 225));

    surface.setWndRealProportion(1);
    EXPECT_EQ(frame->geometry(), QRect(0, 47, 400, 225));
    surface.setWndRealProportionEnable(true);
    EXPECT_EQ(frame->geometry(), QRect(60, 20, 280, 280));
    surface.setWndRealProportion(4.0 / 3);
    EXPECT_EQ(frame->geometry(), QRect(13, 20, 373, 280));
}

TEST_F(Surface, TheFrameCoversNeitherIdlePictureNorMessage)
{
    const auto looks = [&] { return surface.grab(frame->geometry()).toImage(); };
    const auto isPlain = [](const QImage& image) {
        QImage plain = image;
        plain.fill(image.pixel(0, 0));
        return plain == image;
    };
    const QImage idle = looks();
    EXPECT_FALSE(isPlain(idle));

    surface.SetWndStatus(1);
    play(frame, kBlue);
    EXPECT_TRUE(shows(frame, frame->rect().center(), kBlue.rgb));
    const QImage video = looks();
    surface.SetMessage("No signal");
    EXPECT_NE(looks(), video);

    surface.SetMessage({});
    // The frame was never told that its video ended, so the status alone has to bring the idle
    // picture back.
    surface.SetWndStatus(0);
    EXPECT_EQ(looks(), idle);
}

// The second number is 0 for a start and 1 for a stop. A change of direction stops the old one
// before it starts the new: moving from right to down-right gives {4, 1}, then {8, 0}. The dead
// zone, leaving the pane and releasing the button only stop.
TEST_F(Surface, SteeringStopsEveryDirectionThatItStarts)
{
    QSignalSpy commands(&surface, &QSubWidget::sig_sendPtzCommand);
    surface.RectangleOrSimulate(QSubWidget::MousePtz);
    // Right, still right, down-right, the dead zone, up, out of the pane, left.
    drag({300, 150}, {{300, 190}, {300, 200}, {210, 160}, {200, 10}, {200, -5}, {10, 150}});
    EXPECT_EQ(takeCalls(commands), (Calls{{4, 0}, {4, 1}, {8, 0}, {8, 1}, {1, 0}, {1, 1}, {3, 0}, {3, 1}}));
}

TEST_F(Surface, ReportsOnlyRegionsThatAreLargeEnoughAndInsideTheFrame)
{
    QSignalSpy regions(&surface, &QSubWidget::sig_selectRegion);
    surface.RectangleOrSimulate(QSubWidget::RegionSelection);
    // The first drag spans just 4 x 4 pixels, and the second ends at y 10, in the title bar and so
    // above the frame.
    drag({50, 50}, {{54, 54}});
    drag({50, 50}, {{90, 10}});
    EXPECT_TRUE(regions.isEmpty());

    drag({50, 50}, {{90, 120}});
    ASSERT_EQ(regions.size(), 1);
    EXPECT_EQ(regions[0].mid(1), (QVariantList{QPoint(50, 30), QPoint(90, 100), 400, 280}));
}

TEST_F(Surface, FisheyeToolsFollowTheFrameAndAnswerThroughIt)
{
    QSignalSpy choices(frame, &CVideoFrame::sig_setVRMountAndShapeType);
    QSignalSpy mouse(frame, &CVideoFrame::sig_vrMouseEventType);
    emit frame->sig_setVRFishType(3, 4, 0);
    emit frame->sig_setVRFishType(1, 4, 5);
    ASSERT_EQ(surface.findChildren<CVRToolWidget*>().size(), 1);
    auto* panel = surface.findChild<CVRToolWidget*>();
    EXPECT_FALSE(panel->isVisible());

    surface.findChild<QToolButton*>("VRTool")->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(20, 280, 100, 20));
    const QList<QToolButton*> shapes = panel->findChildren<QToolButton*>();
    EXPECT_TRUE(shapes.at(2)->isChecked());
    shapes.at(3)->click();
    EXPECT_EQ(takeCalls(choices), (Calls{{4, 7}}));

    // Press, move and release carry frame coordinates, while the event of type 3 carries the
    // distance moved: 130 - 100 = 30 and 110 - 100 = 10.
    drag({100, 100}, {{130, 110}});
    Calls events = takeCalls(mouse);
    for (auto& event : events)
        event.pop_back(); // the time
    EXPECT_EQ(events, (Calls{{0, 100, 80}, {2, 130, 90}, {3, 30, 10}, {1, 130, 90}}));

    emit frame->sig_setVRFishType(0, 0, 0);
    EXPECT_EQ(surface.findChild<CVRToolWidget*>(), nullptr);
}

} // namespace
