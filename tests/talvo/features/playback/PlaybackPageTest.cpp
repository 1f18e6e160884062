// Searching and playing, through the page's own controls and the real libraries.
#include "PlaybackPage.h"

#include "CDisplayWidget.h"
#include "CTimePanelItem.h"
#include "CVideoFrame.h"
#include "Clipping.h"
#include "Languages.h"
#include "RecordLook.h"
#include "clips/Framings.h"

#include <QDateTimeEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>

using namespace testing;

namespace {

// Room for a loaded machine to play on before a test looks.
auto isSoonAfter(qint64 time)
{
    // For a time of 100 this accepts 96 to 140.
    return AllOf(Ge(time - 4), Le(time + 40));
}

// But for the key frames.
int framesIn(const char* path)
{
    // A file that cannot be opened counts as 0, so a caller that polls simply goes on waiting.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().count(QByteArray::fromHex("000001FD")) : 0;
}

class PlaybackPageTest : public PlaybackPage {
protected:
    CTimePanelItem* row(int index) const { return timeLine->findChildren<CTimePanelItem*>().at(index); }

    // Answers the time under the pointer.
    qint64 clickTimeLine(int index, const QDateTime& time)
    {
        // A pixel covers more than a second, so the click seldom lands on the very time asked for.
        // Callers compare with the time of the pixel that was hit.
        const int x = timeLine->timeToPixel(time);
        QTest::mouseClick(row(index), Qt::LeftButton, {}, {x, 10});
        return timeLine->pixelToTime(x).toSecsSinceEpoch();
    }

    void openFile(const QString& path)
    {
        // The answer has to be in place before the click, because the dialog comes up while the
        // click is being handled.
        const Answering choose([&](QWidget& dialog) {
            child<QLineEdit>(dialog, "fileNameEdit")->setText(path);
            dynamic_cast<QDialog&>(dialog).accept();
        });
        clickButton(*page, "Open File");
    }
};

} // namespace

TEST_F(PlaybackPageTest, RefusesSearchesThatCannotBeMade)
{
    const QDateTime noon = yesterday({12, 0});
    // Each case breaks one rule and keeps the others: an end one second before the begin, no
    // channel, ten channels where nine are the most, and a span of a day and one minute.
    const struct {
        int channels;
        QDateTime end;
        const char* notice;
    } cases[] = {
        {1, noon.addSecs(-1), "The begin time should be earlier than the end time!"},
        {0, noon, "Select Some Channels Please!"},
        {10, noon, "the selected channel is too much, the selected channel cann't more the 9"},
        {1, noon.addDays(1).addSecs(60), "Time mode can only search a day of record!"},
    };
    for (const auto& [channels, end, notice] : cases) {
        fillForm(channels, noon, end);
        clickButton(*page, "Search");
        EXPECT_THAT(takeNotices(), ElementsAre(notice));
    }
    // The last case asked for an end at 12:01 today. The field now reads 12:01 yesterday: the time
    // is kept and the date is put back to the day of the begin.
    EXPECT_EQ(child<QDateTimeEdit>(*child(*page, "PlaybackSearchDevice"), "dateTimeEditEnd")->dateTime(),
              noon.addSecs(60));
    EXPECT_EQ(list->rowCount(), 0);
}

// The list gives room to the whole times before its other columns. At the page's first size its texts are all whole on
// the usual screens; on a screen of finer dots, where the program's points are more of them, the other columns give
// way.
TEST_F(PlaybackPageTest, ListsWholeTimesAtTheFirstSizeInEachLanguage)
{
    inEachLanguageAndSkin([this] {
        const QFont programs = QApplication::font();
        for (const int dotsPerInch : {96, 100, 120}) {
            SCOPED_TRACE(testing::Message() << "at " << dotsPerInch << " dots per inch");
            QFont font = programs;
            // Scaled from the saved font and not from the current one, or the factors would
            // multiply from round to round. At 120 dots a font of 10 points becomes 12.5. The page
            // is created afterwards, so that it lays itself out with this font.
            font.setPointSizeF(programs.pointSizeF() * dotsPerInch / 96);
            QApplication::setFont(font);
            showPage();
            setMode(RECORD_PANEL_LIST);
            search(1);
            const QStringList clipped = clippedControls(*table->parentWidget());
            if (dotsPerInch <= 100) {
                EXPECT_THAT(clipped, IsEmpty()) << clipped.join('\n').toStdString();
            }
            // Matches a quoted date and time joined by a comma. A clipped time is a failure at any
            // density, while other clipped texts are let pass above 100.
            for (const QString& line : clipped)
                EXPECT_FALSE(line.contains(QRegularExpression("'[0-9-]+,[0-9:]+'"))) << line.toStdString();
            // The columns together fit the view, so the table has nothing to scroll sideways.
            EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
        }
        // The font belongs to the whole application and would otherwise carry over into the next
        // language and the tests that follow.
        QApplication::setFont(programs);
    });
}

