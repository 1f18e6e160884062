/*
 * Drives the overlay page as an operator would and compares the stored record with an expected
 * copy, then tries the widgets behind the page on their own. In the saving tests the record is
 * prepared or read first, the page is opened, edited and applied, and the record is read back; an
 * expected copy has to be taken before Apply. Both groups share one mouse helper. The widget tests
 * need no device and check pixels and text against worked tables.
 */
#include "COutputModeConfig.h"
#include "COverplayOSDWidget.h"
#include "CRegionalCoverageWidget.h"
#include "ConfigPageTest.h"
#include "OverlayPicture.h"

#include <QMouseEvent>

namespace {

void drag(QWidget* widget, const QPoint& grip, const QPoint& distance)
{
    const QPoint start = widget->mapToGlobal(grip);
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, const QPoint& place) {
        // The path is fixed in global coordinates and mapped back for each event, because the
        // widget may have moved under the mouse since the last one.
        QMouseEvent event(type, widget->mapFromGlobal(place), place, button, Qt::LeftButton, {});
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, start);
    send(QEvent::MouseMove, Qt::NoButton, start + distance);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, start + distance);
}

class OverlayTest : public ConfigPageTest {
protected:
    // Read at channel 0, one record holds the overlays and names of the device's channels, so the
    // tests index the channel themselves.
    auto stored(long device) const { return read<OUTPUT_MODE_CONFIG_INFO>(device, 0, DCC_OUTPUT_MODE); }
    OverlayPicture* picture() const { return child<OverlayPicture>(page()); }
};

TEST_F(OverlayTest, ShowsWhatTheSelectionHas)
{
    const std::tuple<long, int, bool, bool, bool> cases[] = {{recorder, -1, false, false, true},
                                                             {recorder, 3, true, true, false},
                                                             {recorder, 4, true, false, false},
                                                             {camera, 0, true, true, true}};
    for (const auto& [device, channel, name, titles, screen] : cases) {
        SCOPED_TRACE(channel);
        select(device, channel);
        // A new selection may leave the page open, and then there is no menu to open it from.
        if (showsMenu())
            open("Overlay");
        EXPECT_EQ(edit("lineEditChannelName")->isVisible(), name);
        EXPECT_EQ(box("checkBoxEnableTime")->isVisible(), titles);
        EXPECT_EQ(picture()->timeTitle()->isVisible(), titles);
        EXPECT_EQ(box("checkBoxAntiShake")->isVisible(), screen);
    }
    EXPECT_TRUE(waitUntil([&] { return !picture()->pixmap(Qt::ReturnByValue).isNull(); }));
}

TEST_F(OverlayTest, OnlyWhatWasMovedGetsNewCoordinates)
{
    // Corners such as 1001 and 2003 would hardly survive a trip through pixels, so finding them
    // unchanged shows that an unmoved mask is not recomputed. Slot 1 stays free between two used
    // ones.
    change<OUTPUT_MODE_CONFIG_INFO>(recorder, 0, DCC_OUTPUT_MODE, [](auto& info) {
        info.channelOverlays[2].masks[0] = {{}, 1001, 2003, 3005, 4007, 0, 1, {}};
        info.channelOverlays[2].masks[2] = {{}, 11, 12, 1013, 1014, 0, 1, {}};
        info.channelOverlays[2].channelTitle.left = kOverlayExtent;
    });
    auto expected = stored(recorder);
    select(recorder, 2);
    open("Overlay");
    EXPECT_TRUE(picture()->rect().contains(picture()->channelTitle()->geometry()));

    drag(picture()->timeTitle(), {5, 5}, {-900, -900});
    clickButton(*frame, "+");
    // The added mask is known by its size, and that is tested first since it may lie at x 0 too.
    // The mask stored from 11 is the one closed; the one from 1001 matches neither branch.
    for (auto* mask : picture()->findChildren<CRegionalCoverageWidget*>()) {
        if (mask->isVisible() && mask->size() == QSize(100, 100))
            drag(mask, {50, 50}, {250, 175});
        else if (mask->isVisible() && mask->x() == 0)
            clickButton(*mask, "Close");
    }
    apply();

    CHANNEL_OVERLAY& overlay = expected->channelOverlays[2];
    overlay.timeTitle.left = overlay.timeTitle.top = 0;
    // The added mask takes the free slot. On a 500 by 350 picture, a left of 250 and a top of 175
    // are both half the extent, 4096.
    overlay.masks[1] = {{}, 4096, 4096, 5735, 6437, 0, 1, {}};
    // Closing a mask clears its flag and keeps its coordinates.
    overlay.masks[2].enable = 0;
    EXPECT_TRUE(bytesOf(stored(recorder)->channelOverlays) == bytesOf(expected->channelOverlays));

    box("checkBoxReginMaskOverLay")->click();
    apply();
    overlay.masks[0].enable = overlay.masks[1].enable = 0;
    EXPECT_TRUE(bytesOf(stored(recorder)->channelOverlays) == bytesOf(expected->channelOverlays));
}

