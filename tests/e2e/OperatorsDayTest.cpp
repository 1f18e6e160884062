// One operator's day with the real program, from an empty data folder to the next morning.

#include "Operator.h"
#include "Paths.h"
#include "TestCamera.h"
#include "Waiting.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

const char* const kDepot = "127.0.0.11"; // a device that the search adds is named after its address
const char* const kCamera = "127.0.0.77";

// Searches subfolders as well. The order of the result is not fixed, so `first()` is meaningful
// only where one match is expected or any will do.
QFileInfoList filesUnder(const QString& folder, const QString& pattern)
{
    QFileInfoList files;
    for (QDirIterator walk(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); walk.hasNext();)
        files.append(walk.next());
    return files;
}

// The day is cut into steps that build on each other: the tree, the panes, the map and the open
// page are left as the next step needs them. They cannot be reordered or run singly.
class OperatorsDay : public testing::Test {
protected:
    Where inTree(const QString& row) const { return Where(row).ofKind("cell").in("CDeviceTreeView"); }
    Where onPane(int pane, const char* button) const { return Where(button).in("PaneTitleBar").nth(pane); }
    // Looks the frame up at each call, since its place changes with the page and the layout.
    QRect picture(int pane) const { return me.find(Where("CVideoFrame").nth(pane)).area; }

    void findAndAddDevices()
    {
        me.openPage("Device Manager");
        me.click("IPV4 Search");
        me.find(Where::startingWith(QStringLiteral("%1:%2").arg(kCamera).arg(camera.port())));
        me.find(kDepot);
        me.waitFor("the search to end", [this] { return me.find("IPV4 Search").enabled; });
        // The tick boxes are cells without text, so each is found by the row of its device's
        // address.
        for (const char* device : {kDepot, kCamera})
            me.tick(Where("").ofKind("cell").besides(me.find(device)));
        me.click("Add");
        // The depot connects at once and the camera does not; both outcomes have to show before
        // the camera's password is entered.
        me.find("Invalid Password");
        me.find(Where("Connected").besides(me.find(kDepot)));

        // The camera wants a password that the search could not know.
        me.click(Where("Edit").besides(me.find(kCamera)));
        me.fill(Where("Password").in("CDeviceEditDlg"), "secret");
        me.click("OK");
        me.waitUntilGone("CDeviceEditDlg");
        me.find(Where("Connected").besides(me.find(kCamera)));
    }

    void chooseSettings()
    {
        me.openPage("System Config");
        // This setting is what brings both videos back after the restart in
        // `findEverythingAsItWas()`, where nobody opens them.
        me.tick("Resume the last preview status");
        me.click("Apply");

        me.openPage("Alarm Config");
        // Looked at again the next morning, to show that the choice was stored.
        me.tick("Camera Masking");
        me.click("Apply");
    }

    void watchBoth()
    {
        me.openPage("Monitor");
        // The order decides the panes: the recorder's channel goes to pane 0 and the camera to
        // pane 1. Snapshot, recording and the loss of the recorder rely on it.
        me.doubleClick(inTree("Containers"));
        me.waitForVideo(picture(0));
        me.doubleClick(inTree(kCamera));
        me.waitForVideo(picture(1));
    }

    void takeASnapshot()
    {
        me.click(onPane(1, "Snapshot"));
        me.click(Where("Save").in("CCaptureDialog"));
        me.waitUntilGone("CCaptureDialog");
        const QFileInfoList pictures = filesUnder(Paths::home(), "*.bmp");
        // The home folder starts without pictures, so exactly one must be there. A failed
        // assertion leaves only this step, and the rest of the day still runs.
        ASSERT_EQ(pictures.size(), 1);
        // Loading the file shows that it is a readable picture and not just a file with the right
        // ending.
        EXPECT_FALSE(QImage(pictures.first().filePath()).isNull());
    }

    // The first click asks for a disk, and its recording goes on once the disk is chosen.
    void record()
    {
        me.click(onPane(0, "Record"));
        me.click("Yes"); // to choosing a disk first
        me.tick("Data Folder");
        me.fill("m_sbLeaveSpace", "10");
        me.click("Apply");

        me.openPage("Monitor");
        me.waitFor("the recording to grow", [] {
            // The list is made anew for each look, because a `QFileInfo` may keep the size it saw
            // first. The pattern takes both h264 and h265.
            const QFileInfoList files = filesUnder(Paths::home(), "*.h26?");
            return !files.isEmpty() && files.first().size() > 60'000;
        });
    }

    void loseTheRecorderAndGetItBack()
    {
        me.setSiteKey("nvr/online", false);
        me.waitUntilGone(inTree("Containers"));
        me.waitUntilGone(onPane(1, "Close"));
        me.setSiteKey("nvr/online", true);
        // Nothing was clicked since the recorder returned, so the program has to reopen the video
        // in its old pane by itself.
        me.waitForVideo(picture(0));
    }

    void putACameraOnAMap()
    {
        QImage plan(600, 400, QImage::Format_RGB32);
        plan.fill(Qt::white);
        ASSERT_TRUE(plan.save(Paths::inHome("plan.png")));

        me.openPage("Map");
        me.click("CDeviceTreeView", Qt::RightButton);
        me.click("Add Map");
        me.fill("fileNameEdit", Paths::inHome("plan.png"));
        me.desktop.press("Return");
        me.fill("mapName", "Grounds");
        me.click("OK");
        me.find(inTree("Grounds"));

        me.click("Enter the edit mode");
        me.click("All Channels");
        // The camera is dropped on the centre of the map, and `seeAnAlarm()` looks for its marker
        // relative to that point.
        me.desktop.drag(me.find(inTree("Gate")).area.center(), me.find("CEMapView").area.center());
        me.click("Maps");
        me.find(inTree("Head office:3"));
        me.click("Cancel the editor");
    }

