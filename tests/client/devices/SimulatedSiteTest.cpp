/*
 * Drives a simulated recorder through the client's own device interface and checks what a client
 * would see. The fixture writes a site file into a temporary folder, builds a DeviceNetwork on it
 * and connects one device. Login is a separate step that most calls need first. Callbacks from the
 * device land in a Witness, and since they come at their own pace, tests wait on its contents with
 * waitUntil. Rewriting the site file changes a running device, while the state folder beside it
 * carries what a device keeps from one start to the next.
 */
#include "Helper.h"
#include "Witness.h"
#include "devices/simulated/PtzHead.h"
#include "devices/simulated/SiteFile.h"
#include "devices/simulated/StateFolder.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <array>
#include <future>
#include <limits>

namespace halden {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;

// Must match the address that describe() writes, or start() connects to a host where nothing
// answers.
const QString kHost = "127.0.0.20";
const Credentials kAdmin{"admin", "pass word"};
// In seconds since 1970, the end falls in 2096, so the span also holds entries made after a test
// sets the device's clock forward.
constexpr TimeSpan kAllTime{0, 4'000'000'000};

class SimulatedSite : public testing::Test {
protected:
    // Replaces the file in one step at commit(), so a network that is watching it does not read a
    // half-written text. Returns the full path.
    QString write(const QString& name, const QString& text)
    {
        QSaveFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit());
        return file.fileName();
    }

    // A recorder with small streams. Later lines replace earlier ones.
    QString describe(const QString& lines)
    {
        // The given lines follow the defaults inside [unit], so they can override a key or open a
        // further section of their own. Each call rewrites the whole file, so a setting from an
        // earlier call is gone unless it is repeated. Tests rely on these numbers: four channels,
        // and recordings at 5 pictures a second.
        return write("site.ini", "[unit]\nkind=hybrid\nanalog=2\ndigital=2\naddress=127.0.0.20\nserial=S1\n"
                                 "password=pass word\nboot_ms=0\nmain=h264 320x184 25\nextra=h265 160x120 10\n"
                                 "recorded=h264 320x184 5\n"
                                     + lines + '\n');
    }

    // Begins a new run of the program on the same state folder. A second call in one test
    // therefore shows what the device kept.
    void start(const QString& lines = {})
    {
        // The device goes before the network it came from, and the old network goes before the new
        // one is built, because it writes its state on the way out and the new one reads that.
        m_device.reset();
        m_network.reset();
        m_network = std::make_unique<DeviceNetwork>(
            DeviceNetwork::Options{describe(lines), m_folder.filePath("state"), {"none"}});
        // Makes the device without logging in, so a test can look at the login itself or at calls
        // made before it.
        m_device = m_network->connect({Vendor::Private, kHost, 34567, {}, kAdmin}, m_events);
    }

    // Each attempt uses a device of its own that is gone on return, so m_device stays as it was.
    Status tryLogin(const DeviceAddress& address) { return m_network->connect(address, m_events)->login().status(); }

    // The first picture of a new stream.
    Decoded look(int channel = 0)
    {
        // Declared before the stream, so it is destroyed after it and no frame arrives at a dead
        // viewer.
        Witness viewer;
        const auto stream = m_device->openLive(channel, StreamKind::Main, viewer);
        EXPECT_TRUE(stream && waitUntil([&] { return viewer.seen().pictures > 0; }));
        return viewer.seen().newest;
    }

    // Pulls frames until the reader reports the end, and hands them to a Witness so that
    // recordings are checked like live streams.
    Witness::Seen readAll(TimeSpan span)
    {
        Witness viewer;
        auto reader = m_device->openRecords(0, span, RecordType::All);
        EXPECT_TRUE(reader);
        while (reader) {
            const auto frame = (*reader)->read();
            EXPECT_TRUE(frame);
            // A failed read and a successful one without a frame both end the loop. The first has
            // already failed the test above; the second is the normal end of the span.
            if (!frame || !*frame)
                break;
            viewer.onFrame(**frame);
        }
        return viewer.seen();
    }

    // Members are destroyed from the last to the first: the device, the network, the witness, then
    // the folder. The network can still write its state, and the witness outlives the device that
    // reports to it.
    QTemporaryDir m_folder;
    Witness m_events;
    std::unique_ptr<DeviceNetwork> m_network;
    std::unique_ptr<Device> m_device;
};

TEST_F(SimulatedSite, AnswersToItsAddressesAndItsSerialWithTheRightPasswordOnly)
{
    start();
    const QString ipv6 = m_network->search(AddressFamily::IPv6, 0ms).at(0).network.address;
    const std::pair<DeviceAddress, int> cases[] = {
        {{Vendor::Default, kHost, 34567, {}, kAdmin}, 1},
        {{Vendor::Norvane, {}, 0, "S1", kAdmin}, 1},
        {{Vendor::Private, ipv6, 34567, {}, kAdmin}, 1},
        {{Vendor::Private, kHost, 34568, {}, kAdmin}, -5},
        {{Vendor::Private, "127.0.0.21", 34567, "S1", kAdmin}, -5},
        {{Vendor::Private, {}, 0, "S2", kAdmin}, -3},
        {{Vendor::Private, kHost, 34567, {}, {"admin", ""}}, -7},
        {{Vendor::Private, kHost, 34567, {}, {"nobody", "pass word"}}, -8},
    };
    for (const auto& [address, code] : cases)
        EXPECT_EQ(tryLogin(address).code(), code) << qPrintable(address.host + address.serial);
    // The logins above belonged to other Device objects, so this one still counts as not logged
    // in.
    EXPECT_EQ(m_device->reboot().error(), Error::Offline);
}

TEST_F(SimulatedSite, TheExampleSiteHasARecorderToStartWith)
{
    DeviceNetwork network({TALVO_EXAMPLE_SITE, m_folder.path(), {"none"}});
    EXPECT_EQ(network.search(AddressFamily::IPv4, 0ms).size(), 3U);
    // Stops the test here on a mismatch, since the next line takes the first element.
    ASSERT_EQ(network.starterDevices().size(), 1U);
    const auto recorder = network.connect(network.starterDevices()[0].address, m_events);
    ASSERT_TRUE(recorder->login());
    const auto channels = recorder->channels();
    EXPECT_THAT(*channels, Contains(Field(&ChannelInfo::hasSource, false)).Times(1));
}

TEST_F(SimulatedSite, OneSectionStandsForThousandsOfDistinctDevices)
{
    start("count=2000");
    const std::vector<FoundDevice> found = m_network->search(AddressFamily::IPv4, 0ms);
    ASSERT_EQ(found.size(), 2000U);
    EXPECT_TRUE(tryLogin({Vendor::Private, found.back().network.address, 34567, {}, kAdmin}));
}

// A Qt message handler is a plain function pointer, so the lambda installed below cannot capture.
// This static list gives it a place to write.
std::vector<std::string>& warnings()
{
    static std::vector<std::string> seen;
    return seen;
}

TEST_F(SimulatedSite, ASiteHasAHundredThousandDevicesAtMostAndSaysWhichSectionLostSome)
{
    // Section a fills the limit of 100000 exactly, so b loses its 100000 and c its single device,
    // with one warning for each section.
    const QString path = write("many.ini", "[a]\naddress=10.0.0.1\ncount=100000\n[b]\naddress=11.0.0.1\ncount=100000\n"
                                           "[c]\naddress=12.0.0.1\n");
    // The list is static and keeps its contents between runs of the test in one process.
    warnings().clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            warnings().push_back(message.toStdString());
        });
    const std::vector<sim::Profile> profiles = sim::readSiteFile(path);
    // Put back before the checks, so that later messages go where they normally do.
    qInstallMessageHandler(before);
    EXPECT_EQ(profiles.size(), 100'000U);
    // Devices of a section are numbered from 1, so the last one that fits is the last of a.
    EXPECT_EQ(profiles.back().name, "a 100000");
    EXPECT_THAT(warnings(), ElementsAre(testing::StartsWith("Site file, [b]: leaving out 100000 of its 100000"),
                                        testing::StartsWith("Site file, [c]: leaving out 1 of its 1")));
}