TEST_F(PlaybackPageTest, DrawsWhatItFindsInTheColoursOfItsTypes)
{
    search(9);
    EXPECT_EQ(timeLine->itemCount(), 9);
    // The first recording of the day began the day before.
    EXPECT_LT(list->record(0).startTime, yesterday({0, 0}).toSecsSinceEpoch());
    // The row's time starts at midnight of the searched day, although its first recording starts
    // earlier.
    EXPECT_EQ(row(0)->currentTime(), yesterday({0, 0}));

    for (const int type : {RecordType::IoAlarm, RecordType::Motion, RecordType::Regular, RecordType::Manual}) {
        search(1, type);
        const int last = list->rowCount() - 1;
        // Taken from the middle of the list, as the first recording may start before midnight, to
        // the left of the day that is drawn.
        const Halden_RecordInfo& record = list->record(last / 2);
        EXPECT_EQ(list->index(last, RecordListModel::Type).data().toString(), RecordLook::typeName(type));

        QImage bars(row(0)->size(), QImage::Format_ARGB32);
        bars.fill(Qt::transparent);
        // Rendered without flags, so neither the window background nor child widgets are painted
        // in, and the pixel read below comes from the row's own painting.
        row(0)->render(&bars, {}, {}, {});
        const QColor drawn = bars.pixelColor(timeLine->timeToPixel(QDateTime::fromSecsSinceEpoch(record.startTime)), 3);
        // The hue alone is compared, so a bar drawn lighter or partly transparent still counts as
        // its type's colour.
        EXPECT_NEAR(drawn.hue(), RecordLook::typeColor(type).hue(), 2) << type;
    }
}

TEST_F(PlaybackPageTest, ALateResultOfTheLastSearchIsNotListed)
{
    search(1);
    // A copy, since the searches below replace the rows of the list.
    const Halden_RecordInfo late = list->record(0);
    const auto arrivesLate = [&] {
        const int rows = list->rowCount();
        emit logic().recordSearched(late.deviceId, late.channel, late, 0);
        return list->rowCount() > rows;
    };
    // While its own search is the last one, a further result is still taken in. This shows that
    // the refusals below are due to the new search and not to the record.
    EXPECT_TRUE(arrivesLate());

    child<QTabWidget>(*page, "TabSearchRecord")->setCurrentIndex(1);
    clickButton(*page, "Search");
    EXPECT_THAT(takeNotices(), ElementsAre("Gatechannel:1no record file"));
    EXPECT_FALSE(arrivesLate());

    child<QTabWidget>(*page, "TabSearchRecord")->setCurrentIndex(0);
    search(1);
    // Device and channel are the same as before and the list shows this tab again, yet the old
    // record stays out. A result therefore has to be tied to its own search, not merely to its
    // channel.
    EXPECT_FALSE(arrivesLate());
}

TEST_F(PlaybackPageTest, AFloodOfResultsIsListedInOrderOverSeveralTurns)
{
    constexpr int kResults = 3000;
    const auto flood = [] {
        // The index serves as start time, so a row tells its place in the flood.
        for (int index = 0; index < kResults; ++index)
            emit logic().recordSearched(7, 0, {7, 0, 0, 0, RecordType::Manual, 0, index, 0, {}, index, index + 1}, 0);
    };
    flood();
    // The signals have all been emitted, but part of the rows still waits for the event loop.
    EXPECT_LT(list->rowCount(), kResults);
    clickButton(*page, "Search");
    flood();
    ASSERT_TRUE(waitUntil([&] { return list->rowCount() >= kResults; }));
    // Rows out of order, or a part of the first flood left in front of the second, would break the
    // match between row and start time.
    for (int index = 0; index < list->rowCount(); ++index)
        ASSERT_EQ(list->record(index).startTime, index);
}