    void seeAnAlarm()
    {
        me.setSiteKey("recorder/alarms", "blind:3");
        // A strip of 120 by 30 pixels that starts 10 to the right of the drop point and 25 above
        // it. The map page must still be open from the step before.
        const QRect marker(me.find("CEMapView").area.center() + QPoint(10, -25), QSize(120, 30));
        // Green and then red have to be seen, so a marker that stays in one colour does not pass.
        for (const Qt::GlobalColor flash : {Qt::green, Qt::red})
            me.waitFor("the marker to flash", [&] { return shows(marker, flash); });
        me.find(Where("1").in("CDesktopInfoTipWidget"));

        me.doubleClick("CDesktopInfoTipWidget");
        me.find(Where("Head office").in("CAlarmInfoWidget"));
        // Ends the alarm, so that it does not run on into the following steps.
        me.setSiteKey("recorder/alarms", {});
    }

    void playBackAndDownload()
    {
        me.openPage("Playback");
        me.choose("comboBoxMode", "File");
        me.tick(inTree("Gate"));
        me.choose("comboBoxType", "MotionAlarm");
        // Begins at yesterday's midnight, so that a run shortly after midnight still finds
        // recordings dated the day before.
        me.fill("dateTimeEditBegin", QDate::currentDate().addDays(-1).toString("yyyy-MM-dd 00:00:00"));
        me.click("Search");

        const Where firstRecording = Where("MotionAlarm").ofKind("cell").in("RecordTable");
        me.doubleClick(firstRecording);
        me.waitForVideo(picture(0));

        const QRect buttons = me.find(Where("").ofKind("cell").in("RecordTable")).area;
        // Clicked by position, 14 pixels from the left edge of the first cell and at half its
        // height, rather than by a name.
        me.desktop.click({buttons.left() + 14, buttons.center().y()});
        QFileInfoList downloads;
        me.waitFor("the download",
                   [&] { return !(downloads = filesUnder(Paths::inHome("downloads"), "*.h264")).isEmpty(); });
        EXPECT_GT(downloads.first().size(), 10'000);
    }

    void renameAChannelOnTheDevice()
    {
        me.openPage("Device Config");
        me.click(inTree("Gate"));
        me.click("Overlay");
        // The field is filled from the device. Typing before the old name has arrived could be
        // overwritten by it.
        me.waitFor("the channel's name", [this] { return me.find("lineEditChannelName").text == "Gate"; });
        me.fill("lineEditChannelName", "Main gate");
        me.click("Apply");
        // From here on the tree no longer has a "Gate", so the steps that look for that name must
        // come earlier.
        me.find(inTree("Main gate"));
    }

    // One matching pixel is enough, as the marker covers only part of the area.
    bool shows(const QRect& area, const QColor& colour) const
    {
        const QImage part = me.desktop.look(area);
        for (int pixel = 0; pixel < part.width() * part.height(); ++pixel) {
            // A single index walks the picture row by row: with a width of 120, pixel 250 is
            // column 10 of row 2.
            const QColor seen = part.pixelColor(pixel % part.width(), pixel / part.width());
            // The saturation limit leaves out greys and pale map colours, whose hue says little.
            // Green has hue 120, so 111 to 129 count as green.
            if (seen.hsvSaturation() > 180 && std::abs(seen.hsvHue() - colour.hsvHue()) < 10)
                return true;
        }
        return false;
    }

    void findEverythingAsItWas()
    {
        me.waitForVideo(picture(0));
        me.waitForVideo(picture(1));
        me.find(inTree("Main gate"));
        me.openPage("Map");
        me.find(inTree("Head office:3"));
        me.openPage("Alarm Config");
        EXPECT_TRUE(me.find("Camera Masking").checked);
    }

    // Declared before the operator, so the camera is there first and is destroyed last, after the
    // program's user is gone.
    TestCamera camera{{"--host", kCamera, "--discovery", "lo"}};
    Operator me;
};

TEST_F(OperatorsDay, FromTheFirstLoginToTheNextMorning)
{
    // The disk that the tests run on may have little room to keep in reserve.
    QSettings(Paths::userFolder("admin") + "/config.ini", QSettings::IniFormat).setValue("Record/MinLeaveSpace", 10);
    // Set before the program starts, so the recorder has recordings to offer by the time of the
    // playback step.
    me.setSiteKey("recorder/recorded", "h264 320x240 5");

    me.start();
    me.logIn();
    findAndAddDevices();
    chooseSettings();
    watchBoth();
    takeASnapshot();
    record();
    loseTheRecorderAndGetItBack();
    putACameraOnAMap();
    seeAnAlarm();
    playBackAndDownload();
    renameAChannelOnTheDevice();

    me.openPage("Monitor");
    // Waits until the second video runs again, so that the program quits with both panes in use
    // and has both to resume.
    me.waitForVideo(picture(1));
    // The time that quitting took is only noted in the test report; no limit is checked.
    RecordProperty("quit_ms", static_cast<int>(me.quit().count()));

    me.start();
    // The second login is a mere click with nothing typed, unlike the first through `logIn()`.
    me.click("Login");
    findEverythingAsItWas();
    me.quit();
    EXPECT_THAT(me.warnings(), IsEmpty());
}

} // namespace
