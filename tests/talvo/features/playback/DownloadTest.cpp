/*
 * Downloads recordings by clicking the buttons in the playback page's record list, and tests the
 * dialog that picks a stretch of a recording. DownloadTest starts a download, polls the progress
 * the list model keeps for each row and kind, and then looks at the download folder and the
 * notices shown. The remaining tests open the dialog by itself on a made-up recording and type
 * into its two time fields. These must put up with any halfway state while typing, but end up
 * within the recording's span.
 */
#include "PlaybackPage.h"

#include "CDownloadByTimeDialog.h"
#include "CPlaybackRecordList.h"
#include "FancyMessageBox.h"
#include "FullDisk.h"
#include "RowButtonsDelegate.h"
#include "clips/Clip.h"

#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QLineEdit>

using namespace testing;

// Takes the place of the desktop's file browser.
class FileBrowser : public QObject {
    Q_OBJECT

public:
    // The handler is registered for the whole process and calls the slot by its name, so open must
    // stay a slot under that name. The destructor has to unregister it, or later file links would
    // go to a dead object.
    FileBrowser() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~FileBrowser() override { QDesktopServices::unsetUrlHandler("file"); }
    Q_SLOT void open(const QUrl& url) { opened << url.toLocalFile(); }

    QStringList opened;
};

namespace {

constexpr auto ByFile = RecordListModel::ByFile;
constexpr auto ByTime = RecordListModel::ByTime;

class DownloadTest : public PlaybackPage {
protected:
    void SetUp() override
    {
        PlaybackPage::SetUp();
        ASSERT_GT(logic().setDownloadPath(m_downloads.path()), 0);
        // The rows used by the tests exist only after the list mode is chosen and the search has
        // run.
        setMode(RECORD_PANEL_LIST);
        search(1);
        shortRow = firstRowOf(RecordType::Motion);
        longRow = shortRow + 3; // half an hour at least
    }

    // Presses a button of a row by its tool tip. The delegate lays the buttons out inside the
    // cell, so the position in the row's button list is turned into a rectangle and its centre
    // clicked. A button that the row does not offer at the moment fails the test.
    void click(int row, const QString& toolTip)
    {
        const QVector<RowButton> buttons = list->buttons(row);
        const auto found = std::find_if(buttons.begin(), buttons.end(),
                                        [&](const RowButton& button) { return button.toolTip == toolTip; });
        ASSERT_NE(found, buttons.end()) << toolTip.toStdString();
        const QModelIndex cell = list->index(row, RecordListModel::Operation);
        // Must come before visualRect, which is relative to the viewport: a row scrolled out of
        // sight would give a point that cannot be clicked.
        table->scrollTo(cell);
        const QRect button =
            RowButtonsDelegate::buttonRect(table->visualRect(cell), static_cast<int>(found - buttons.begin()));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, button.center());
    }

    // Zero seconds stand for all of the recording.
    void downloadStretch(int row, int seconds = 0)
    {
        // Has to exist before the click, because it answers the dialog that the click opens. The
        // end is counted from the begin the dialog proposes, so 6 seconds means the first 6
        // seconds of the recording.
        const Answering choose([seconds](QWidget& dialog) {
            const QDateTime begin = child<QDateTimeEdit>(dialog, "dateTimeEditBegin")->dateTime();
            if (seconds > 0)
                child<QDateTimeEdit>(dialog, "dateTimeEditEnd")->setDateTime(begin.addSecs(seconds));
            clickButton(dialog, "Download");
        });
        click(row, "Time Download");
    }

    // Takes a matcher so that a test can wait for an exact state, such as kComplete, or for a
    // range, such as Gt(0) for a download under way.
    bool reaches(int row, RecordListModel::DownloadKind kind, const Matcher<int>& progress)
    {
        return waitUntil([&] { return progress.Matches(list->progress(row, kind)); });
    }

    // Proves with a short download that an earlier failure has not left the list blocked.
    void expectListUsable()
    {
        downloadStretch(shortRow, 2);
        EXPECT_TRUE(reaches(shortRow, ByTime, RecordListModel::kComplete));
    }

