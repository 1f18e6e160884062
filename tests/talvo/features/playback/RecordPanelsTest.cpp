// The list and the time line on their own, fed with made-up records.
#include "CPlaybackRecordList.h"
#include "CPlaybackRecordTime.h"
#include "CTimePanel.h"
#include "CTimePanelItem.h"
#include "InstallationTest.h"
#include "RecordLook.h"
#include "TimeScale.h"

#include <QApplication>
#include <QSignalSpy>

using namespace testing;

namespace {

// A fixed day, so the expected times do not depend on when the tests run.
const QDate kDay(2024, 5, 14);

qint64 at(int hour, int minute = 0)
{
    return QDateTime(kDay, QTime(hour, minute)).toSecsSinceEpoch();
}

Halden_RecordInfo recording(int channel, qint64 start, qint64 end)
{
    // A regular recording that came from device 7. Channel, start and end are what the tests vary.
    return {7, channel, 0, 1, RecordType::Regular, 0, 1000, 0, {}, start, end};
}

class RecordPanelsTest : public InstallationTest {
    void SetUp() override { start(); }
};

} // namespace

TEST(RecordLookTest, WritesLengthsAndSizes)
{
    // Seconds are dropped from a minute on, so 3599 reads as 59 minutes, and a negative length
    // counts as 0. A unit changes only above 1024 of the smaller one: 1024 KB stays in KB, 1536 KB
    // becomes 1.5MB, and 1048576 KB is still 1024.0MB.
    const std::tuple<int, int, const char*> cases[] = {
        {59, 0, "59Seconds "},
        {60, 1024, "1Minutes 1024KB"},
        {3599, 1536, "59Minutes 1.5MB"},
        {3600, 1048576, "1Hours0Minutes 1024.0MB"},
        {5400, 2097152, "1Hours30Minutes 2.0GB"},
        {-5, 1, "0Seconds 1KB"},
    };
    for (const auto& [seconds, kilobytes, text] : cases)
        EXPECT_EQ(RecordLook::extentText(seconds, kilobytes), text);
}

TEST(TimeScaleTest, BarsTicksAndClicksAgreeAtEveryZoom)
{
    TimeScale scale;
    scale.setWidth(1000, 15);
    scale.setDate(kDay);
    scale.doubleRange();
    // Noon is at pixel 500, and 81 pixels make two hours at this range.
    EXPECT_EQ(scale.pixelToTime(500 + 81), at(14));

    // 162 pixels are four hours, which brings 16:00 to the middle. Halving the range below has to
    // keep it there.
    scale.pan(-162);
    // The last value comes twice: a further halving leaves the ticks at 450 seconds.
    for (const int tickSeconds : {3600, 1800, 900, 450, 450}) {
        scale.halfRange();
        EXPECT_EQ(scale.tickSeconds(), tickSeconds);
        EXPECT_EQ(scale.pixelToTime(500), at(16));
        // 16:00 lies on pixel 500 and is itself a tick, so the last tick before it is one full
        // step earlier.
        EXPECT_EQ(scale.tickBefore(499), at(16) - tickSeconds);
        // A pixel turned into a time and back must be the same pixel at each zoom, or bars and
        // clicks would drift apart by rounding.
        for (int x = 0; x < 1000; ++x)
            ASSERT_EQ(scale.timeToPixel(scale.pixelToTime(x)), x);
    }
    scale.setDate(kDay.addDays(1));
    // A new date drops the pan and has noon in the middle again.
    EXPECT_EQ(scale.pixelToTime(500), QDateTime(kDay.addDays(1), QTime(12, 0)).toSecsSinceEpoch());
}