TEST_F(SimulatedSite, StreamsMovingPicturesWithSoundInBothCodecs)
{
    // The file counts channels from 1 and the interface from 0, so this takes channel 3 offline.
    // With two analog and two digital channels, 3 is the last valid index and 4 is an invalid
    // parameter rather than an offline channel.
    start("offline_channels=4");
    ASSERT_TRUE(m_device->login());
    for (const StreamKind kind : {StreamKind::Main, StreamKind::Extra}) {
        Witness viewer;
        const auto stream = m_device->openLive(0, kind, viewer);
        ASSERT_TRUE(viewer.waitForPictures(1));
        const Decoded first = viewer.seen().newest;
        ASSERT_TRUE(waitUntil([&] { return viewer.seen().newest.distanceTo(first, 0.3, 0.7) > 0.5; }));
        const Witness::Seen seen = viewer.seen();
        EXPECT_EQ(seen.h265, kind == StreamKind::Extra);
        EXPECT_EQ(seen.newest.size, kind == StreamKind::Main ? QSize(320, 184) : QSize(160, 120));
        EXPECT_THAT(seen.soundCodecs, Contains(14));
        EXPECT_EQ(seen.faults, 0);
    }
    EXPECT_EQ(m_device->openLive(3, StreamKind::Main, m_events).error(), Error::Offline);
    EXPECT_EQ(m_device->openLive(4, StreamKind::Main, m_events).error(), Error::InvalidParam);

    Witness listener;
    // Held in a variable because the talk has to stay open while the listener waits for sound.
    const auto talk = m_device->openTalk(listener);
    EXPECT_TRUE(waitUntil([&] { return listener.seen().soundCodecs.size() > 1; }));
}