    // Hidden files are included so that a leftover with a dot name is noticed too.
    QFileInfoList downloaded() const { return QDir(m_downloads.path()).entryInfoList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_downloads;
    int shortRow = 0;
    int longRow = 0;
};

} // namespace

TEST_F(DownloadTest, AWholeFileArrivesAndPlays)
{
    click(shortRow, "Download");
    ASSERT_TRUE(reaches(shortRow, ByFile, RecordListModel::kComplete));
    // Must be in place before the click, or the real file browser would open. What it receives is
    // the download folder, not the file.
    FileBrowser browser;
    click(shortRow, "Go to File");
    EXPECT_THAT(browser.opened, ElementsAre(logic().getDownloadPath()));

    ASSERT_EQ(downloaded().size(), 1);
    page->onPlayLocalFile(downloaded().first().filePath());
    const Halden_RecordInfo& record = list->record(shortRow);
    // The time shown in the first pane must lie within the recording, which shows that the
    // downloaded file plays with its own times.
    EXPECT_THAT(timeShownIn(0), AllOf(Ge(record.startTime), Le(record.endTime)));
}

TEST_F(DownloadTest, AStretchHasTheChosenLengthAndCanBeFollowedByAnother)
{
    downloadStretch(longRow, 6);
    ASSERT_TRUE(reaches(longRow, ByTime, RecordListModel::kComplete));
    ASSERT_EQ(downloaded().size(), 1);
    const QString avi = m_folder.filePath("stretch.avi");
    ASSERT_GT(logic().ChangedRecordFormH264ToAVI(downloaded().first().filePath(), avi), 0);
    // Six seconds must give 60 to 100 pictures, or 10 to about 17 a second. A download that
    // ignored the chosen end would run to half an hour and far exceed that.
    EXPECT_THAT(clips::pictureSumsOf(avi.toStdString()).size(), AllOf(Ge(60U), Le(100U)));

    // Answers two dialogs in turn: first the question whether to go on, then the time dialog. An
    // end moved back by a day is not later than the begin, so the choice is turned down with a
    // notice.
    const Answering goOn([](QWidget& dialog) {
        if (findButton(dialog, "Continue download"))
            return clickButton(dialog, "Continue download");
        auto* end = child<QDateTimeEdit>(dialog, "dateTimeEditEnd");
        end->setDateTime(end->dateTime().addDays(-1));
        clickButton(dialog, "Download");
    });
    click(longRow, "Time Download");
    EXPECT_EQ(goOn.dialogCount(), 2);
    EXPECT_THAT(takeNotices(), ElementsAre("Begin time must be earlier end time."));
}

TEST_F(DownloadTest, OneRunsAtATimeAndCanBeCancelled)
{
    // Switches kinds on the same row, so each later round also shows that a cancelled download
    // leaves the way free for the next one.
    for (const auto kind : {ByFile, ByTime, ByFile}) {
        kind == ByFile ? click(longRow, "Download") : downloadStretch(longRow);
        // The cancel button and the refusals below need a download that is really running, and the
        // long row gives them time.
        ASSERT_TRUE(reaches(longRow, kind, Gt(0)));
        // Another file, another stretch and a new search are each refused while one download runs,
        // and each says so; the order of the notices follows the clicks.
        click(shortRow, "Download");
        click(shortRow, "Time Download");
        clickButton(*page, "Search");
        EXPECT_THAT(takeNotices(), ElementsAre("the record is downloading, please wait a moment",
                                               "the record is downloading, please wait a moment",
                                               "Some record is downloading, please wait"));

        const Answering yes("Yes");
        click(longRow, "Cancel Download");
        ASSERT_TRUE(reaches(longRow, kind, RecordListModel::kNotStarted));
        EXPECT_THAT(yes.questions(), ElementsAre("Sure to cancel download?"));
    }
    // The partial file may disappear a little after the progress is reset, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return downloaded().isEmpty(); }));
    EXPECT_THAT(takeNotices(), IsEmpty());
}

