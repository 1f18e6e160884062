// The camera, storage and abnormal event pages.
#include "CDiskPartitionWidget.h"
#include "ConfigPageTest.h"
#include "FancyMessageBox.h"
#include "Languages.h"
#include "QueuedSpy.h"
#include "WorkArea.h"

#include <QSignalSpy>
#include <QTableView>

using testing::ElementsAre;

namespace {

using CameraTest = ConfigPageTest;
// All events share one record and one form, and the combo box picks whose fields the form shows.
// The tests therefore copy the whole record first, change in the copy what they expect to be
// saved, and compare every byte, which also catches a write to an event that should have been left
// alone.
class AbnormalEventTest : public ConfigPageTest {
protected:
    // The record as the recorder holds it, and the page open on the recorder.
    std::unique_ptr<ABNORMAL_ALARM_CONFIG_INFO> openOnRecorder()
    {
        // Read before the page opens, so the copy is the state that the edits start from.
        auto stored = read<ABNORMAL_ALARM_CONFIG_INFO>(recorder, 0, DCC_ABNORMAL);
        select(recorder, -1);
        open("Abnormality");
        return stored;
    }

    const QString events = "comboBoxExceptionHandlingEvent";
};

TEST_F(CameraTest, SavesItsSettings)
{
    select(camera, 0);
    open("Camera Param");
    CAMERA_PARAM expected = read<CAMERA_PARAM_INFO>(camera, 0, DCC_CAMERA_PARAM)->cameraParam[0];

    // The texts sit on the lower bound and 0.001 past the upper one, the two limits that the
    // notice names. The page must stay open after the refusal, as the next edits go into the same
    // fields.
    type("lineEditExposureModeTimeLower", "0.1");
    type("lineEditExposureModeTimeUpper", "80.001");
    clickButton(*frame, "OK");
    EXPECT_EQ(nextNotice(), "The exposure time must be more than 0.1 ms and less than 80 ms");

    type("lineEditExposureModeTimeUpper", "20.0");
    // A lower time above the upper one pulls the upper one along: 20.0 becomes 32.3, so the range
    // is never left reversed here.
    type("lineEditExposureModeTimeLower", "32.3");
    EXPECT_EQ(edit("lineEditExposureModeTimeUpper")->text(), "32.3");
    choose("comboBoxSlowShutter", "Strong");
    choose("comboBoxMirror", "ON");
    choose("comboBoxAGC", "OFF");
    EXPECT_FALSE(edit("lineEditAGCUpper")->isEnabled());
    EXPECT_EQ(apply(), "Camera Success");

    // A fixed time hides the range, and leaves it as it was saved.
    type("lineEditExposureModeTimeLower", "");
    choose("comboBoxExposureMode", "HandOper1/50");
    // The position in the list is the value that the record stores as the exposure level, so it is
    // noted here for the comparison at the end.
    const int level = list("comboBoxExposureMode")->currentIndex();
    EXPECT_FALSE(edit("lineEditExposureModeTimeLower")->isVisible());
    EXPECT_EQ(apply(), "Camera Success");

    restartClient();
    expected.exposureLevel = level;
    // The fields show milliseconds and the record holds thousandths of them: 32.3 becomes 32300.
    // Both ends have it because the upper time followed the lower one, and the lower field emptied
    // later must not have replaced it.
    expected.exposureTimeLower = expected.exposureTimeUpper = 32300;
    expected.slowShutter = 6;
    expected.mirror = 1;
    expected.agcEnable = 0;
    EXPECT_EQ(bytesOf(read<CAMERA_PARAM_INFO>(camera, 0, DCC_CAMERA_PARAM)->cameraParam[0]), bytesOf(expected));
}

TEST_F(AbnormalEventTest, SavesOnlyTheEventThatIsShown)
{
    auto expected = openOnRecorder();
    choose(events, "IP Conflict");
    EXPECT_FALSE(box("checkBoxSendEmail")->isVisible());
    EXPECT_FALSE(edit("lineEditLowerLimit")->isVisible());
    // A click flips the box whatever the record held, so the event is certain to count as edited
    // when it is left.
    box("checkBoxEnable")->click();

    {
        // The answerer replies to the dialogs that come up while it is in scope and keeps their
        // texts. It has to exist before the event is switched, because the question is asked
        // within that call.
        Answering no("No");
        choose(events, "Storage Space Lack Alarm");
        EXPECT_THAT(no.questions(), ElementsAre("Keep the changes of IP Conflict?"));
    }
    box("checkBoxEnable")->setChecked(true);
    box("checkBoxBusser")->click();
    type("lineEditLowerLimit", "37");
    EXPECT_EQ(apply(), "Exception Success");

    expected->storageLowSpace.enable = 1;
    // The box was clicked, not set, so the expected value is the reverse of the stored one: 0
    // becomes 1, and 1 becomes 0. IP Conflict gets no change here, as No dropped its edit.
    expected->storageLowSpace.linkage.buzzer ^= 1;
    expected->storageLowSpace.lowerLimit = 37;
    EXPECT_TRUE(bytesOf(*read<ABNORMAL_ALARM_CONFIG_INFO>(recorder, 0, DCC_ABNORMAL)) == bytesOf(*expected));
}

TEST_F(AbnormalEventTest, KeepsTheEditsOfAnEventThatIsLeft)
{
    auto expected = openOnRecorder();
    choose(events, "Storage Space Lack Alarm");
    box("checkBoxEnable")->setChecked(true);
    type("lineEditLowerLimit", "21");
    {
        Answering yes("Yes");
        choose(events, "Storage Failure");
        choose(events, "Storage Space Lack Alarm"); // nothing changed there: no question
        EXPECT_EQ(yes.questions().size(), 1);
    }
    EXPECT_EQ(edit("lineEditLowerLimit")->text(), "21");
    // Apply is pressed while an unedited event is shown. The values 1 and 21 can reach the device
    // only if the save also carries the edits kept for the event that was left.
    choose(events, "IP Conflict");
    EXPECT_EQ(apply(), "Exception Success");

    expected->storageLowSpace.enable = 1;
    expected->storageLowSpace.lowerLimit = 21;
    EXPECT_TRUE(bytesOf(*read<ABNORMAL_ALARM_CONFIG_INFO>(recorder, 0, DCC_ABNORMAL)) == bytesOf(*expected));
}

// The edit of an event other than the first, kept while the save of it was lost and shown again once the sheet is
// opened anew, is stored on that event by the next Apply, and on no other. The save is lost as the device refuses it,
// or as the device goes away while it is on its way. The sheet is opened anew from the device's menu, or the camera's
// page is shown first and a channel of the recorder clicked, on which the page stays.
TEST_F(AbnormalEventTest, AKeptEditShownAgainIsStoredOnItsOwnEvent)
{
    const std::pair<const char*, std::function<void()>> returns[] = {
        {"from the menu", [this] { open("Abnormality"); }},
        {"the camera's page, then a channel clicked",
         [this] {
             select(camera, 0);
             open("Abnormality");
             click(recorder, 1);
             // Without this wait the fields read next could still be the camera's. A failed ASSERT
             // leaves only this lambda, so the loop goes on to its own checks.
             ASSERT_TRUE(waitUntil([this] { return subjectShown() == "Office" && page().isLoaded(); }));
         }},
    };
    // Counted up before each use, so the first round types 31 and the next 32. A value stored by
    // an earlier round can then not pass for the one that this round kept.
    int limit = 30;
    for (const auto& [road, loseTheSave] : waysToLoseASave("Abnormality", "Storage Space Lack Alarm")) {
        for (const auto& [back, comeBack] : returns) {
            SCOPED_TRACE(testing::Message() << road << "; " << back);
            // The round before ends with its sheet still open; it is closed so that each round
            // starts from the menu.
            if (!showsMenu())
                clickButton(*frame, "Cancel");
            auto expected = openOnRecorder();
            // The event edited below must not be the one that the page opens on by itself, or
            // finding it shown again later would prove nothing.
            ASSERT_EQ(list(events)->currentIndex(), 0);
            choose(events, "Storage Space Lack Alarm");
            box("checkBoxEnable")->setChecked(true);
            type("lineEditLowerLimit", QString::number(++limit));
            takeNotices();
            loseTheSave();
            ASSERT_TRUE(showsMenu());
            comeBack();
            EXPECT_EQ(list(events)->currentText(), "Storage Space Lack Alarm");
            EXPECT_EQ(edit("lineEditLowerLimit")->text(), QString::number(limit));
            // Notices left over from the lost save are taken out, so that the text compared next
            // belongs to this Apply.
            takeNotices();
            EXPECT_EQ(apply(), "Exception Success");

            expected->storageLowSpace.enable = 1;
            expected->storageLowSpace.lowerLimit = limit;
            EXPECT_TRUE(bytesOf(*read<ABNORMAL_ALARM_CONFIG_INFO>(recorder, 0, DCC_ABNORMAL)) == bytesOf(*expected));
        }
    }
}

// What a save sent is what a later switch compares with: nothing is asked about it, and nothing put back.
TEST_F(AbnormalEventTest, AfterASaveAnotherEventAsksNothingAndUndoesNothing)
{
    auto expected = openOnRecorder();
    choose(events, "Storage Space Lack Alarm");
    box("checkBoxEnable")->setChecked(true);
    type("lineEditLowerLimit", "20");
    EXPECT_EQ(apply(), "Exception Success");
    {
        Answering no("No");
        choose(events, "Storage Failure");
        EXPECT_THAT(no.questions(), ElementsAre());
        // OK sends the record while the untouched Storage Failure is shown. The 20 saved before
        // must be in it too, which the comparison below checks; a record built from the state
        // before the first save would undo it.
        clickButton(*frame, "OK");
        EXPECT_EQ(nextNotice(), "Exception Success");
    }
    expected->storageLowSpace.enable = 1;
    expected->storageLowSpace.lowerLimit = 20;
    EXPECT_TRUE(bytesOf(*read<ABNORMAL_ALARM_CONFIG_INFO>(recorder, 0, DCC_ABNORMAL)) == bytesOf(*expected));

    // An edit after the save is asked about, and No puts back what was saved.
    open("Abnormality");
    choose(events, "Storage Space Lack Alarm");
    type("lineEditLowerLimit", "30");
    {
        Answering no("No");
        choose(events, "IP Conflict");
        EXPECT_THAT(no.questions(), ElementsAre("Keep the changes of Storage Space Lack Alarm?"));
    }
    choose(events, "Storage Space Lack Alarm");
    EXPECT_EQ(edit("lineEditLowerLimit")->text(), "20");
}

// The edits of an event that is left are kept; when the device refuses their save, the notice names that event, not
// the one shown.
TEST_F(AbnormalEventTest, ARefusedSaveNamesTheEventWhoseEditsItCarried)
{
    openOnRecorder();
    choose(events, "IP Conflict");
    box("checkBoxEnable")->click();
    {
        Answering yes("Yes");
        choose(events, "Network Abort");
        EXPECT_THAT(yes.questions(), ElementsAre("Keep the changes of IP Conflict?"));
    }
    // Saves are refused only from here on, after the edit is made and kept, so the first save to
    // carry it is the one that the click on the channel sets off.
    refuseSaves(recorder, true);
    takeNotices();
    {
        Answering yes("Yes");
        // Clicking a channel leaves the page's present subject, and the Yes to the question that
        // this raises sends the save. Network Abort is shown but unedited, so the notice does not
        // name it.
        click(recorder, 1);
        EXPECT_EQ(nextNotice(), "Office, IP Conflict: Exception Save Config Timeout");
        QCoreApplication::processEvents(); // the tree's choice is turned down once the notice is out
    }
    EXPECT_EQ(list(events)->currentText(), "Network Abort");

    // Edited there too, both are named, and the event refused before still is.
    box("checkBoxEnable")->click();
    takeNotices();
    {
        Answering yes("Yes");
        // The refusal before did not use up the kept edit of IP Conflict: this save carries both
        // edits, and its notice lists both events.
        click(recorder, 1);
        EXPECT_EQ(nextNotice(), "Office, IP Conflict, Network Abort: Exception Save Config Timeout");
        QCoreApplication::processEvents();
    }

    // An edit that a plain Apply sent, which is refused and told as the page's own, goes with the next save too.
    choose(events, "Storage Failure");
    box("checkBoxEnable")->click();
    EXPECT_EQ(apply(), "Exception Save Config Timeout");
    takeNotices();
    {
        Answering yes("Yes");
        click(recorder, 1);
        EXPECT_EQ(nextNotice(), "Office, IP Conflict, Network Abort, Storage Failure: Exception Save Config Timeout");
    }
}

// A recorder whose name is as long as names are.
class LongNamedRecorderTest : public AbnormalEventTest {
protected:
    // Adds one recorder to the simulated devices. The test looks it up by this name and compares
    // notices with it, so the name has to change in both places together.
    QByteArray moreDevices() const override
    {
        return "[North]\nname = Head Office North Wing Main Hall\nkind = hybrid\naddress = 127.0.0.23\n"
               "stored = true\ndisks = 1000\n";
    }
};

// A save that carries the edits of every event names the device and as many events as leave its notice whole on the
// screen, and counts the others, in either language; on a screen too narrow even for one event beside the device,
// the names are shortened in the middle.
TEST_F(LongNamedRecorderTest, TheNoticeOfARefusedSaveOfManyEventsFitsTheScreen)
{
    const long north = idOf("Head Office North Wing Main Hall");
    // One round: build a frame of the screen's size, edit every event, have the save refused by
    // leaving the device, and return the notice after checking that its box lies within the
    // screen.
    const auto refusedNotice = [&](const QRect& screen) {
        // An earlier round leaves the refusal switched on. It is lifted here and set again only
        // once all the edits are made.
        refuseSaves(north, false);
        frame = std::make_unique<CDeviceConfigWidget>(pages());
        frame->resize(screen.size());
        frame->show();
        select(north, -1);
        // The button is found by its caption, which depends on the language in force, so the
        // English text goes through the translation with the context it is listed under.
        clickButton(*frame, QCoreApplication::translate("CDeviceConfigWidget", "Abnormality"));
        EXPECT_TRUE(waitUntil([this] { return page().isLoaded(); }));
        // Serves both the questions on the way from one event to the next and the one raised by
        // leaving the device.
        Answering yes(QCoreApplication::translate("CConfigPageBase", "Yes"));
        for (const QString& name : items(events)) {
            choose(events, name);
            box("checkBoxEnable")->click();
        }
        refuseSaves(north, true);
        takeNotices();
        click(recorder, 1);
        const QString notice = nextNotice();
        const FancyMessageBox* toast = FancyMessageBox::Instance();
        EXPECT_TRUE(screen.contains(toast->frameGeometry()))
            << notice.toStdString() << " at " << toast->x() << " + " << toast->width() << " on " << screen.width();
        EXPECT_EQ(toast->text(), notice);
        QCoreApplication::processEvents();
        return notice;
    };

    const QRect small(0, 0, 800, 600);
    {
        const WorkArea smallScreen(small);
        inEachLanguageAndSkin([&] {
            const QString notice = refusedNotice(small);
            const QStringList names = items(events);
            ASSERT_EQ(names.size(), 5);
            EXPECT_TRUE(notice.startsWith("Head Office North Wing Main Hall")) << notice.toStdString();
            const auto named = int(
                std::count_if(names.begin(), names.end(), [&](const QString& name) { return notice.contains(name); }));
            EXPECT_GE(named, 1) << notice.toStdString();
            // The events named must be the first ones of the list without a gap: with 3 of 5
            // named, positions 0 to 2 occur in the notice, and 3 and 4 do not.
            for (int event = 0; event < names.size(); ++event)
                EXPECT_EQ(notice.contains(names[event]), event < named)
                    << "named out of order: " << notice.toStdString();
            if (named < names.size()) {
                // The third argument is part of the key under which the translation is found, so
                // it must match the page's word for word. An empty %1 leaves just the tail to look
                // for: with 3 of 5 named, " and 2 more" in English.
                const QString others =
                    QCoreApplication::translate("CConfigPageBase", "%1 and %2 more",
                                                "the device or channel and the entries named, and how many others")
                        .arg(QString())
                        .arg(names.size() - named);
                EXPECT_TRUE(notice.contains(others)) << notice.toStdString();
            }
            // The frame goes at the end of each turn, so none is alive when the next language or
            // skin is set.
            frame.reset();
        });
    }

    const QRect narrow(0, 0, 520, 600);
    const WorkArea narrowScreen(narrow);
    const QString notice = refusedNotice(narrow);
    // U+2026 is the ellipsis that stands for what was cut from the middle. The start of the
    // device's name, the count and the reason must survive the shortening.
    EXPECT_TRUE(notice.startsWith("Head Office") && notice.contains(QChar(0x2026))
                && notice.endsWith(" more: Exception Save Config Timeout"))
        << notice.toStdString();
}

TEST_F(AbnormalEventTest, ACameraRecordsWhenItsNetworkIsLost)
{
    select(camera, 0);
    open("Abnormality");
    choose("comboBoxExceptionHandlingEvent", "Network Abort");
    EXPECT_FALSE(box("checkBoxScreenTip")->isVisible());
    box("checkBoxEnable")->setChecked(true);
    // Switching on and then off checks that the mask is also cleared. It is compared with a bool,
    // so only exactly 1 and then exactly 0 will do, and no other channel's bit may be set.
    for (const bool records : {true, false}) {
        box("checkBoxEnableRecord")->setChecked(records);
        EXPECT_THAT(items("comboBoxRecordChannel"), ElementsAre(records ? "Channel1 Enable" : "Channel1"));
        apply();
        EXPECT_EQ(read<ABNORMAL_ALARM_CONFIG_INFO>(camera, 0, DCC_ABNORMAL)->netAbort.linkage.recordMask[0], records);
    }
}

class StorageTest : public ConfigPageTest {
protected:
    void SetUp() override
    {
        ConfigPageTest::SetUp();
        select(recorder, -1);
        open("Disk Manager");
        // The table belongs to the page, and the pointer is fetched once, so the tests rely on the
        // page outliving every reload that they cause.
        table = child<QTableView>(page());
    }