TEST_F(SimulatedSite, LoopsAClipInPlaceOfTheScene)
{
    // The output path is appended after the split, so a folder with spaces in its name stays one
    // argument. With -bf 0 the clip has no B-frames.
    const HelperRun ffmpeg =
        runHelper(QString("ffmpeg -nostdin -v error -f lavfi -i testsrc2=s=176x144:r=30 -frames:v 5 -bf 0")
                      .split(' ', Qt::SkipEmptyParts)
                  << m_folder.filePath("loop.mp4"));
    ASSERT_TRUE(ffmpeg.succeeded()) << ffmpeg;
    start("clip=loop.mp4\nextra_clip=missing.mp4");
    ASSERT_TRUE(m_device->login());
    Witness viewer;
    const auto stream = m_device->openLive(0, StreamKind::Main, viewer);
    // The clip has 5 frames, so 12 pictures need a third pass through it.
    ASSERT_TRUE(viewer.waitForPictures(12));
    // Size and rate come from the clip and override the 320x184 at 25 of the main stream.
    EXPECT_EQ(viewer.seen().newest.size, QSize(176, 144));
    EXPECT_EQ(viewer.seen().frameRate, 30);
    EXPECT_EQ(viewer.seen().faults, 0);

    // The missing clip shows up as the end of the stream, reported to the witness, so the test
    // waits for that and not for a result of the call.
    const auto missing = m_device->openLive(0, StreamKind::Extra, m_events);
    EXPECT_TRUE(waitUntil([&] { return m_events.seen().end == Error::OpenFileFailed; }));
}