TEST_F(DownloadTest, ALostDeviceEndsItWithAMessage)
{
    // Shows the logic's notices as message boxes, where takeNotices finds them. With the page as
    // context the connection ends along with it.
    QObject::connect(&logic(), &CGlobalLogic::notice, page.get(), &FancyMessageBox::showMessage);
    writeSite(kSite + QByteArray("online=false\n"));
    click(longRow, "Download");
    ASSERT_TRUE(waitUntil([&] { return takeNotices().contains("Download failed: the device is offline"); }));
    EXPECT_TRUE(reaches(longRow, ByFile, RecordListModel::kNotStarted));

    // Waits until the logic has noticed the loss, so that the next attempt meets a device already
    // logged out and must not start at all.
    ASSERT_TRUE(waitUntil([] { return stored(idOf("Gate")).loginHandle <= 0; }));
    downloadStretch(longRow);
    EXPECT_EQ(list->progress(longRow, ByTime), RecordListModel::kNotStarted);

    writeSite(kSite);
    // A new download needs the device logged in again.
    ASSERT_TRUE(waitUntil([] { return stored(idOf("Gate")).loginHandle > 0; }));
    expectListUsable();
}

TEST_F(DownloadTest, AFullDiskEndsItWithAMessageEvenWhenItsRowIsGone)
{
    QObject::connect(&logic(), &CGlobalLogic::notice, page.get(), &FancyMessageBox::showMessage);
    // Lives to the end of the test, so the short download at the close also runs while it exists.
    const FullDisk full(2'000'000);

    click(longRow, "Download");
    // Takes the row away while its download is running. The failure must still be reported, though
    // there is no row left to show it on.
    child<CPlaybackRecordList>(*page)->onClearRecordList();
    ASSERT_TRUE(
        waitUntil([&] { return takeNotices().contains("Download failed: the disk is full or cannot be written"); }));
    EXPECT_THAT(downloaded(), IsEmpty());
    // The list was cleared, so it has to be filled again before shortRow means anything.
    search(1);
    expectListUsable();
}