TEST_F(RecordPanelsTest, ADragPansAndOnlyAClickSeeks)
{
    CTimePanel panel(nullptr);
    panel.resize(1000, 124);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
    QWidget* row = panel.findChildren<CTimePanelItem*>().at(1);
    // Row and axis start at the same x, so a pixel within the row means the same time on the axis.
    ASSERT_EQ(row->mapTo(&panel, {}).x(), child(panel, "TimeAxle")->x());

    // Every press is at pixel 300. Up to 4 pixels away the release still counts as a click, from 5
    // on it is a drag. A pointer that wandered 10 pixels and came back is a click too, as the
    // place of the release decides.
    const std::pair<QList<int>, bool> drags[] = {{{310, 300}, true}, {{304}, true}, {{305}, false}, {{200}, false}};
    for (const auto& [stops, seeks] : drags) {
        const QSignalSpy chosen(&panel, &CTimePanel::currentTimeChanged);
        const QDateTime grabbed = panel.pixelToTime(300);
        QTest::mousePress(row, Qt::LeftButton, {}, {300, 10});
        for (const int x : stops) {
            // Built by hand so that the move says that the left button is held down.
            QMouseEvent move(QEvent::MouseMove, QPoint(x, 10), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(row, &move);
        }
        QTest::mouseRelease(row, Qt::LeftButton, {}, {stops.last(), 10});
        // The grabbed time stays under the pointer in each case, even when the small move ends as
        // a click.
        EXPECT_EQ(panel.pixelToTime(stops.last()), grabbed);
        // Without a signal value(0) gives an empty list, which is what a drag must leave.
        EXPECT_EQ(chosen.value(0), seeks ? (QVariantList{1, grabbed}) : QVariantList());
    }
}

TEST_F(RecordPanelsTest, AClickPlaysTheRestOfTheRowsThatHaveBegun)
{
    CPlaybackRecordTime timeLine(kPlaybackBaseWindow, nullptr);
    timeLine.setDate(kDay);
    // Rows go by arrival: channel 5 gets row 0 and channel 2 gets row 1. Channel 5's later
    // recording comes first, so the row has to put its recordings in order of time itself.
    for (const auto& record :
         {recording(5, at(11), at(12)), recording(2, at(9), at(10, 8)), recording(5, at(10, 5), at(10, 30))})
        timeLine.onRecordSearched(0, 0, record, 0);
    // Ten more channels would make twelve rows, but the line stops at nine. These recordings start
    // at 20:00, so no click below reaches them.
    for (int channel = 10; channel < 20; ++channel)
        timeLine.onRecordSearched(0, 0, recording(channel, at(20), at(21)), 0);
    EXPECT_EQ(child<CTimePanel>(timeLine)->itemCount(), 9);

    using Started = std::vector<std::pair<int, int>>; // rows, and how many recordings each plays
    Started started;
    QObject::connect(
        &timeLine, &CPlaybackRecordTime::playRecords,
        [&](int row, const QList<Halden_RecordInfo>& records) { started.emplace_back(row, records.size()); });
    // At 10:00 row 0 has not begun and plays nothing. At 10:06 it plays both its recordings, and
    // at 10:45, in the gap between them, only the one from 11:00. At 12:00 the last has just
    // ended, so nothing is left. In synchronous play row 1, which runs from 9:00 to 10:08, joins
    // in at 10:00 and 10:06.
    const std::tuple<bool, qint64, Started> clicks[] = {
        {false, at(10), {}}, {false, at(10, 6), {{0, 2}}}, {false, at(10, 45), {{0, 1}}},
        {false, at(12), {}}, {true, at(10), {{1, 1}}},     {true, at(10, 6), {{0, 2}, {1, 1}}},
    };
    for (const auto& [synchronous, time, expected] : clicks) {
        timeLine.onSynPlayStateChanged(synchronous);
        timeLine.onSeekTime(0, QDateTime::fromSecsSinceEpoch(time));
        // The exchange empties the list, so each click is judged on its own. A failure prints the
        // seconds since midnight.
        EXPECT_EQ(std::exchange(started, {}), expected) << time - at(0);
    }

    timeLine.onClearRecordList();
    timeLine.onSynPlayStateChanged(0);
    timeLine.onPlayRecord(0);
    EXPECT_THAT(takeNotices(), ElementsAre("This channel has not record!"));
}

TEST_F(RecordPanelsTest, ARowOffersWhatItsOwnSourceAllowsWithoutWidgets)
{
    CPlaybackRecordList panel(kPlaybackBaseWindow, nullptr);
    const auto* model = child<RecordListModel>(panel);
    // Counted before the first row, for the comparison after the last.
    const int widgets = panel.findChildren<QWidget*>().size();
    const struct {
        int fromDevice, type, size;
        // A recording on the device can be downloaded, but the one of unknown type and size 0 not
        // by time. A local one leads to its file if it is manual, and the local motion recording
        // has no button at all.
        QStringList buttons;
    } cases[] = {
        {1, RecordType::Motion, 10, {"Download", "Time Download"}},
        {1, 99, 0, {"Download"}},
        {0, RecordType::Manual, 10, {"Go to File"}},
        {0, RecordType::Motion, 10, {}},
    };
    for (const auto& [fromDevice, type, size, expected] : cases) {
        panel.onRecordSearched(7, 0, {7, 0, 0, fromDevice, type, 0, size}, 0);
        QStringList buttons;
        for (const RowButton& button : model->buttons(model->rowCount() - 1))
            buttons << button.toolTip;
        EXPECT_EQ(buttons, expected);
    }
    // The rows' buttons exist only as data of the model, so a long list costs no widgets.
    EXPECT_EQ(panel.findChildren<QWidget*>().size(), widgets);

    // A result with an error code carries no recording: it becomes a notice and adds no row to the
    // four.
    panel.onRecordSearched(7, 0, {}, ClientResult::NotSupported);
    EXPECT_THAT(takeNotices(), ElementsAre("Function does not support"));
    EXPECT_EQ(model->rowCount(), 4);
}

TEST_F(RecordPanelsTest, ARowsTimeLeavesTheBarsUnderItInSight)
{
    CTimePanel panel(nullptr);
    panel.resize(1000, 124);
    panel.setDate(kDay);
    // The bar reaches hours beyond the played time on both sides, so both the reference pixel and
    // the whole width of the digits lie over it.
    panel.addTime(0, QDateTime(kDay, QTime(6, 0)), QDateTime(kDay, QTime(16, 0)),
                  RecordLook::typeColor(RecordType::Regular));
    const QDateTime played(kDay, QTime(10, 30));
    panel.setCurrentTime(0, played);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, 30000));
    CTimePanelItem* row = panel.findChildren<CTimePanelItem*>().at(0);

    QImage drawn(row->size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    row->render(&drawn, {}, {}, {});
    // The top line of the bar, above the digits, all along the time.
    constexpr int kBarTop = 2;
    // The reference is taken 50 pixels left of the marker, where the bar has no text over it. The
    // loop starts one pixel to the right, past the marker itself.
    const int x = panel.timeToPixel(played);
    const QColor bar = drawn.pixelColor(x - 50, kBarTop);
    for (int at = x + 1; at < x + 1 + row->fontMetrics().horizontalAdvance("00:00:00"); ++at)
        ASSERT_EQ(drawn.pixelColor(at, kBarTop), bar) << at - x << " pixels right of the marker";
}
