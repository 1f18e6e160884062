/*
 * Tests how snapshots are described, reviewed and written to disk, on the recorder and camera of a
 * live site. The dialog is first tried alone on a picture file, then driven through the review,
 * where a picture is deleted unless its dialog is accepted. Automatic capture takes another path:
 * it writes into folders named after device and channel, and emits no capturePicture.
 */
#include "CAutoCapture.h"
#include "CCaptureDialog.h"
#include "Interaction.h"
#include "LiveSite.h"
#include "QueuedSpy.h"
#include "SnapshotReview.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace {

using Snapshots = LiveSite;

TEST_F(Snapshots, DialogDescribesThePictureOrRefusesIt)
{
    QDir(home.path()).mkdir("bmp_pictures");
    const QString path = home.filePath("bmp_pictures/gate.PNG");
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));

    // Channels are passed from 0 and shown from 1, so 15 reads as 16. The refused file comes
    // first, so the same dialog must still take a picture afterwards.
    CCaptureDialog dialog;
    EXPECT_EQ(dialog.setImage(recorder, 0, 0, home.filePath("site.ini")), -1);
    ASSERT_EQ(dialog.setImage(recorder, 15, 0, path), 0);
    const std::pair<const char*, QString> labels[] = {
        {"labelDeviceName", "Depot"}, {"labelChannel", "16"}, {"labelFormat", "PNG"}, {"labelSize", "1920*1080"}};
    for (const auto& [name, text] : labels)
        EXPECT_EQ(dialog.findChild<QLabel*>(name)->text(), text);
    EXPECT_EQ(dialog.findChild<QLineEdit*>()->text(), home.filePath("bmp_pictures"));

    showOnScreen(dialog, {});
    auto* preview = dialog.findChild<QLabel*>("Picture");
    EXPECT_TRUE(shows(preview, preview->rect().center(), Qt::red));
}

TEST_F(Snapshots, ASnapshotWaitsItsTurnAndIsKeptOnlyWhenSaved)
{
    const QString first = home.filePath("first.bmp");
    const QString second = home.filePath("second.bmp");
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(first) && picture.save(second));

    SnapshotReview review;
    bool reportedSecond = false;
    // The first call reports another picture while its dialog is open and returns without
    // accepting; the second call accepts.
    const Answering operatorSavesTheSecond([&](QWidget& dialog) {
        if (std::exchange(reportedSecond, true))
            return static_cast<QDialog&>(dialog).accept();
        review.onPictureCaptured(recorder, 0, 1, second);
        EXPECT_TRUE(QFile::exists(first) && QFile::exists(second));
    });
    review.onPictureCaptured(recorder, 0, 1, first);

    EXPECT_EQ(operatorSavesTheSecond.dialogCount(), 2);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
}

TEST_F(Snapshots, AutomaticCaptureFillsAFolderForEachLiveChannelWithoutReporting)
{
    // Like the windows of a hidden page, these have no pane to draw on.
    logic()->startRealPlay(recorder, 15, 0, StreamType::Main);
    logic()->startRealPlay(camera, 0, 70, StreamType::Main);
    logic()->setPlaySDKRender(0, kLiveWindowCount, 0);
    const QueuedSpy reports(logic(), &CGlobalLogic::capturePicture);

    CAutoCapture::Instance()->onAutoCapture(true, 1);
    // While a folder is missing or empty, the image is null, so the wait below goes on.
    const auto firstPicture = [&](const char* name) {
        const QDir folder(home.filePath("snapshots/") + name);
        return QImage(folder.filePath(folder.entryList({"*.bmp"}).value(0)));
    };
    const bool written =
        waitUntil([&] { return !firstPicture("Depot_16").isNull() && !firstPicture("Gate_1").isNull(); });
    // Stopped before the assertion, which leaves the test on failure and would let capturing run
    // on.
    CAutoCapture::UnInstance();
    ASSERT_TRUE(written);
    EXPECT_GT(firstPicture("Depot_16").pixelColor(80, 60).red(), 200);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(Snapshots, ADeviceNameCannotLeaveTheSnapshotFolder)
{
    // Both separators become underscores, and %2 must survive as text, not be taken for a
    // QString::arg placeholder.
    const QFileInfo file(CAutoCapture::GetFileFullName("../a\\%2", 0));
    EXPECT_EQ(file.path(), home.filePath("snapshots/.._a_%2_1"));
}

} // namespace