TEST_F(OverlayTest, OnlyATypedNameIsChecked)
{
    const std::string odd = "\"" + std::string(50, 'x');
    change<OUTPUT_MODE_CONFIG_INFO>(camera, 0, DCC_OUTPUT_MODE,
                                    [&](auto& info) { records::setText(info.channelNames.names[0], odd); });
    select(camera, 0);
    open("Overlay");
    EXPECT_EQ(edit("lineEditChannelName")->text().toStdString(), odd);
    EXPECT_TRUE(takeNotices().isEmpty());

    // Of the 47 characters typed 42 stay: the backslash is dropped and four of the b's are cut
    // off.
    type("lineEditChannelName", "a\\" + QString(45, 'b'));
    EXPECT_EQ(nextNotice(), "Unsupport character");
    apply();
    const QString accepted = 'a' + QString(41, 'b');
    EXPECT_EQ(stored(camera)->channelNames.names[0], accepted);
    frame->onUpdateCurrentConfigPage();
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_EQ(picture()->channelTitle()->text(), accepted);
}

TEST_F(OverlayTest, ANewNameReachesTheTreeAndTheTitle)
{
    select(recorder, 1);
    open("Overlay");
    type("lineEditChannelName", "Loading bay");
    apply();
    const auto* subject = child<QLabel>(*frame, "ConfigSheetSubject");
    EXPECT_TRUE(waitUntil([&] { return subject->text() == "Office / Loading bay"; }));
}

TEST(OverlayWidgetsTest, DotsHoldTheTitleAndNothingElse)
{
    COverplayOSDWidget title(nullptr);
    title.setPicRect({0, 0, 500, 350}, "WWW Gate");
    const auto dots = std::make_unique<TITLE_DOTS>();
    title.renderDots(*dots);
    ASSERT_EQ(std::pair(dots->width % 16, dots->height), std::pair(0, 24));

    QRect inked;
    for (int dot = 0; dot < dots->width * dots->height; ++dot) {
        // One bit per dot, the highest first: dot 9 is 0x40 of byte 1. Rows follow without
        // padding, as the width is a multiple of 16.
        if (dots->dots[dot / 8] & 0x80 >> dot % 8)
            inked |= QRect(dot % dots->width, dot / dots->width, 1, 1);
    }
    EXPECT_NEAR(inked.right(), title.width(), 12);
    EXPECT_GT(inked.top(), 0);
    EXPECT_LT(inked.bottom(), 23);
}

TEST(OverlayWidgetsTest, AMaskStaysWithinThePicture)
{
    // The mask starts at 100, 100. Pulling its left edge 900 to the right stops at x 174, where 25
    // pixels of width remain, while a grip at the top left corner moves it whole.
    const std::tuple<QPoint, QPoint, QRect> cases[] = {
        {{50, 50}, {900, 900}, {399, 249, 100, 100}},                                               // moved
        {{1, 1}, {-900, 10}, {0, 110, 100, 100}},     {{1, 50}, {900, 0}, {174, 100, 25, 100}},     // by an edge
        {{50, 1}, {0, -900}, {100, 0, 100, 199}},     {{99, 99}, {900, -900}, {100, 100, 399, 25}}, // by a corner
        {{1, 99}, {-10, 20}, {90, 100, 110, 120}},
    };
    QWidget picture;
    for (const auto& [grip, distance, expected] : cases) {
        CRegionalCoverageWidget mask({0, 0, 500, 350}, &picture);
        mask.setArea({100, 100, 100, 100});
        drag(&mask, grip, distance);
        EXPECT_TRUE(mask.geometry() == expected) << grip.x() << ',' << grip.y();
    }
}

TEST(OverlayWidgetsTest, TheClockIsWrittenAsTheDeviceDoes)
{
    // Date format 3 leaves the date empty but keeps the space. On the 12-hour clock both hour 0
    // and hour 12 read 12, told apart by AM and PM.
    const std::tuple<int, int, int, int, const char*> cases[] = {{0, 1, 0, 13, "2024-3-9 13:5:7"},
                                                                 {1, 2, 1, 13, "3/9/2024 1:5:7 PM"},
                                                                 {2, 0, 1, 12, "9.3.2024 12:5:7 PM"},
                                                                 {0, 3, 1, 0, "202439 12:5:7 AM"},
                                                                 {3, 0, 0, 0, " 0:5:7"}};
    for (const auto& [dateFormat, separator, timeFormat, hour, expected] : cases) {
        GENERAL_BLOCK general{};
        general.clock = {2024, 3, 9, 0, hour, 5, 7, 0};
        std::tie(general.dateFormat, general.dateSeparator, general.timeFormat) =
            std::tuple(dateFormat, separator, timeFormat);
        EXPECT_EQ(COutputModeConfig::timeTitle(general), expected);
    }
}

} // namespace
