#include "TestCamera.h"
#include "Witness.h"
#include "devices/onvif/Relay.h"
#include "devices/onvif/RtspRelay.h"
#include "devices/onvif/RtspSession.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <future>
#include <mutex>

namespace halden {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;

// Short enough that no test waits out what a camera on a real network is given.
onvif::Timeouts shortTimeouts()
{
    onvif::Timeouts timeouts;
    timeouts.request = 3s;
    timeouts.streamStart = 3s;
    timeouts.silence = 2s;
    timeouts.streamRetry = 300ms;
    timeouts.subscription = 3s;
    timeouts.pull = 1s;
    timeouts.pingPause = 500ms;
    timeouts.pingLimit = 1s;
    return timeouts;
}

class Onvif : public testing::Test {
protected:
    void start(const QString& options = {}, const QString& password = "secret", const QString& host = "127.0.0.1")
    {
        m_device.reset();
        m_camera = std::make_unique<TestCamera>(options.split(' ', Qt::SkipEmptyParts));
        m_device = m_network.connect({Vendor::Onvif, host, m_camera->port(), {}, {"admin", password}}, m_events);
    }

    std::unique_ptr<Stream> watch(Witness& viewer, StreamKind kind = StreamKind::Main, int channel = 0)
    {
        auto stream = m_device->openLive(channel, kind, viewer);
        return stream ? std::move(*stream) : nullptr;
    }

    bool waitForAlarms(std::size_t count)
    {
        return waitUntil([&] { return m_events.seen().alarms.size() >= count; });
    }