TEST_F(PlaybackPageTest, PlaysTheClickedMomentAndObeysTheButtons)
{
    search(2);
    const qint64 clicked = clickTimeLine(1, yesterday({0, 40}));
    EXPECT_THAT(timeShownIn(1), isSoonAfter(clicked));
    // Both values move on while the file plays, so they are compared again and again until they
    // meet.
    EXPECT_TRUE(waitUntil([&] { return row(1)->currentTime().toSecsSinceEpoch() == reportedTimes[1]; }));
    // Without synchronous play a click starts its own row only.
    EXPECT_EQ(statusOfPane(0), PlaybackStatus::Idle);

    // Each pair is the button to click and a caption that must then be there. The order matters,
    // as a step starts from the speed the last one left: Fast doubles up to X8 and stays there,
    // Slow takes X8 back to X4, Pause brings the plain captions back, and after Play the speed
    // halves down to X1/8.
    const std::pair<const char*, const char*> steps[] = {
        {"Fast", "Fast X2"},        {"Fast X2", "Fast X4"},     {"Fast X4", "Fast X8"}, {"Fast X8", "Fast X8"},
        {"Slow", "Fast X4"},        {"Pause", "Fast"},          {"Play", "Pause"},      {"Slow", "Slow X1/2"},
        {"Slow X1/2", "Slow X1/4"}, {"Slow X1/4", "Slow X1/8"},
    };
    for (const auto& step : steps) {
        clickButton(*page, step.first);
        ASSERT_TRUE(waitUntil([&] { return hasButton(step.second); })) << step.first;
    }

    // The buttons speak of the active pane alone.
    timeLine->setCurrentRow(0);
    // Pane 0 is idle and shows plain captions, while pane 1 goes on at an eighth of the speed and
    // has its own back once it is active.
    EXPECT_TRUE(hasButton("Play") && hasButton("Slow"));
    timeLine->setCurrentRow(1);
    EXPECT_TRUE(hasButton("Pause") && hasButton("Slow X1/8"));

    clickButton(*page, "Stop");
    EXPECT_TRUE(hasButton("Play") && hasButton("Slow"));
    // The buttons change at once, but the pane may take a moment longer to stop.
    EXPECT_TRUE(waitUntil([&] { return !child<CDisplayWidget>(*page)->IsCurrentWndPlaying(); }));
}

TEST_F(PlaybackPageTest, PlaysEveryRowInStepUntilTheNextSearch)
{
    search(5);
    clickButton(*page, "Sync Play");
    // The click is on the fifth row, yet the other four have to start at the same moment.
    const qint64 clicked = clickTimeLine(4, yesterday({0, 40}));
    ASSERT_EQ(child<CDisplayWidget>(*page)->getWindowMode(), 9) << "The fifth row needs a pane";
    for (int index = 0; index < 5; ++index)
        EXPECT_THAT(timeShownIn(index), isSoonAfter(clicked));

    // One pane is paused beforehand. The page's Pause must set a state and not toggle it, or this
    // pane would run on while the others stop.
    logic().pausePlaybackByWnd(kBase + 2);
    clickButton(*page, "Pause");
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(statusOfPane(index), PlaybackStatus::Paused);

    search(1);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(statusOfPane(index), PlaybackStatus::Idle);
}

TEST_F(PlaybackPageTest, APaneThatComesOnShowDuringAPauseGetsItsPicture)
{
    search(5);
    clickButton(*page, "Sync Play");
    // Row 0 is clicked here, since a click on the fifth row would bring up nine panes and show
    // pane 4 too early.
    clickTimeLine(0, yesterday({0, 40}));
    // Pane 4 has to be playing before the pause, though it is not on show yet.
    ASSERT_TRUE(waitUntil([&] { return reportedTimes.contains(4); }));
    clickButton(*page, "Pause");
    QTest::qWait(1500); // for so long at most a pause repeats its picture unasked

    clickButton(*page, "split9");
    EXPECT_TRUE(waitUntil([&] { return page->findChildren<CVideoFrame*>().at(4)->picturesDrawn() > 0; }));
    EXPECT_EQ(statusOfPane(4), PlaybackStatus::Paused);
}