    QString cellAt(int row, int column) const { return table->model()->index(row, column).data().toString(); }

    QTableView* table = nullptr;
};

TEST_F(StorageTest, ActsOnTheHighlightedPartition)
{
    EXPECT_FALSE(findButton(*frame, "Apply"));
    ASSERT_EQ(table->model()->rowCount(), 3);
    // Row 0 can be highlighted but does not count as a storage, so Format is refused there.
    table->selectRow(0);
    clickButton(*frame, "Format");
    EXPECT_EQ(nextNotice(), "Please select a storage!");

    // Two steps down from row 0 reach row 2. The buttons must follow a highlight moved by the
    // keyboard as well as one set by selectRow.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    Answering yes("Yes");
    clickButton(*frame, "Read Only Disk");
    EXPECT_EQ(nextNotice(), "Save success");
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    // Row 1 is read as well, to show that only the highlighted partition changed.
    EXPECT_THAT((QStringList{cellAt(1, 1), cellAt(2, 0), cellAt(2, 1)}), ElementsAre("Read/Wirte", "2-1", "Read Only"));

    table->selectRow(2);
    clickButton(*frame, "Partition");
    EXPECT_EQ(nextNotice(), "Just read the disk can not be partitioned");
}

TEST_F(StorageTest, PartitionsADisk)
{
    table->selectRow(1);
    QStringList refusals;
    // Called for each dialog that comes up: a plain question is answered with Yes, and the
    // partition dialog is put through the texts below.
    Answering partition([&](QWidget& dialog) {
        auto* sizes = qobject_cast<CDiskPartitionWidget*>(&dialog);
        if (!sizes) {
            clickButton(dialog, "Yes");
            return;
        }
        auto* picture = child<QLineEdit>(dialog, "lineEditPicturePartition");
        // The first three texts are refused and leave the dialog open. "x" and "-5" give too small
        // a snapshot part, and the huge number leaves too little for records. 1024 is just enough,
        // and shows up in the list as 1.00GB.
        for (const char* text : {"x", "-5", "99999999999", "1024"}) {
            picture->setText(text);
            // Whatever is typed, the two parts must add up to the whole disk.
            EXPECT_EQ(sizes->recordSize + sizes->pictureSize, sizes->totalSize);
            clickButton(dialog, "OK");
        }
        // Taken out while the dialog is still being handled, so that the next notice outside is
        // the result of the save.
        refusals = takeNotices();
    });
    clickButton(*frame, "Partition");
    const QString tooFewSnapshots = "Snap partition size can not be less than 1G";
    EXPECT_THAT(refusals,
                ElementsAre(tooFewSnapshots, tooFewSnapshots, "Record partition size can not be less than 1G"));
    EXPECT_EQ(nextNotice(), "Save success");
    ASSERT_TRUE(waitUntil([&] { return page().isLoaded(); }));
    EXPECT_THAT((QStringList{cellAt(2, 0), cellAt(2, 1), cellAt(2, 3)}), ElementsAre("1-2", "Snapshot", "1.00GB"));

    const QueuedSpy reboots(&logic(), &CGlobalLogic::notifyRebootResult);
    // The result is handed to the frame directly. The answerer above is still in scope and says
    // Yes to any dialog but the partition one, so a question about restarting is agreed to.
    frame->onDeviceConfigSaved(recorder, 0, DCC_STORAGE, ClientResult::SavedNeedsReboot);
    EXPECT_TRUE(waitUntil([&] { return !reboots.isEmpty(); }));
}

TEST_F(StorageTest, NothingIsFormattedWhenTheListChangesUnderTheQuestion)
{
    const QSignalSpy saves(&page(), &CConfigPageBase::saveConfig);
    // Two ways for the list to go stale while the question is open: it is read anew, or the device
    // drops out. The reload comes first because it needs a connected device.
    const std::function<void()> changes[] = {
        [this] {
            frame->onUpdateCurrentConfigPage();
            EXPECT_TRUE(waitUntil([this] { return page().isLoaded(); }));
        },
        [this] { frame->onUpdateDeviceDisconnectStatus(recorder, 0); },
    };
    for (const auto& change : changes) {
        table->selectRow(1);
        Answering late([&](QWidget& dialog) {
            // Runs after the row was chosen and before Yes is pressed, so the answer refers to a
            // list that is no longer the one asked about.
            change();
            clickButton(dialog, "Yes");
        });
        clickButton(*frame, "Format");
        // The change may bring notices of its own, so this one only has to be among them. That
        // nothing was sent is shown by the spy at the end.
        EXPECT_THAT(takeNotices(), testing::Contains("Save config failed!"));
    }
    EXPECT_TRUE(saves.isEmpty());
}

TEST_F(StorageTest, FailuresAreNoSuccess)
{
    // A result of 0 is told as a failure as well, not just the negative ones.
    for (const auto& [result, notice] : {std::pair(0, "Save config failed!"), {-15, "No power"}, {-4, "Timeout"}}) {
        frame->onDeviceConfigSaved(recorder, 0, DCC_STORAGE, result);
        EXPECT_EQ(nextNotice(), notice);
    }
    // The failed read comes with no data at all. The rows of the earlier read must go, and with
    // nothing to act on the button is disabled.
    frame->onDeviceConfigUpdate(recorder, -1, DCC_STORAGE, nullptr, 0, ClientResult::Timeout);
    EXPECT_EQ(table->model()->rowCount(), 0);
    EXPECT_FALSE(findButton(*frame, "Format")->isEnabled());
}

} // namespace