    DeviceNetwork m_network{{}, shortTimeouts()};
    Witness m_events;
    std::unique_ptr<TestCamera> m_camera;
    std::unique_ptr<Device> m_device;
};

struct Variety {
    const char* name;
    const char* options;
    QSize size = {640, 360};
    int soundCodec = 14;
};

void PrintTo(const Variety& variety, std::ostream* out)
{
    *out << variety.options;
}

class OnvifVariety : public Onvif, public testing::WithParamInterface<Variety> {};

TEST_P(OnvifVariety, PlaysTheLargestAndTheSmallestProfile)
{
    const QString password = "p@ss:w/rd%41+#";
    start(GetParam().options + (" --password " + password), password);
    ASSERT_EQ(m_device->login().code(), 1);
    Witness main;
    Witness extra;
    const auto streams = std::pair(watch(main), watch(extra, StreamKind::Extra));
    // Through a second key frame. A loaded computer may take any time over the largest pictures: a stream that ends
    // fails here at once, and one that stalls at the test's time limit.
    ASSERT_TRUE(main.waitForPictures(30, kUntilTheTestTimesOut));
    ASSERT_TRUE(extra.waitForPictures(1, kUntilTheTestTimesOut));

    const Witness::Seen seen = main.seen();
    EXPECT_EQ(seen.faults, 0);
    EXPECT_EQ(seen.newest.size, GetParam().size);
    EXPECT_EQ(extra.seen().newest.size, QSize(320, 184));
    EXPECT_EQ(seen.h265, QString(GetParam().options).contains("h265"));
    EXPECT_EQ(seen.frameRate, 25);
    EXPECT_NEAR(seen.keyTimes.back(), std::time(nullptr), 120);
    EXPECT_EQ(seen.soundCodecs.empty(), GetParam().soundCodec == 0);
    EXPECT_THAT(seen.soundCodecs, Each(GetParam().soundCodec));
    EXPECT_EQ(m_camera->said("refused"), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, OnvifVariety,
    testing::Values(
        Variety{"Plain", "--quirk no-replay"},
        Variety{"H265MuLaw", "--codec h265 --audio pcmu --quirk media2", {640, 360}, 10},
        Variety{"OtherAudio", "--audio aac", {640, 360}, 0}, Variety{"ClockOff", "--quirk clock-off"},
        Variety{"PrivateClockOff", "--quirk clock-off --quirk private-clock"},
        Variety{"DigestOnly", "--quirk digest-only"}, Variety{"ForeignHost", "--quirk foreign-host"},
        Variety{"SetsOnlyInSdp", "--quirk sdp-only"}, Variety{"H265SetsOnlyInSdp", "--codec h265 --quirk sdp-only"},
        Variety{"OddSize", "--size 650x366", {650, 366}}, Variety{"TooWideForThePlayer", "--size 5120x160", {400, 224}},
        Variety{"TimestampJumps", "--quirk timestamp-jumps"}, Variety{"Largest", "--size 4096x3000", {4096, 3000}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Onvif, TellsItsClassAndChannelsAndPretendsNothingElse)
{
    start({}, "secret", "localhost");
    const auto camera = m_device->login();
    ASSERT_TRUE(camera);
    EXPECT_EQ(std::tuple(camera->deviceClass, camera->channelCount(), camera->alarmInputs),
              std::tuple(DeviceClass::Camera, 1, 2));
    EXPECT_EQ(camera->serial + ' ' + camera->mac + ' ' + camera->model, "TC0001 02:00:00:00:00:01 Test Camera");
    EXPECT_EQ(m_device->findRecords(0, {}, RecordType::All).error(), Error::NotSupported);
    EXPECT_EQ(m_device->movePtz(0, {PtzMotion::IrisOpen}).error(), Error::NotSupported);
    EXPECT_EQ(m_device->openLive(1, StreamKind::Main, m_events).error(), Error::InvalidParam);

    start("--channels 3");
    const auto encoder = m_device->login();
    ASSERT_TRUE(encoder);
    EXPECT_EQ(std::pair(encoder->deviceClass, encoder->channelCount()), std::pair(DeviceClass::Dvr, 3));
}

TEST_F(Onvif, PresentsAWrongPasswordOnce)
{
    for (const char* options : {"", "--quirk digest-only", "--quirk clock-off"}) {
        start(options, "wrong");
        EXPECT_EQ(m_device->login().error(), Error::WrongPassword) << options;
        EXPECT_EQ(m_camera->said("refused").size(), 1) << options;
    }
}

// The camera checks its tokens by the real time, whatever it tells: the client falls back on the time of its replies.
TEST_F(Onvif, ATimeFarFromAnyRealOneDoesNotDateTheToken)
{
    for (const char* options : {"--quirk absurd-clock", "--quirk absurd-clock --quirk clock-off"}) {
        start(options);
        EXPECT_TRUE(m_device->login()) << options;
        EXPECT_EQ(m_camera->said("refused"), QStringList()) << options;
    }
}

TEST_F(Onvif, APasswordChangedMeanwhileEndsTheConnection)
{
    // Found out by the events, and by a stream that tries to resume.
    for (const char* options : {"", "--channels 2 --quirk no-events"}) {
        start(options);
        const int before = m_events.seen().losses;
        ASSERT_TRUE(m_device->login());
        Witness viewer;
        const auto stream = watch(viewer, StreamKind::Extra);
        ASSERT_TRUE(viewer.waitForPictures(1));
        ASSERT_TRUE(*options || m_camera->waitUntilSaid("subscribed"));
        m_camera->command("password other");
        m_camera->command(*options ? "quirk silent on" : "event motion 0 on");
        ASSERT_TRUE(waitUntil([&] { return m_events.seen().losses > before; })) << options;
        EXPECT_EQ(m_device->login().error(), Error::WrongPassword);
        EXPECT_LE(m_camera->said("refused").size(), 4) << "cameras lock an account at five";
    }
}

TEST_F(Onvif, ACameraThatIsStartingUpIsWorthAnotherLogin)
{
    for (const QString options : {"", " --quirk media2"}) {
        start("--quirk starting-up" + options);
        EXPECT_EQ(m_device->login().error(), Error::Failed); // NotSupported would end the attempts
        m_camera->command("quirk starting-up off");
        EXPECT_TRUE(m_device->login());
    }
}

TEST_F(Onvif, SteersRebootsAndSetsTheClock)
{
    start("--quirk clock-off");
    ASSERT_TRUE(m_device->login());
    ASSERT_TRUE(m_device->setTime(1'700'000'000)); // every later token needs the new time
    EXPECT_TRUE(m_camera->waitUntilSaid("time Manual false 1700000000"));

    const std::pair<PtzMove, const char*> moves[] = {
        {{PtzMotion::DownLeft, 4}, "move -0.5 -0.5"},       {{PtzMotion::Up, 8}, "move 0 1"},
        {{PtzMotion::Up, 8, true}, "stop true false"},      {{PtzMotion::ZoomOut, 2}, "zoom -0.25"},
        {{PtzMotion::ZoomOut, 2, true}, "stop false true"}, {{PtzMotion::FocusNear, 8}, "focus source0 -1"},
        {{PtzMotion::FocusNear, 8, true}, "stop-focus"},
    };
    for (const auto& [move, heard] : moves) {
        ASSERT_TRUE(m_device->movePtz(0, move)) << heard;
        EXPECT_TRUE(m_camera->waitUntilSaid(heard)) << heard;
    }

    // The camera gives preset 9 the token 1, which must not be taken for preset 1.
    EXPECT_TRUE(m_device->controlPreset(0, PresetAction::Set, 9));
    EXPECT_EQ(m_device->controlPreset(0, PresetAction::Goto, 1).error(), Error::InvalidParam);
    EXPECT_TRUE(m_device->controlPreset(0, PresetAction::Set, 9));
    EXPECT_TRUE(m_device->controlPreset(0, PresetAction::Goto, 9));
    EXPECT_TRUE(m_camera->waitUntilSaid("set-preset 1", 2) && m_camera->waitUntilSaid("goto-preset 1"));
    EXPECT_TRUE(m_device->controlPreset(0, PresetAction::Clear, 9));
    EXPECT_EQ(m_device->controlPreset(0, PresetAction::Goto, 9).error(), Error::InvalidParam);

    EXPECT_TRUE(m_device->reboot());
    EXPECT_TRUE(m_camera->waitUntilSaid("reboot"));
}

TEST_F(Onvif, EventsBecomeAlarmsOnceEachThoughSubscriptionsExpire)
{
    start("--channels 2 --quirk short-subscription --quirk foreign-host");
    ASSERT_TRUE(m_device->login());
    m_camera->command("event motion 1 on");
    ASSERT_TRUE(waitForAlarms(1));
    ASSERT_TRUE(m_camera->waitUntilSaid("subscribed", m_camera->said("subscribed").size() + 1));
    m_camera->command("quirk short-subscription off");
    std::size_t count = 1;
    for (const char* event : {"event input 1 on", "event tamper 0 on", "event motion 1 off"}) {
        m_camera->command(event);
        ASSERT_TRUE(waitForAlarms(++count));
    }
    EXPECT_THAT(m_events.seen().alarms,
                ElementsAre(std::tuple(AlarmKind::Motion, 1, true), std::tuple(AlarmKind::Input, 1, true),
                            std::tuple(AlarmKind::Blind, 0, true), std::tuple(AlarmKind::Motion, 1, false)));
    EXPECT_EQ(m_events.seen().losses, 0);
}

// Gathers what this process warns of.
class Warnings {
public:
    Warnings()
    {
        s_taken.clear();
        s_previous = qInstallMessageHandler(take);
    }
    ~Warnings() { qInstallMessageHandler(s_previous); }

    QStringList taken() const
    {
        const std::lock_guard lock(s_mutex);
        return s_taken;
    }

private:
    static void take(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        const std::lock_guard lock(s_mutex);
        if (type == QtWarningMsg)
            s_taken.append(message);
    }

    static inline std::mutex s_mutex;
    static inline QStringList s_taken;
    static inline QtMessageHandler s_previous = nullptr;
};

// Without a list of its inputs, the camera's tokens are numbered in the order in which they first come.
TEST_F(Onvif, AnEventIsRaisedOnlyForTheChannelOrInputThatItNames)
{
    const Warnings warnings;
    start("--channels 2 --quirk no-input-list");
    ASSERT_TRUE(m_device->login());
    ASSERT_TRUE(m_camera->waitUntilSaid("subscribed"));
    // The camera has told of input0 and input1. A token has 64 characters at most.
    const QStringList events = {"motion 2", "tamper 7", "input " + QString(59, 'a') + "b",
                                "input " + QString(58, 'a') + "b", "input " + QString(58, 'a') + "c"};
    for (const QString& event : events)
        m_camera->command("event " + event + " on");
    for (int input = 4; input <= 64; ++input) // the 64th token is input63
        m_camera->command(QStringLiteral("event input %1 on").arg(input));
    m_camera->command("event tamper 1 on");
    ASSERT_TRUE(waitUntil([&] { return m_events.seen().alarms.size() >= 63; }));

    std::vector<std::tuple<AlarmKind, int, bool>> expected;
    for (int input = 2; input <= 63; ++input)
        expected.emplace_back(AlarmKind::Input, input, true);
    expected.emplace_back(AlarmKind::Blind, 1, true);
    EXPECT_EQ(m_events.seen().alarms, expected);
    const QStringList dropped = warnings.taken().filter("dropped an event");
    EXPECT_EQ(dropped.filter("names no channel or input that the camera has told of").size(), 3)
        << qPrintable(dropped.join('\n'));
    EXPECT_EQ(dropped.filter("input64\", which names an input beyond the 64 that are kept").size(), 1)
        << qPrintable(dropped.join('\n'));
}

// The camera lists 66 inputs, and tells of none until it changes. It may list them where only its list of services
// tells, and give an input a token longer than any that is kept unlisted.
TEST_F(Onvif, AnInputIsNumberedByTheCamerasOwnList)
{
    using Alarm = std::tuple<AlarmKind, int, bool>;
    const QString longToken = QString(75, 'x');
    const struct {
        QString quirks;
        QStringList events;
        std::vector<Alarm> alarms;
    } cases[] = {
        {"",
         {"input 5 on", "input 1 on", "input 66 on", "input 64 on", "input 63 on", "input 1 off"},
         {{AlarmKind::Input, 5, true},
          {AlarmKind::Input, 1, true},
          {AlarmKind::Input, 63, true},
          {AlarmKind::Input, 1, false}}},
        {"--quirk io-only-in-services --quirk long-input-token",
         {"input 5 on", "input 66 on", "input 64 on", "input " + longToken + " on"},
         {{AlarmKind::Input, 5, true}, {AlarmKind::Input, 0, true}}},
    };
    for (const auto& [quirks, events, alarms] : cases) {
        const Warnings warnings;
        start("--inputs 66 --quirk quiet-inputs " + quirks);
        const std::size_t before = m_events.seen().alarms.size();
        ASSERT_TRUE(m_device->login()) << qPrintable(quirks);
        ASSERT_TRUE(m_camera->waitUntilSaid("subscribed")) << qPrintable(quirks);
        for (const QString& event : events)
            m_camera->command("event " + event);
        ASSERT_TRUE(waitForAlarms(before + alarms.size())) << qPrintable(quirks);

        const std::vector<Alarm> seen = m_events.seen().alarms;
        EXPECT_EQ(std::vector(seen.begin() + std::ptrdiff_t(before), seen.end()), alarms) << qPrintable(quirks);
        const QStringList dropped = warnings.taken().filter("dropped an event");
        ASSERT_EQ(dropped.size(), 2) << qPrintable(dropped.join('\n'));
        EXPECT_THAT(dropped[0].toStdString(), testing::HasSubstr("input66\", which names no channel or input that"));
        EXPECT_THAT(dropped[1].toStdString(), testing::HasSubstr("input64\", which names an input beyond the 64"));
    }
}

// The camera lets a subscription lapse at its end unless it is renewed, and refuses a request without a MessageID.
TEST_F(Onvif, RenewsASubscriptionThatTheCameraWouldLetLapse)
{
    start();
    ASSERT_TRUE(m_device->login());
    ASSERT_TRUE(m_camera->waitUntilSaid("renewed", 3)); // well past the end of what was first granted
    m_camera->command("event motion 0 on");
    ASSERT_TRUE(waitForAlarms(1));
    EXPECT_EQ(m_camera->said("subscribed").size(), 1);
    EXPECT_EQ(m_camera->said("unaddressed"), QStringList());
    EXPECT_EQ(m_events.seen().losses, 0);
}

TEST_F(Onvif, KeepsAShortSessionAliveAndFollowsAChangeOfSize)
{
    start("--quirk short-session");
    ASSERT_TRUE(m_device->login());
    const auto stream = watch(m_events);
    ASSERT_TRUE(m_events.waitForPictures(1));
    m_camera->command("quirk other-size on");
    ASSERT_TRUE(m_events.waitForPictures(6 * 25));
    EXPECT_EQ(m_events.seen().newest.size, QSize(480, 272));
    EXPECT_EQ(m_events.seen().faults, 0);
}

// The loss of the pictures outlasts the camera's: the next login is there before them, and its stream waits for them.
TEST_F(Onvif, ACameraLostWithoutItsPicturesIsBackBeforeThem)
{
    start();
    ASSERT_TRUE(m_device->login());
    const auto stream = watch(m_events);
    ASSERT_TRUE(m_events.waitForPictures(1));
    m_camera->command("rtsp off");
    ASSERT_TRUE(waitForAlarms(1));
    m_camera->command("onvif off");
    ASSERT_TRUE(waitUntil([&] { return m_events.seen().end; }));
    EXPECT_EQ(m_events.seen().end, Error::Offline);
    EXPECT_EQ(m_events.seen().losses, 1);

    m_camera->command("onvif on");
    m_device = m_network.connect({Vendor::Onvif, "127.0.0.1", m_camera->port(), {}, {"admin", "secret"}}, m_events);
    m_device->carryVideoLoss({0, 3}); // the camera has no channel 3 any more
    ASSERT_TRUE(m_device->login());
    Witness viewer;
    const auto again = watch(viewer);
    ASSERT_TRUE(waitForAlarms(2));
    m_camera->command("event signal 0 off"); // its own signal is there, as a camera says when it is subscribed to
    m_camera->command("event tamper 0 on");
    ASSERT_TRUE(waitForAlarms(3));
    m_camera->command("rtsp on");
    ASSERT_TRUE(viewer.waitForPictures(1));
    ASSERT_TRUE(waitForAlarms(4));
    EXPECT_THAT(m_events.seen().alarms,
                ElementsAre(std::tuple(AlarmKind::VideoLoss, 0, true), std::tuple(AlarmKind::VideoLoss, 3, false),
                            std::tuple(AlarmKind::Blind, 0, true), std::tuple(AlarmKind::VideoLoss, 0, false)));
    EXPECT_EQ(viewer.seen().end, std::nullopt);
    EXPECT_EQ(m_events.seen().losses, 1);
}

// The last window that waits for the pictures is given to another while the login is being reported, when the login
// has taken up the loss already.
TEST_F(Onvif, ALossThatEndsDuringTheLoginIsNotTakenUpByItsStreams)
{
    start();
    m_camera->command("rtsp off");
    m_device->carryVideoLoss({0});
    ASSERT_TRUE(m_device->login());
    m_device->carryVideoLoss({});
    ASSERT_TRUE(waitForAlarms(1));

    Witness viewer;
    const auto stream = watch(viewer);
    ASSERT_TRUE(waitUntil([&] { return viewer.seen().end; })); // as a stream that never played, with nothing to carry
    EXPECT_THAT(m_events.seen().alarms, ElementsAre(std::tuple(AlarmKind::VideoLoss, 0, false)));
}

// A camera tells of a loss once, so that a stream that ended it would lose it for good. The camera's tamper alarm shows
// how far its events have come.
TEST_F(Onvif, AVideoLossThatTheCameraReportsEndsOnlyByTheCamerasWord)
{
    for (const bool isCarried : {false, true}) {
        start();
        if (isCarried)
            m_device->carryVideoLoss({0});
        const std::size_t before = m_events.seen().alarms.size();
        ASSERT_TRUE(m_device->login());
        ASSERT_TRUE(m_camera->waitUntilSaid("subscribed"));
        m_camera->command("rtsp off");
        m_camera->command("event signal 0 on");
        m_camera->command("event tamper 0 on");
        ASSERT_TRUE(waitForAlarms(before + (isCarried ? 1 : 2))) << isCarried;

        Witness blank; // one that never plays, closed before any picture
        watch(blank).reset();
        m_camera->command("rtsp on");
        Witness viewer;
        const auto stream = watch(viewer);
        ASSERT_TRUE(viewer.waitForPictures(1)) << isCarried;
        m_camera->command("event tamper 0 off");
        m_camera->command("event signal 0 off");
        ASSERT_TRUE(waitForAlarms(before + (isCarried ? 3 : 4))) << isCarried;

        std::vector<std::tuple<AlarmKind, int, bool>> expected;
        if (!isCarried)
            expected.emplace_back(AlarmKind::VideoLoss, 0, true);
        expected.insert(expected.end(), {std::tuple(AlarmKind::Blind, 0, true), std::tuple(AlarmKind::Blind, 0, false),
                                         std::tuple(AlarmKind::VideoLoss, 0, false)});
        const std::vector<std::tuple<AlarmKind, int, bool>> alarms = m_events.seen().alarms;
        EXPECT_EQ(std::vector(alarms.begin() + before, alarms.end()), expected) << isCarried;
    }
}

TEST_F(Onvif, ACameraThatRefusesTheProfileItPlayedIsLoggedInAgain)
{
    start();
    ASSERT_TRUE(m_device->login());
    const auto stream = watch(m_events, StreamKind::Extra);
    ASSERT_TRUE(m_events.waitForPictures(1));
    m_camera->command("quirk other-profiles on");
    m_camera->command("rtsp off"); // so that the stream asks for its profile again
    m_camera->command("rtsp on");
    ASSERT_TRUE(waitUntil([&] { return m_events.seen().end; }));
    EXPECT_EQ(m_events.seen().end, Error::Offline);
    EXPECT_EQ(m_events.seen().losses, 1);

    ASSERT_TRUE(m_device->login());
    Witness viewer;
    const auto again = watch(viewer, StreamKind::Extra);
    EXPECT_TRUE(viewer.waitForPictures(1));
}

TEST_F(Onvif, ASilentChannelOfSeveralIsAVideoLossAndResumes)
{
    start("--channels 2");
    ASSERT_TRUE(m_device->login());
    const auto stream = watch(m_events, StreamKind::Extra, 1);
    ASSERT_TRUE(m_events.waitForPictures(1));
    m_camera->command("quirk silent on");
    ASSERT_TRUE(waitForAlarms(1));
    m_camera->command("quirk silent off");
    ASSERT_TRUE(m_events.waitForPictures(2));
    EXPECT_THAT(m_events.seen().alarms,
                ElementsAre(std::tuple(AlarmKind::VideoLoss, 1, true), std::tuple(AlarmKind::VideoLoss, 1, false)));
    EXPECT_EQ(m_events.seen().losses, 0);
}

TEST_F(Onvif, NoticesALossWhileNobodyWatches)
{
    for (const char* options : {"", "--quirk no-events"}) {
        start(options);
        const int before = m_events.seen().losses;
        ASSERT_TRUE(m_device->login());
        m_camera->powerOff();
        ASSERT_TRUE(waitUntil([&] { return m_events.seen().losses > before; }));
        EXPECT_EQ(m_device->reboot().error(), Error::Offline);
        EXPECT_EQ(m_device->login().error(), Error::ConnectFailed);
    }
}

TEST_F(Onvif, PicturesGoOnWhileTheServicesHang)
{
    start("--quirk no-events");
    ASSERT_TRUE(m_device->login());
    const auto stream = watch(m_events, StreamKind::Extra);
    ASSERT_TRUE(m_events.waitForPictures(1));
    m_camera->command("quirk hang on");
    ASSERT_TRUE(m_camera->waitUntilSaid("hanging", 2)); // one ping has gone unanswered
    EXPECT_TRUE(m_events.waitForPictures(2));
    EXPECT_EQ(m_events.seen().losses, 0);
}

TEST_F(Onvif, BreaksOffAPictureThatNeverEnds)
{
    start("--quirk endless-picture");
    ASSERT_TRUE(m_device->login());
    const auto stream = watch(m_events);
    ASSERT_TRUE(m_camera->waitUntilSaid("flooded"));
    const int megabytes = m_camera->said("flooded").first().section(' ', 1).toInt();
    EXPECT_LT(megabytes, 64); // the largest frame, and what the sockets hold
    EXPECT_EQ(m_camera->said("setup").size(), 8) << "each stream may gather a picture of its own";
    EXPECT_TRUE(waitUntil([&] { return m_events.seen().end; }));
}

// How much more memory this process has held at its most since this was made, in MB.
class MemoryPeak {
public:
    MemoryPeak()
        : m_start(resident("VmRSS"))
    {
        QFile peak("/proc/self/clear_refs");
        if (!peak.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || peak.write("5") != 1)
            ADD_FAILURE() << "the peak cannot be reset";
    }

    int growth() const { return resident("VmHWM") - m_start; }

private:
    static int resident(const char* field)
    {
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        const QRegularExpression line(QString(field) + R"(:\s*(\d+) kB)");
        return line.match(status.readAll()).captured(1).toInt() / 1024;
    }

    int m_start;
};

TEST_F(Onvif, GivesUpADescriptionThatNeverEnds)
{
    for (const auto& [quirk, error] :
         {std::pair("endless-description", Error::Failed), {"endless-header", Error::Failed}}) {
        start(QString("--quirk ") + quirk);
        ASSERT_TRUE(m_device->login());
        const MemoryPeak memory;
        Witness viewer;
        const auto stream = watch(viewer);
        ASSERT_TRUE(waitUntil([&] { return viewer.seen().end; })) << quirk;
        EXPECT_EQ(viewer.seen().end, error) << quirk;
        ASSERT_TRUE(m_camera->waitUntilSaid("described")) << quirk;
        EXPECT_LT(m_camera->said("described").first().section(' ', 1).toInt(), 64) << quirk;
        EXPECT_LT(memory.growth(), 200) << quirk;
    }
}

// libavformat keeps the body of a refusal that it answers with credentials, and would keep one on every retry. A body
// too large to go on is counted through all the same, and the refusal is answered.
TEST_F(Onvif, ARefusalsBodyIsKeptNowhereHoweverOftenTheStreamRetries)
{
    constexpr int kRetries = 8;
    for (const char* quirk : {"wordy-refusal", "huge-refusal"}) {
        start();
        ASSERT_TRUE(m_device->login());
        Witness viewer;
        const auto stream = watch(viewer);
        ASSERT_TRUE(viewer.waitForPictures(1)) << quirk;
        m_camera->command(QString("quirk %1 on").arg(quirk));
        const MemoryPeak memory;
        m_camera->command("rtsp off");
        ASSERT_TRUE(m_camera->waitUntilSaid("refused plainly", kRetries)) << quirk;
        EXPECT_TRUE(m_camera->waitUntilSaid("refused with-credentials", kRetries - 1)) << quirk;
        EXPECT_LT(memory.growth(), 16) << quirk << ": eight bodies of 8 MB would be 64";
        // The camera's own server answers behind the refusals again, and its refusal gains the body too.
        m_camera->command("rtsp on");
        EXPECT_TRUE(viewer.waitForPictures(1)) << quirk;
        EXPECT_EQ(m_camera->said("refused on-the-way").size(), 1) << quirk;
        EXPECT_EQ(viewer.seen().end, std::nullopt) << quirk;
    }
}

// However often the stream retries, and another of the same is opened, as a window opened again is.
TEST_F(Onvif, ACameraThatKeepsBeingRefusedIsWarnedOfOnceUntilItsPicturesReturn)
{
    const Warnings warnings;
    const auto warned = [&] { return warnings.taken().filter("had its RTSP stream refused for"); };
    start();
    ASSERT_TRUE(m_device->login());
    Witness viewer;
    const auto stream = watch(viewer);
    ASSERT_TRUE(viewer.waitForPictures(1));
    for (int round = 1; round <= 2; ++round) {
        const int refused = m_camera->said("refused plainly").size();
        m_camera->command("quirk huge-description on");
        m_camera->command("rtsp off");
        ASSERT_TRUE(m_camera->waitUntilSaid("refused plainly", refused + 3)) << round;
        Witness other;
        const auto again = watch(other);
        ASSERT_TRUE(m_camera->waitUntilSaid("refused plainly", refused + 8)) << round;
        EXPECT_EQ(warned().size(), round) << qPrintable(warned().join('\n'));

        m_camera->command("quirk huge-description off");
        m_camera->command("rtsp on");
        ASSERT_TRUE(viewer.waitForPictures(1)) << round;
    }
    EXPECT_EQ(warned().filter(QRegularExpression("refused for a body of 8388608 bytes, more than \\d+$")).size(), 2)
        << qPrintable(warned().join('\n'));
}

TEST_F(Onvif, AReplyWithoutEndBlocksNeitherAnotherCameraNorClosing)
{
    TestCamera other;
    const auto otherDevice =
        m_network.connect({Vendor::Onvif, "127.0.0.1", other.port(), {}, {"admin", "secret"}}, m_events);
    ASSERT_TRUE(otherDevice->login());
    Witness otherViewer;
    const auto otherStream = otherDevice->openLive(0, StreamKind::Extra, otherViewer);
    ASSERT_TRUE(otherStream && otherViewer.waitForPictures(1));

    start("--quirk slow-header");
    ASSERT_TRUE(m_device->login());
    auto stream = watch(m_events);
    ASSERT_TRUE(m_camera->waitUntilSaid("describing"));
    EXPECT_TRUE(otherViewer.waitForPictures(25));
    const auto closing = std::chrono::steady_clock::now();
    stream.reset();
    m_device->close();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 1s);
    EXPECT_TRUE(m_camera->waitUntilSaid("described")); // the client hung up
    EXPECT_EQ(m_events.seen().end, std::nullopt);
}

TEST_F(Onvif, RefusesHostileReplies)
{
    start();
    // How many replies each quirk makes endless: the clock's and the first description's, or the first refusal.
    const std::pair<const char*, int> cases[] = {
        {"endless-reply", 2}, {"endless-headers", 2}, {"endless-refusal", 1}, {"deep-reply", 0}, {"entities", 0},
    };
    int endless = 0;
    for (const auto& [quirk, replies] : cases) {
        m_camera->command(QString("quirk %1 on").arg(quirk));
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(m_device->login().error(), Error::Failed) << quirk;
        // A login that waited for a network thread to give up would wait out a request's patience; one cut off at
        // the limit ends before that, however busy the machine.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, shortTimeouts().request)
            << quirk << ": nothing waits for a network thread";
        m_camera->command(QString("quirk %1 off").arg(quirk));
        endless += replies;
        ASSERT_TRUE(m_camera->waitUntilSaid("overflowed", endless)) << quirk;
    }
    // Each endless reply was cut off soon after the limit, not read on in the background.
    for (const QString& megabytes : m_camera->said("overflowed"))
        EXPECT_LT(megabytes.section(' ', 1).toInt(), 24) << qPrintable(megabytes);
    EXPECT_TRUE(m_device->login());
    const auto closing = std::chrono::steady_clock::now();
    m_device->close();
    EXPECT_LT(std::chrono::steady_clock::now() - closing, 1s);
}

TEST_F(Onvif, AStreamGoesNowhereButToTheCamera)
{
    for (const auto& [options, error] :
         {std::pair("--quirk file-uri", Error::NotSupported), {"--quirk redirect", Error::ConnectFailed}}) {
        start(options);
        ASSERT_TRUE(m_device->login());
        Witness viewer;
        const auto stream = watch(viewer);
        ASSERT_TRUE(waitUntil([&] { return viewer.seen().end; }));
        EXPECT_EQ(viewer.seen().end, error);
    }
    EXPECT_TRUE(m_camera->waitUntilSaid("redirector 302"));
    EXPECT_EQ(m_camera->said("stranger"), QStringList()) << "not even the camera's own host is visited again";
}

TEST_F(Onvif, ClosingEndsEveryWaitForACameraThatHangs)
{
    start("--quirk no-events");
    ASSERT_TRUE(m_device->login());
    m_camera->command("quirk hang on");
    auto stream = watch(m_events);
    auto move = std::async(std::launch::async, [&] { return m_device->movePtz(0, {}).error(); });
    ASSERT_TRUE(m_camera->waitUntilSaid("hanging", 2));
    stream.reset();
    m_device->close();
    EXPECT_EQ(move.get(), Error::Cancelled);
    EXPECT_EQ(m_events.seen().end, std::nullopt);
    EXPECT_EQ(m_device->login().error(), Error::Cancelled);
}

TEST(OnvifRelay, LetsTheClientReachOnlyTheCamerasOwnService)
{
    QTcpServer camera;
    QTcpServer stranger;
    ASSERT_TRUE(camera.listen(QHostAddress::LocalHost) && stranger.listen(QHostAddress::LocalHost));
    const QHostAddress cameraHost(QHostAddress::LocalHost);
    const onvif::Relay relay(cameraHost, camera.serverPort(), 1 << 20);
    const std::pair<QHostAddress, quint16> targets[] = {
        {cameraHost, camera.serverPort()},
        {cameraHost, stranger.serverPort()},
        {QHostAddress("127.0.0.2"), camera.serverPort()},
        {QHostAddress("::ffff:127.0.0.1"), camera.serverPort()},
    };
    for (const auto& [host, port] : targets) {
        QTcpSocket client;
        client.setProxy(relay.proxy());
        client.connectToHost(host, port);
        ASSERT_TRUE(waitUntil([&] {
            return client.state() == QAbstractSocket::ConnectedState
                   || client.state() == QAbstractSocket::UnconnectedState;
        }));
        const bool own = host.isEqual(cameraHost, QHostAddress::ConvertV4MappedToIPv4) && port == camera.serverPort();
        EXPECT_EQ(client.state() == QAbstractSocket::ConnectedState, own) << qPrintable(host.toString()) << ':' << port;
    }
    EXPECT_EQ(relay.connections(), 2);
    EXPECT_FALSE(stranger.hasPendingConnections());
}

// What libavformat is given of what a camera sends, or why the camera is cut off. Each case is also fed a byte at a
// time, which changes nothing.
TEST(OnvifRtspFilter, PassesMessagesAsLibavformatReadsThemWithinTheirBounds)
{
    using Filter = onvif::RtspFilter;
    const QByteArray packet = QByteArray("$\0\0\x08", 4) + "rtcp-8by";
    const QByteArray line = "X-Filler: " + QByteArray(90, 'f') + "\r\n";
    const struct {
        QByteArray sent;
        QByteArray passed;
        QString refusal = {};
    } cases[] = {
        {"RTSP/1.0 200 OK\r\nCSeq: 2\r\ncontent-length:  5 \r\n\r\nhello" + packet,
         "RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Length: 5\r\n\r\nhello" + packet},
        // A refusal's body is read by nobody, and libavformat would keep it.
        {"RTSP/1.0 401 Unauthorized\r\nContent-Length: 5\r\n\r\nhello" + packet,
         "RTSP/1.0 401 Unauthorized\r\n\r\n" + packet},
        {" \tRTSP/1.0 401 x\r\nContent-Length: 3\r\n\r\nabc", " \tRTSP/1.0 401 x\r\n\r\n"},
        // However large, it is counted through, and the refusal is answered.
        {"RTSP/1.0 401 x\r\nContent-Length: 70000\r\n\r\n" + QByteArray(70000, 'r') + "RTSP/1.0 200 OK\r\n\r\n",
         "RTSP/1.0 401 x\r\n\r\nRTSP/1.0 200 OK\r\n\r\n"},
        {"RTSP/1.0 401 x\r\nContent-Length: 999999999999999999\r\n\r\nabc", "RTSP/1.0 401 x\r\n\r\n"},
        {"ANNOUNCE rtsp://a RTSP/1.0\r\nContent-Length: 3\r\n\r\nabc", "ANNOUNCE rtsp://a RTSP/1.0\r\n\r\n"},
        // libavformat drops carriage returns wherever they stand, and reads a packet too short for RTCP as text.
        {"RTSP/1.0 200 OK\r\nContent-\rLength: 2\r\n\r\nok", "RTSP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok"},
        {QByteArray("$\1\0\2ab", 6) + "\r\n" + packet, "\r\n" + packet},
        {"RTSP/1.0 200 OK\r\nContent-Length: 65536\r\nContent-Length: 65536\r\n\r\n",
         "RTSP/1.0 200 OK\r\nContent-Length: 65536\r\n\r\n"},
        {"RTSP/1.0 200 OK\r\nContent-Length: 65537\r\n\r\n", "", "a body of 65537 bytes, more than 65536"},
        {"RTSP/1.0 401 x\r\nContent-Length: 9999999999999999999\r\n\r\n", "", "a body length that is not a number"},
        {"RTSP/1.0 200 OK\r\nContent-Length: 4294967297\r\n\r\n", "", "a body of 4294967297 bytes, more than 65536"},
        {"RTSP/1.0 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n", "", "two lengths for one body"},
        {"RTSP/1.0 200 OK\r\nContent-Length: -1\r\n\r\n", "", "a body length that is not a number"},
        {"RTSP/1.0 200 OK\r\nContent-Length: 12abc\r\n\r\n", "", "a body length that is not a number"},
        {QByteArray("RTSP/1.0 200 OK\r\n") + '\0' + "Content-Length: 9\r\n\r\n", "",
         "a NUL byte in the head of a message"},
        {"RTSP/1.0 200 OK\r\n" + packet, "", "a packet inside the head of a message"},
        {"RTSP/1.0 200 OK\r\n" + line.repeated(Filter::kMostLines), "", "more than 64 header lines"},
        {"RTSP/1.0 200 OK\r\nX: " + QByteArray(Filter::kLongestLine, 'x'), "", "a header line longer than 4000 bytes"},
        {"RTSP/1.0 200 OK\r\n" + ("X: " + QByteArray(3000, 'x') + "\r\n").repeated(6), "",
         "a head longer than 16384 bytes"},
    };
    for (const auto& [sent, passed, refusal] : cases) {
        for (const int piece : {sent.size(), 1}) {
            Filter filter;
            QByteArray out;
            bool passes = true;
            for (int start = 0; start < sent.size() && passes; start += piece)
                passes = filter.pass(sent.constData() + start, std::min(piece, sent.size() - start), out);
            EXPECT_EQ(passes, refusal.isEmpty()) << sent.left(60).constData();
            EXPECT_EQ(filter.refusal(), refusal) << sent.left(60).constData();
            EXPECT_EQ(out, refusal.isEmpty() ? passed : out) << sent.left(60).constData();
        }
    }
}

// libavformat makes one connection, and no other is let through.
TEST(OnvifRtspRelay, TakesOneConnectionAndLeavesNothingOpen)
{
    QTcpServer camera;
    ASSERT_TRUE(camera.listen(QHostAddress::LocalHost));
    const QDir descriptors("/proc/self/fd");
    const uint openBefore = descriptors.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size();
    {
        const onvif::RtspRelay relay(QHostAddress::LocalHost, camera.serverPort());
        ASSERT_NE(relay.port(), 0);
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, relay.port());
        ASSERT_TRUE(waitUntil([&] { return camera.hasPendingConnections(); }));
        const std::unique_ptr<QTcpSocket> cameraSide(camera.nextPendingConnection());
        const QByteArray request = "DESCRIBE rtsp://127.0.0.1/a RTSP/1.0\r\nCSeq: 1\r\n\r\n";
        client.write(request);
        ASSERT_TRUE(waitUntil([&] { return cameraSide->bytesAvailable() >= request.size(); }));
        EXPECT_EQ(cameraSide->readAll(), request);

        QTcpSocket other;
        other.connectToHost(QHostAddress::LocalHost, relay.port());
        EXPECT_FALSE(other.waitForConnected(2000));

        cameraSide->write("RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: 70000\r\n\r\n");
        ASSERT_TRUE(waitUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_EQ(client.readAll(), QByteArray());
        EXPECT_EQ(relay.refusal(), "a body of 70000 bytes, more than 65536");
        EXPECT_FALSE(camera.hasPendingConnections());
    }
    EXPECT_EQ(descriptors.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size(), openBefore);
}

// libavformat says its TEARDOWN and hangs up just before the relay ends, while pictures still come.
TEST(OnvifRtspRelay, PassesOnWhatLibavformatWroteLastAsItEnds)
{
    QTcpServer camera;
    ASSERT_TRUE(camera.listen(QHostAddress::LocalHost));
    const QByteArray pictures = (QByteArray("$\0\x10\0", 4) + QByteArray(4096, 'v')).repeated(16);
    const QByteArray goodbye = "TEARDOWN rtsp://127.0.0.1/a RTSP/1.0\r\nCSeq: 5\r\n\r\n";
    for (int attempt = 0; attempt < 8; ++attempt) {
        auto relay = std::make_unique<onvif::RtspRelay>(QHostAddress::LocalHost, camera.serverPort());
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, relay->port());
        ASSERT_TRUE(waitUntil([&] { return camera.hasPendingConnections(); }));
        const std::unique_ptr<QTcpSocket> cameraSide(camera.nextPendingConnection());
        ASSERT_TRUE(client.waitForConnected());
        cameraSide->write(pictures);
        cameraSide->flush();
        client.write(goodbye);
        client.flush();
        client.abort();
        relay.reset();
        ASSERT_TRUE(waitUntil([&] { return cameraSide->bytesAvailable() >= goodbye.size(); })) << attempt;
        EXPECT_EQ(cameraSide->readAll(), goodbye) << attempt;
    }
}

TEST(OnvifStreamUrl, KeepsOnlyThePortAndPathOfAnRtspAddress)
{
    const std::pair<const char*, const char*> cases[] = {
        {"rtsp://10.0.0.9:8554/a?b=1&c", "rtsp://u:p%40@192.0.2.1:8554/a?b=1&c"},
        {"RTSP://other:secret@[fe80::1]/live", "rtsp://u:p%40@192.0.2.1:554/live"},
        {"rtsp://[::1]:554", "rtsp://u:p%40@192.0.2.1:554"},
        {"rtsp://camera:65535/a", "rtsp://u:p%40@192.0.2.1:65535/a"},
        {"rtsp://camera:65536/a", ""},
        {"rtsp://camera:99999/a", ""},
        {"rtsp://camera:0/a", ""},
        {"rtsp://camera:123456/a", ""},
        {"rtsp://camera/a\r\nInjected: 1", ""},
        {"rtsp://camera/a\n", ""},
        {"http://camera/a", ""},
        {"concat:rtsp://camera/a|/etc/passwd", ""},
    };
    for (const auto& [advertised, expected] : cases) {
        const auto address = onvif::streamAddress(advertised);
        const QByteArray url =
            address ? onvif::streamUrl(QHostAddress("192.0.2.1"), address->port, address->path, {"u", "p@"}) : "";
        EXPECT_STREQ(url.constData(), expected);
    }
}

TEST(OnvifFrameRate, IsMeasuredRatherThanBelieved)
{
    onvif::FrameRateMeter meter(30);
    for (int frame = 0; frame <= 24; ++frame)
        meter.count(frame / 12.0, frame % 24 == 0);
    EXPECT_EQ(meter.rate(), 12);
}

} // namespace
} // namespace halden
