// Plays the test camera through the client library, from RTSP to the slot of a pane.
//
// first_picture_ratio  our time to the first picture over ffmpeg's, whose own start is not counted
// delay_ms             from the camera's sending a picture to its delivery: the median of the last ten seconds
#include "HaldenClient.h"
#include "TestCamera.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

constexpr int kFrameRate = 25;
constexpr int kLoopFrames = 250;
constexpr int kRounds = 5;
constexpr std::size_t kSampleFrames = std::size_t{10} * kFrameRate;

// In seconds, on the clock that the camera reads too.
double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void runUntil(const std::function<bool()>& done, double limit, const char* failure)
{
    const double deadline = now() + limit;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done() || now() > deadline)
            loop.quit();
    });
    check.start(20);
    loop.exec();
    if (!done())
        throw std::runtime_error(failure);
}

class Pane : public QObject {
    Q_OBJECT

public:
    struct Delivery {
        double time;
        int number; // in the camera's loop, as the picture shows it
    };

    std::vector<Delivery> deliveries;

public slots:
    void slot_BufferChange(ulong address, int width, int /*height*/, int /*size*/)
    {
        if (address <= 1)
            return;
        const auto* luma = reinterpret_cast<const std::uint8_t*>(address); // NOLINT(performance-no-int-to-ptr)
        int number = 0;
        for (int bit = 0; bit < 8; ++bit)
            number |= (luma[8 * width + 16 * bit + 8] > 128 ? 1 : 0) << bit;
        deliveries.push_back({now(), number});
    }
};

class Client {
public:
    explicit Client(const TestCamera& camera)
    {
        Halden_Client_Init(qPrintable(m_home.path()), onMessage, this, 0);
        Halden_Client_UserLogin("admin", "", 0, nullptr);
        m_device =
            Halden_Client_AddDeviceByIP("127.0.0.1", camera.port(), "admin", "secret", VendorKind::Onvif, "Camera", 0);
        runUntil([this] { return m_loggedIn.load(); }, 30, "The camera did not log in");
    }

    ~Client() { Halden_Client_UnInit(); }

    // Returns the time to the first picture.
    double play(int window, Pane& pane) const
    {
        Halden_Client_CreatePlayWindow(window, &pane, 0);
        const double start = now();
        Halden_Client_StartPreview(m_device, window, 0, StreamType::Main, 0);
        runUntil([&] { return !pane.deliveries.empty(); }, 60, "No picture came");
        return pane.deliveries.front().time - start;
    }

private:
    static void onMessage(tagHalden_MsgType type, int subCode, long, int, int result, char*, char*, unsigned long,
                          void* user)
    {
        if (type == CLIENT_MSG_DEVICE && subCode == DEV_LOGIN_RESULT && result > 0)
            static_cast<Client*>(user)->m_loggedIn = true;
    }

    QTemporaryDir m_home;
    long m_device = 0;
    std::atomic<bool> m_loggedIn{false};
};

double timeToOutput(const QString& arguments)
{
    QProcess ffmpeg;
    const double start = now();
    ffmpeg.start("ffmpeg", arguments.split(' '));
    if (!ffmpeg.waitForReadyRead(60'000))
        throw std::runtime_error("ffmpeg gave nothing");
    const double time = now() - start;
    ffmpeg.waitForFinished();
    return time;
}

double ffmpegFirstPicture(const TestCamera& camera)
{
    const QString play =
        "-nostdin -rtsp_transport tcp -i rtsp://admin:secret@127.0.0.1:%1/main0 -frames:v 1 -f rawvideo -";
    return timeToOutput(play.arg(camera.rtspPort())) - timeToOutput("-version");
}

// In milliseconds, of every picture over a long time.
std::vector<double> watchDelays(const Client& client, TestCamera& camera, double seconds)
{
    Pane pane;
    client.play(kRounds, pane);
    const double start = camera.said("start").last().section(' ', -1).toDouble();
    runUntil([&] { return pane.deliveries.back().time > start + seconds; }, seconds + 10, "The pictures stopped");
    Halden_Client_StopPreviewByWnd(kRounds);

    std::vector<double> delays;
    for (const Pane::Delivery& delivery : pane.deliveries) {
        const double sinceFirstSent = delivery.time - start - static_cast<double>(delivery.number) / kFrameRate;
        delays.push_back(1000 * std::fmod(sinceFirstSent, static_cast<double>(kLoopFrames) / kFrameRate));
    }
    return delays;
}

void measure(double seconds)
{
    TestCamera camera({"--size", "1280x720", "--frames", QString::number(kLoopFrames)});
    const Client client(camera);
    ffmpegFirstPicture(camera); // the camera loads its plug-ins for its first viewer

    std::vector<double> ours;
    std::vector<double> theirs;
    for (int round = 0; round < kRounds; ++round) {
        Pane pane;
        ours.push_back(client.play(round, pane));
        Halden_Client_StopPreviewByWnd(round);
        theirs.push_back(ffmpegFirstPicture(camera));
    }
    std::printf("first picture: ours %.0f ms, ffmpeg %.0f ms\n", 1000 * median(ours), 1000 * median(theirs));

    const std::vector<double> delays = watchDelays(client, camera, seconds);
    const auto sample = static_cast<std::ptrdiff_t>(std::min(kSampleFrames, delays.size()));
    const double early = median({delays.begin(), delays.begin() + sample});
    const double late = median({delays.end() - sample, delays.end()});
    std::printf("delay of %zu pictures: %.1f ms at first, %.1f ms after %.0f s\n", delays.size(), early, late, seconds);
    std::printf("first_picture_ratio=%.2f delay_ms=%.1f\n", median(ours) / median(theirs), late);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    qunsetenv("TALVO_SITE");
    try {
        measure(QCoreApplication::arguments().value(1, "120").toDouble());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}

#include "CameraBench.moc"
