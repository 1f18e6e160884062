/*
 * Sets up a complete simulated site for each test: one-second clips, a site file that names them,
 * and a logged-in client with both devices connected. The environment variables point to the
 * temporary folder, so they are set before the first singleton is created. Tests can rewrite the
 * site file later to change the camera's state.
 */
#include "LiveSite.h"

#include "CGlobalData.h"
#include "CModelManager.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Helper.h"

#include <QSaveFile>

void LiveSite::SetUp()
{
    for (const char* colour : {"red", "lime", "blue"})
        makeClip(colour);
    writeSite(true);
    qputenv("TALVO_HOME", QFile::encodeName(home.path()));
    qputenv("TALVO_SITE", QFile::encodeName(home.filePath("site.ini")));

    toasts.emplace();
    CModelManager::Instance();
    ASSERT_EQ(logic()->userLogin("admin", {}, 0, ""), ClientResult::Success);
    logic()->setCapturePath(home.filePath("snapshots"));
    logic()->updateDeviceList();

    // The spy must exist before the logins start, or an early connection would go uncounted.
    QSignalSpy connections(logic(), &CGlobalLogic::deviceConnected);
    logic()->enableAutoModDeviceIP(false); // starts the logins
    ASSERT_TRUE(waitUntil([&] { return connections.size() == 2; }));
    // The conditional picks the member that is assigned, so any device that is not a camera is
    // taken as the recorder.
    for (const Halden_DeviceInfo& device : logic()->devicesOfGroup(0))
        (device.deviceClass == DeviceClass::IpCamera ? camera : recorder) = device.deviceId;
}

void LiveSite::TearDown()
{
    CGlobalLogic::Uninstance();
    CModelManager::Uninstance();
    CGlobalData::UnInstance();
    FancyMessageBox::UnInstance();
}

// The online line falls into the [Gate] section because that one is written last, so it applies to
// the camera alone. QSaveFile replaces the old file only on commit, so a reader never meets a
// half-written one.
void LiveSite::writeSite(bool cameraOnline, const QByteArray& cameraLines)
{
    QSaveFile site(home.filePath("site.ini"));
    ASSERT_TRUE(site.open(QIODevice::WriteOnly));
    site.write("[Depot]\nkind=nvr\naddress=127.0.0.20\nstored=true\ndigital=64\nclip=red.mp4\nextra_clip=lime.mp4\n"
               "[Gate]\nkind=camera\naddress=127.0.0.21\nstored=true\nclip=blue.mp4\n");
    site.write(cameraOnline ? "online=true\n" : "online=false\n");
    site.write(cameraLines);
    ASSERT_TRUE(site.commit());
}

// The id is read from the structure after the call, as appendTourProject fills it in there.
int LiveSite::addTourProject(const QString& name, int paneCount, long deviceId, int stayTime)
{
    tagHalden_ProjectInfo project;
    FixedText::write(project.projectName, name);
    project.windowCount = paneCount;
    project.stayTime = stayTime;
    project.windows[0] = {true, deviceId, 0, StreamType::Main};
    EXPECT_GT(logic()->appendTourProject(&project), 0);
    return project.projectId;
}

// Five frames of one plain colour; without B-frames they are decoded in the order in which they
// are shown.
void LiveSite::makeClip(const QString& colour)
{
    const QString source = "color=" + colour + ":size=160x120:rate=5:duration=1";
    const HelperRun ffmpeg = runHelper({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i", source, "-c:v",
                                        "libx264", "-bf", "0", "-pix_fmt", "yuv420p", home.filePath(colour + ".mp4")});
    ASSERT_TRUE(ffmpeg.succeeded()) << ffmpeg;
}