TEST_F(PlaybackPageTest, PlaysARowOfTheListAndFollowsTheSlider)
{
    setMode(RECORD_PANEL_LIST);
    search(1);
    clickButton(*page, "Play");
    EXPECT_THAT(takeNotices(), ElementsAre("Please select a record file!"));

    const Halden_RecordInfo record = list->record(0);
    doubleClickRow(table, list->index(0, 0));
    EXPECT_THAT(timeShownIn(0), isSoonAfter(record.startTime));
    // Once a recording starts in the first pane, the next pane becomes the active one. The second
    // double click is thus refused for its channel, which is already playing, and not for want of
    // a free pane.
    EXPECT_EQ(page->GetActiveWndNo(), kBase + 1);
    doubleClickRow(table, list->index(0, 0));
    EXPECT_THAT(takeNotices(), ElementsAre("Device Gate channel 1 is playing, close this channel first please"));

    // Makes the playing pane active again, so that the slider acts on it.
    timeLine->setCurrentRow(0);
    QTest::mouseClick(slider, Qt::LeftButton, {}, slider->rect().center());
    const qint64 middle = (record.startTime + record.endTime) / 2;
    EXPECT_TRUE(waitUntil([&] { return Matches(isSoonAfter(middle))(reportedTimes[0]); }));
    EXPECT_NEAR(slider->value(), 515, 20);

    // A point beyond the right edge seeks to the very end. The recording then finishes by itself,
    // and button and slider have to fall back to their idle state.
    QTest::mouseClick(slider, Qt::LeftButton, {}, {slider->width() + 10, 5});
    EXPECT_TRUE(waitUntil([&] { return hasButton("Play") && slider->value() == 0; })) << "It has played to its end";
    EXPECT_TRUE(waitUntil([&] { return !child<CDisplayWidget>(*page)->IsCurrentWndPlaying(); }));
}

TEST_F(PlaybackPageTest, OpensAFile)
{
    const clips::Folder folder;
    clips::Options options;
    // The clip has to be still playing when the second opening is refused and Fast is clicked.
    options.frames = 1500;
    const clips::Clip clip = clips::encode(options);
    const clips::Bytes recording = clips::framed(clip);

    // The name alone has 115 characters, so the path is too long wherever the folder lies.
    openFile(QString::fromStdString(folder.write(std::string(110, 'x') + ".h264", recording)));
    EXPECT_THAT(takeNotices(), ElementsAre("Open file failed, the record file path was too long"));

    openFile(QString::fromStdString(folder.write("clip.h264", recording)));
    EXPECT_THAT(timeShownIn(0), isSoonAfter(clip.start));
    openFile({});
    EXPECT_THAT(takeNotices(), ElementsAre("this window is playing, please close video first"));
    clickButton(*page, "Fast");
    EXPECT_TRUE(waitUntil([&] { return hasButton("Fast X2"); }));
}

TEST_F(PlaybackPageTest, FindsAndPlaysWhatTheLiveViewRecorded)
{
    const QTemporaryDir disk;
    ASSERT_GT(logic().setRecordSetting({1, 10, false, {disk.path().toStdString() + '/'}}), 0);
    // Taken before the recording starts, so that the searched span surely contains it.
    const QDateTime begin = QDateTime::currentDateTime();
    logic().startRealPlay(idOf("Gate"), 0, 0, StreamType::Main);
    logic().startRecordByWnd(0);

    setMode(RECORD_PANEL_LIST);
    // fillForm() fills the form of the current tab, so the tab is chosen first.
    child<QTabWidget>(*page, "TabSearchRecord")->setCurrentIndex(1);
    fillForm(1, begin.addSecs(-60), begin.addSecs(600));
    // The file is still growing and a search lists only what is there at that moment, so each
    // round searches again. It ends with one file that has enough pictures to play.
    ASSERT_TRUE(waitUntil([&] {
        clickButton(*page, "Search");
        return list->rowCount() == 1 && framesIn(list->record(0).fileName) >= 30;
    }));
    logic().stopRealPlayByWnd(0);

    EXPECT_EQ(list->buttons(0).value(0).toolTip, "Go to File");
    doubleClickRow(table, list->index(0, 0));
    logic().pausePlaybackByWnd(kBase); // at its first picture, or it might be over before a busy window draws one
    EXPECT_THAT(timeShownIn(0), isSoonAfter(list->record(0).startTime));
}