TEST(DownloadByTimeDialog, TimesAreTypedFreelyAndKeptWithinTheRecordingWhenEditingEnds)
{
    // The recording lasts 40 minutes, from 09:50 to 10:30, so the hour changes within it.
    const QDateTime start(QDate(2026, 12, 28), QTime(9, 50));
    tagHalden_RecordInfo record{};
    record.startTime = start.toSecsSinceEpoch();
    record.endTime = start.addSecs(40 * 60).toSecsSinceEpoch();
    struct Case {
        const char* edit;
        const char* typed; // over the hour, which moves on to the next field when it is full
        QTime kept;
    };
    // Halfway values may leave the recording. Typing 095530 over an end of 10:30:00 gives 09:30
    // after two digits, which is before the start; correcting it at once would spoil the rest.
    // Only the final value is limited: 11:00 becomes 10:30 and 09:30 becomes 09:50.
    for (const Case& one :
         {Case{"dateTimeEditEnd", "095530", QTime(9, 55, 30)}, Case{"dateTimeEditEnd", "100500", QTime(10, 5)},
          Case{"dateTimeEditEnd", "110000", QTime(10, 30)}, Case{"dateTimeEditEnd", "093000", QTime(9, 50)},
          Case{"dateTimeEditBegin", "101000", QTime(10, 10)}}) {
        SCOPED_TRACE(std::string(one.edit) + " " + one.typed);
        CDownloadByTimeDialog dialog(record, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* edit = child<QDateTimeEdit>(dialog, one.edit);
        edit->setFocus();
        // Selects the two hour digits, which follow the 11 characters of the date and the space.
        edit->findChild<QLineEdit*>()->setSelection(QStringLiteral("yyyy-MM-dd ").size(), 2);
        QTest::keyClicks(edit, one.typed);
        // Return ends the editing, and that is when the time is brought into the recording.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->dateTime().toString(Qt::ISODate), QDateTime(start.date(), one.kept).toString(Qt::ISODate));
    }
}

namespace {

// The download dialog of a file that runs past midnight, from 2026-12-29 23:50:00 to 00:10:00, on screen.
class TypedDownloadTimes : public Test {
protected:
    static QDateTime at(int day, QTime time) { return {QDate(2026, 12, day), time}; }

    struct Case {
        const char* edit;
        int clickedAt; // where a click puts the cursor before typing; -1 types over the whole text (Ctrl+A)
        const char* typed;
        QDateTime taken;
    };

    void SetUp() override
    {
        m_record.startTime = at(29, QTime(23, 50)).toSecsSinceEpoch();
        m_record.endTime = at(30, QTime(0, 10)).toSecsSinceEpoch();
    }

    // Each case gets a dialog of its own, so that it starts from the recording's begin and end.
    // The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<CDownloadByTimeDialog> shownDialog() const
    {
        auto dialog = std::make_unique<CDownloadByTimeDialog>(m_record, nullptr);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Compares as text so that a failure prints readable times, along with the field, the click
    // position and the keys.
    static void expectTaken(const Case& one, const QDateTime& taken)
    {
        EXPECT_EQ(taken.toString(Qt::ISODate), one.taken.toString(Qt::ISODate))
            << one.edit << " at " << one.clickedAt << ": " << one.typed;
    }

    tagHalden_RecordInfo m_record{};
};

// Cursor positions in the text, each between the two digits of its field: the day takes characters
// 8 and 9, so position 9 splits it. One less is in front of the field's first digit, one more is
// behind its last.
constexpr int kDaySection = 9; // in "2026-12-29 23:50:00"
constexpr int kHour = 12;
constexpr int kMinute = 15;
constexpr int kSecond = 18;

} // namespace

TEST_F(TypedDownloadTimes, ATimeWithinTheFilesSpanIsTakenAsTyped)
{
    // Both dates have to be reachable. Typing "30 00:05:00" from the day on makes the begin
    // 2026-12-30 23:50:00 for a moment, which is past the end at 00:10; it must be left alone
    // until the time is typed as well.
    for (const Case& one : {
             Case{"dateTimeEditBegin", -1, "2026-12-29 23:55:00", at(29, QTime(23, 55))},
             Case{"dateTimeEditEnd", -1, "2026-12-29 23:55:30", at(29, QTime(23, 55, 30))},
             Case{"dateTimeEditBegin", -1, "2026-12-30 00:05:00", at(30, QTime(0, 5))},
             Case{"dateTimeEditEnd", -1, "2026-12-30 00:09:59", at(30, QTime(0, 9, 59))},
             Case{"dateTimeEditBegin", -1, "2026-12-29 23:50:00", at(29, QTime(23, 50))},
             Case{"dateTimeEditBegin", kMinute, "55", at(29, QTime(23, 55))},
             Case{"dateTimeEditBegin", kSecond, "7", at(29, QTime(23, 50, 7))},
             Case{"dateTimeEditEnd", kMinute - 1, "05", at(30, QTime(0, 5))},
             Case{"dateTimeEditEnd", kHour, "00:01:15", at(30, QTime(0, 1, 15))},
             Case{"dateTimeEditBegin", kDaySection, "30 00:05:00", at(30, QTime(0, 5))},
             Case{"dateTimeEditEnd", kDaySection + 1, "29 23:59:59", at(29, QTime(23, 59, 59))},
             Case{"dateTimeEditEnd", -1, "2026-12-29 23:55:30{click}45", at(29, QTime(23, 55, 45))},
             Case{"dateTimeEditBegin", kSecond + 2, "{Backspace}8", at(29, QTime(23, 50, 8))},
         }) {
        const auto dialog = shownDialog();
        expectTaken(one, typeInto(*child<QDateTimeEdit>(*dialog, one.edit), one.clickedAt, one.typed));
    }
}

TEST_F(TypedDownloadTimes, ATimeOutsideTheFilesSpanOrOnNoClockIsNotTaken)
{
    // Real times outside the span go to the nearer edge. Day 30 in the begin gives 23:50 on the
    // 30th, which is late and becomes 00:10; minute 45 gives 23:45, which is early and becomes
    // 23:50. Times that no clock shows are dropped: 23:60 leaves 23:50 and does not roll over to
    // midnight, although midnight lies in the span.
    for (const Case& one : {
             Case{"dateTimeEditBegin", -1, "2026-12-29 23:49:59", at(29, QTime(23, 50))},
             Case{"dateTimeEditEnd", -1, "2026-12-30 00:10:01", at(30, QTime(0, 10))},
             Case{"dateTimeEditEnd", -1, "2026-12-28 23:55:00", at(29, QTime(23, 50))},
             Case{"dateTimeEditBegin", -1, "2027-12-29 23:55:00", at(30, QTime(0, 10))},
             Case{"dateTimeEditBegin", kMinute, "45", at(29, QTime(23, 50))},
             Case{"dateTimeEditEnd", kHour, "01", at(30, QTime(0, 10))},
             Case{"dateTimeEditBegin", kDaySection, "30", at(30, QTime(0, 10))},
             // kept as it was, not taken as a time in the span
             Case{"dateTimeEditBegin", -1, "2026-12-29 23:60:00", at(29, QTime(23, 50))},
             Case{"dateTimeEditEnd", -1, "2026-12-30 24:05:00", at(30, QTime(0, 10))},
             Case{"dateTimeEditEnd", kHour, "25", at(30, QTime(0, 10))},
             Case{"dateTimeEditBegin", kSecond, "75", at(29, QTime(23, 50))},
         }) {
        const auto dialog = shownDialog();
        expectTaken(one, typeInto(*child<QDateTimeEdit>(*dialog, one.edit), one.clickedAt, one.typed));
    }
}

// Most keyboards type the colon with Shift held down, and some the digits too.
TEST_F(TypedDownloadTimes, WhatIsTypedWithShiftIsTakenAlike)
{
    // Lists the characters that are sent with Shift held: first the colon alone, then the digits
    // too.
    for (const char* shifted : {":", ":0123456789"}) {
        for (const Case& one : {
                 Case{"dateTimeEditBegin", -1, "2026-12-29 23:55:00", at(29, QTime(23, 55))},
                 Case{"dateTimeEditEnd", -1, "2026-12-29 23:55:30", at(29, QTime(23, 55, 30))},
                 Case{"dateTimeEditBegin", kMinute, "55", at(29, QTime(23, 55))},
                 Case{"dateTimeEditEnd", kHour, "00:01:15", at(30, QTime(0, 1, 15))},
             }) {
            // The message in expectTaken does not tell which of the two lists was in use.
            SCOPED_TRACE(shifted);
            const auto dialog = shownDialog();
            expectTaken(one, typeInto(*child<QDateTimeEdit>(*dialog, one.edit), one.clickedAt, one.typed, shifted));
        }
    }
}

TEST_F(TypedDownloadTimes, StepsStopAtTheFilesSpan)
{
    const auto dialog = shownDialog();
    // The begin already stands at the start and the end at the finish, so one step outwards must
    // change nothing: a minute down from 23:50 would be 23:49, a day up from the 30th would be the
    // 31st. As the values stay put, one dialog serves for both fields.
    for (const auto& [name, key, edge] : {std::tuple{"dateTimeEditBegin", Qt::Key_Down, at(29, QTime(23, 50))},
                                          std::tuple{"dateTimeEditEnd", Qt::Key_Up, at(30, QTime(0, 10))}}) {
        auto* edit = child<QDateTimeEdit>(*dialog, name);
        edit->setFocus();
        for (const QDateTimeEdit::Section section : {QDateTimeEdit::MinuteSection, QDateTimeEdit::DaySection}) {
            // The arrow keys step the selected section, so it has to be set before the key is
            // sent.
            edit->setSelectedSection(section);
            QTest::keyClick(edit, key);
            EXPECT_EQ(edit->dateTime().toString(Qt::ISODate), edge.toString(Qt::ISODate)) << name << " " << section;
        }
    }
}

TEST_F(TypedDownloadTimes, BothTimesTypedWholeAreTheStretchChosen)
{
    // The dialog is shown but not run with exec, so its outcome is read from result and the two
    // getters after the button is clicked.
    const auto dialog = shownDialog();
    typeInto(*child<QDateTimeEdit>(*dialog, "dateTimeEditBegin"), -1, "2026-12-29 23:55:00");
    typeInto(*child<QDateTimeEdit>(*dialog, "dateTimeEditEnd"), -1, "2026-12-29 23:55:30");
    clickButton(*dialog, "Download");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetBeginTime().toString(Qt::ISODate), at(29, QTime(23, 55)).toString(Qt::ISODate));
    EXPECT_EQ(dialog->GetEndTime().toString(Qt::ISODate), at(29, QTime(23, 55, 30)).toString(Qt::ISODate));
}

#include "DownloadTest.moc"