TEST_F(SimulatedSite, ThePictureFollowsPtzAndPresetsOutlastTheProgram)
{
    start("scenes=garden");
    ASSERT_TRUE(m_device->login());
    const Decoded home = look();
    // Preset 7 has not been set yet, so going to it is refused.
    EXPECT_EQ(m_device->controlPreset(0, PresetAction::Goto, 7).error(), Error::InvalidParam);
    ASSERT_TRUE(m_device->movePtz(0, {PtzMotion::Left, 8}));
    ASSERT_TRUE(waitUntil([&] { return look().distanceTo(home) > 20; }));
    // The same motion with the last value true stops the head, so that the preset and the picture
    // taken next show the same view.
    ASSERT_TRUE(m_device->movePtz(0, {PtzMotion::Left, 8, true}));
    ASSERT_TRUE(m_device->controlPreset(0, PresetAction::Set, 7));
    const Decoded turned = look();

    start("scenes=garden");
    ASSERT_TRUE(m_device->login());
    // The new run begins at the home view: the head's position is not kept, though its presets
    // are.
    EXPECT_LT(look().distanceTo(home), 10);
    // The only point of cruise 1 is preset 7, so the cruise can reach the turned view only if the
    // preset came back from the state folder.
    ASSERT_TRUE(m_device->controlCruise(0, {CruiseCommand::Action::AddPoint, 1, 7, 60}));
    ASSERT_TRUE(m_device->controlCruise(0, {CruiseCommand::Action::Start, 1}));
    EXPECT_TRUE(waitUntil([&] { return look().distanceTo(turned) < 10; }));
}

TEST_F(SimulatedSite, HasRecordingsOfEveryTypeThatShowTheirOwnTime)
{
    start();
    ASSERT_TRUE(m_device->login());
    // Two days back, so the whole day is in the past and its recordings are complete.
    const std::time_t midnight = QDate::currentDate().addDays(-2).startOfDay().toSecsSinceEpoch();
    const TimeSpan day{midnight, midnight + 86400};
    for (const RecordType type : {RecordType::Alarm, RecordType::Motion, RecordType::Regular, RecordType::Manual}) {
        const auto files = m_device->findRecords(0, day, type);
        // Each() also holds for an empty list, hence the separate check that there are files.
        EXPECT_THAT(*files,
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(Field(&RecordFile::type, type))));
    }
    const std::vector<RecordFile> all = *m_device->findRecords(0, kAllTime, RecordType::All);
    EXPECT_LE(all.back().span.end, std::time(nullptr));
    // Files come in order of time and do not overlap, though one may begin in the very second the
    // last one ended.
    for (std::size_t i = 1; i < all.size(); ++i)
        ASSERT_LE(all[i - 1].span.end, all[i].span.begin);
    // One file covers both sides of midnight, so a search by day can return a file that began the
    // day before.
    const auto across = m_device->findRecords(0, {midnight - 1, midnight + 1}, RecordType::All);
    EXPECT_EQ(across->size(), 1U);

    // Over a gap, the reader goes on with the next file, and a key frame gives its time.
    const auto gap =
        std::adjacent_find(all.begin(), all.end(), [](auto& a, auto& b) { return a.span.end < b.span.begin; });
    // One second before the gap and three after it make 4 seconds: 20 pictures at 5 a second and
    // 100 sound frames at 25 a second. The gap itself adds nothing.
    const Witness::Seen read = readAll({gap[0].span.end - 1, gap[1].span.begin + 3});
    EXPECT_EQ(read.pictures, 4 * 5);
    EXPECT_EQ(read.soundCodecs.size(), 4U * 25);
    EXPECT_THAT(read.keyTimes, ElementsAre(gap[0].span.end - 1, gap[1].span.begin, gap[1].span.begin + 2));
    // A span that only touches the files at its edges holds no recording, and this is an error at
    // opening, not an empty read.
    EXPECT_EQ(m_device->openRecords(0, {gap[0].span.end, gap[1].span.begin}, RecordType::All).error(),
              Error::InvalidParam);

    // Reading the same second twice must give identical pictures, while the second before it must
    // look different.
    const Decoded once = readAll({midnight, midnight + 1}).newest;
    EXPECT_EQ(readAll({midnight, midnight + 1}).newest.luma, once.luma);
    EXPECT_GT(readAll({midnight - 1, midnight}).newest.distanceTo(once, 0.03, 0.14), 2);
}

TEST_F(SimulatedSite, AnEditedFileRaisesAlarmsForcesResultsAndTakesTheDeviceOffline)
{
    start("alarms=motion:2");
    ASSERT_TRUE(m_device->login());
    ASSERT_TRUE(waitUntil([&] { return m_events.seen().alarms.size() == 1; }));
    // Replacing the line ends the motion alarm and raises the input alarm, which makes three
    // events with the first. The file's motion:2 and input:1 arrive as channels 1 and 0, and
    // fail=ptz:-4 makes PTZ calls return Timeout.
    describe("alarms=input:1\nfail=ptz:-4");
    ASSERT_TRUE(waitUntil([&] { return m_events.seen().alarms.size() == 3; }));
    EXPECT_THAT(m_events.seen().alarms,
                ElementsAre(std::tuple(AlarmKind::Motion, 1, true), std::tuple(AlarmKind::Motion, 1, false),
                            std::tuple(AlarmKind::Input, 0, true)));
    EXPECT_EQ(m_device->movePtz(0, {}).error(), Error::Timeout);
    const auto log = m_device->readLog(LogType::Alarm, kAllTime);
    EXPECT_THAT(
        *log, ElementsAre(Field(&LogEntry::subType, 3), Field(&LogEntry::subType, 15), Field(&LogEntry::detail, "1")));

    // Opened while the device is still online, so that both a running stream and an idle reader
    // meet the loss.
    const auto stream = m_device->openLive(0, StreamKind::Main, m_events);
    const auto reader = m_device->openRecords(0, kAllTime, RecordType::All);
    describe("online=false");
    ASSERT_TRUE(waitUntil([&] { return m_events.seen().end; }));
    EXPECT_EQ(m_events.seen().end, Error::Offline);
    EXPECT_EQ(m_events.seen().losses, 1);
    EXPECT_EQ((*reader)->read().error(), Error::Offline);
    // A device that is away refuses a new login with ConnectFailed, while what was open before
    // ends with Offline.
    EXPECT_EQ(m_device->login().error(), Error::ConnectFailed);
    EXPECT_TRUE(m_network->search(AddressFamily::IPv4, 0ms).empty());
    describe({});
    EXPECT_TRUE(waitUntil([&] { return m_device->login(); }));
}

TEST_F(SimulatedSite, ClosingEndsACallThatIsWaitingForASlowDevice)
{
    // Ten minutes, far longer than the test should take, so login can return soon only because
    // close() ends it.
    start("delay_ms=600000");
    auto login = std::async(std::launch::async, [&] { return m_device->login().error(); });
    // A timeout here shows that the call is still waiting when close() comes.
    EXPECT_EQ(login.wait_for(100ms), std::future_status::timeout);
    m_device->close();
    EXPECT_EQ(login.get(), Error::Cancelled);
}

// A call that waits for the device when it goes away ends as one whose device is offline, once the client closes the
// lost connection, as a client does.
TEST_F(SimulatedSite, ACallWaitingWhenTheDeviceGoesAwayEndsOffline)
{
    start("delay_ms=3000");
    ASSERT_TRUE(m_device->login());
    auto call = std::async(std::launch::async, [&] { return m_device->channels().status(); });
    // The delay is repeated because describe() starts again from the defaults. The edit has to
    // take effect within the 3 seconds that channels() waits.
    describe("delay_ms=3000\nonline=false");
    ASSERT_TRUE(waitUntil([&] { return m_events.seen().losses == 1; }));
    // The same close() gives Cancelled in the test above. Here the connection was lost first, and
    // that decides the error.
    m_device->close();
    EXPECT_EQ(call.get().error(), Error::Offline);
}

TEST_F(SimulatedSite, KeepsItsClockAddressAndLogOverRebootsAndRuns)
{
    const QString neighbour = "[other]\naddress=127.0.0.2";
    start(neighbour);
    ASSERT_TRUE(m_device->login());
    const std::time_t tomorrow = std::time(nullptr) + 86400;
    ASSERT_TRUE(m_device->setTime(tomorrow));
    ASSERT_TRUE(m_device->reboot());
    EXPECT_EQ(m_events.seen().losses, 1);
    ASSERT_TRUE(waitUntil([&] { return m_device->login(); }));

    const NetworkSettings free = *m_network->suggestAddress("S1");
    const NetworkSettings taken{"127.0.0.2", free.mask, free.gateway};
    // Refused changes must leave the device alone: a wrong password, a taken address and one with
    // three parts. The count of losses below would show a dropped connection.
    EXPECT_EQ(m_network->changeAddress("S1", {"admin", "wrong"}, free).error(), Error::WrongPassword);
    EXPECT_EQ(m_network->changeAddress("S1", kAdmin, taken).error(), Error::InvalidParam);
    EXPECT_EQ(m_network->changeAddress("S1", kAdmin, {"127.0.0", free.mask, free.gateway}).error(),
              Error::InvalidParam);
    ASSERT_TRUE(m_network->changeAddress("S1", kAdmin, free));
    EXPECT_EQ(m_events.seen().losses, 2);

    start(neighbour);
    EXPECT_EQ(m_device->login().error(), Error::ConnectFailed);
    m_device = m_network->connect({Vendor::Private, free.address, 34567, {}, kAdmin}, m_events);
    ASSERT_TRUE(m_device->login());
    // Starts at the time that was set, so the entries found carry the device's own clock and have
    // outlasted the restart.
    const auto log = m_device->readLog(LogType::System, {tomorrow, kAllTime.end});
    EXPECT_THAT(*log,
                ElementsAre(Field(&LogEntry::subType, 9), Field(&LogEntry::subType, 0), Field(&LogEntry::subType, 6)));
}

TEST(StateFiles, ATimeThatNoClockShowsReadsAsAMissingOne)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // 1e19 is finite but above the largest signed 64-bit integer, about 9.2e18, so testing for
    // infinity alone would let it through.
    for (const double far : {1e300, -1e300, 1e19, -kInfinity, kInfinity, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(sim::secondsIn(far), 0) << far;
    // Negative times and fractions come back unchanged: -86400.5 is not rounded.
    for (const double time : {0.0, 1.7e9, -86400.5, 4e15})
        EXPECT_EQ(sim::secondsIn(time), time);
    // A string is not converted, even if it spells a number.
    EXPECT_EQ(sim::secondsIn("1e9"), 0);
}

TEST(StateFiles, APresetNumberBeyondTheHeadsStopsReadsAsAMissingOne)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Each value is judged by itself, so one bad value does not cost the rest of the preset. Pan
    // turns full circle: 450 becomes 90 and -190 becomes 170. A missing or unusable tilt, focus or
    // iris becomes 0 and zoom becomes 0.8, as with a tilt of 46 or a zoom of 12.5. A tilt of -60
    // and a focus of -1 are still accepted.
    const struct {
        QJsonArray saved; // number, pan, tilt, zoom, focus, iris
        std::array<float, 5> reached;
    } cases[] = {
        {{1, 90.5, -30, 4, 0.5, -0.25}, {90.5F, -30, 4, 0.5F, -0.25F}},
        {{2}, {0, 0, 0.8F, 0, 0}},
        {{3, kNaN, 1e300, 1e39, -kInfinity, kInfinity}, {0, 0, 0.8F, 0, 0}},
        {{4, 450, 46, 12.5, 1.5, 200}, {90, 0, 0.8F, 0, 0}},
        {{5, -190, -60, 0.8, -1, 1}, {170, -60, 0.8F, -1, 1}},
    };
    QJsonArray presets;
    for (const auto& row : cases)
        presets.append(row.saved);
    sim::PtzHead head;
    head.restore({{"presets", presets}});
    // The head takes the time as an argument, so the test moves it by hours without waiting.
    sim::PtzHead::Time now{};
    for (const auto& row : cases) {
        const int number = row.saved[0].toInt();
        ASSERT_TRUE(head.controlPreset(PresetAction::Goto, number, now)) << number;
        now += 1h; // long enough to get there
        const sim::Pose pose = head.pose(now);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_THAT((std::array{pose.pan, pose.tilt, pose.zoom, pose.focus, pose.iris}), ElementsAreArray(row.reached))
            << number;
    }
}

TEST_F(SimulatedSite, TimesInItsStateFilesThatNoClockShowsAreLeftOut)
{
    // QSaveFile does not create folders, and no network has run yet that could have made this one.
    ASSERT_TRUE(QDir().mkpath(m_folder.filePath("state")));
    for (const QString far : {"1e300", "-1e300"}) {
        SCOPED_TRACE(far.toStdString());
        // Has to come before the files are written, or the network of the previous round would
        // overwrite them when it goes.
        m_device.reset();
        m_network.reset(); // which writes what it kept
        write("state/S1.json", QStringLiteral(R"({"clockOffset":%1,"erasedAt":%1})").arg(far));
        write("state/S1.log", QStringLiteral(R"([%1,1,9,"admin",""])").arg(far) + '\n');
        start();
        ASSERT_TRUE(m_device->login());
        const std::time_t now = std::time(nullptr);
        // The entry is not dropped: its unusable time reads as 0, so it turns up in the first
        // second of 1970.
        EXPECT_THAT(*m_device->readLog(LogType::System, {0, 1}), ElementsAre(Field(&LogEntry::subType, 9)));
        EXPECT_THAT(*m_device->readLog(LogType::Account, {now - 60, now + 60}), testing::Not(testing::IsEmpty()))
            << "the login is logged at the computer's time";
        // An erasedAt that no clock shows must not leave the recorder without recordings.
        EXPECT_THAT(*m_device->findRecords(0, kAllTime, RecordType::All), testing::Not(testing::IsEmpty()));
    }
}

TEST_F(SimulatedSite, InstallsOnlyFirmwareThatFits)
{
    start("online_version=V6.00.R01");
    ASSERT_TRUE(m_device->login());
    // A set, since a step may be reported many times with growing progress. It gathers the steps
    // of every attempt below.
    std::set<UpgradeStep> steps;
    const auto progress = [&](UpgradeStep step, int) { steps.insert(step); };
    EXPECT_EQ(m_device->upgrade(m_folder.filePath("none"), progress).error(), Error::OpenFileFailed);
    // Text that is no firmware, another model and an older version each get their own code. The
    // last one fits, and also shows that spaces around the equals sign are accepted.
    const std::pair<const char*, int> cases[] = {
        {"a holiday photo", -11805},
        {"[firmware]\nversion=V5.00.R01\nmodel=SIM-CAM", -11807},
        {"[firmware]\nversion=V4.02.R09", -11810},
        {"[firmware]\nversion = V5.00.R01\nmodel = SIM-HVR\n", 1},
    };
    for (const auto& [content, code] : cases)
        EXPECT_EQ(m_device->upgrade(write("firmware.bin", content), progress).code(), code) << content;
    EXPECT_THAT(steps, ElementsAre(UpgradeStep::Starting, UpgradeStep::Sending, UpgradeStep::Installing));
    // Installing ends the session, so the test logs in again, trying until the device is back,
    // before it reads the new version.
    ASSERT_TRUE(waitUntil([&] { return m_device->login(); }));
    EXPECT_EQ(m_device->login()->version, "V5.00.R01");

    ASSERT_TRUE(m_device->upgradeOnline(progress));
    ASSERT_TRUE(waitUntil([&] { return m_device->login(); }));
    EXPECT_EQ(m_device->login()->version, "V6.00.R01");
    // The device already runs V6.00.R01, the version offered online, so there is nothing to
    // install.
    EXPECT_EQ(m_device->upgradeOnline(progress).error(), Error::FirmwareVersion);
}

} // namespace
} // namespace halden
