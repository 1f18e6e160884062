// Drives the playback page with the mouse, and watches the screen for the pictures.
#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "CPlaybackRecordTime.h"
#include "CPlaybackSearchDevice.h"
#include "CPlaybackToolBtnPanel.h"
#include "CPlaybackWidget.h"
#include "CStyleManager.h"
#include "CTimePanel.h"
#include "CTimePanelItem.h"
#include "CVideoFrame.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Paths.h"
#include "PrivateDisplay.h"
#include "RecordListModel.h"
#include "RecordPanelType.h"
#include "TestHome.h"
#include "Waiting.h"
#include "clips/Framings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <random>

namespace {

constexpr QSize kScreen(1600, 900);
constexpr int kFrameRate = 25;
constexpr int kGroupFrames = 50;
constexpr int kClipSeconds = 10;
constexpr int kHour = 3600;
constexpr int kSeeks = 20;
// The recording's corner is black and white by turns, each for so long: that tells when a seek has arrived.
constexpr int kShadeSeconds = 600;

CGlobalLogic* logic()
{
    return CGlobalLogic::Instance();
}

double millisecondsOf(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Like waitUntil, but sleeps in the event loop, and looks every millisecond.
void runUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer limit(std::chrono::minutes(1));
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    while (!condition()) {
        if (limit.hasExpired())
            qFatal("The page did not get there within a minute.");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

clips::Clip encodeWithCorner(const std::string& colour)
{
    clips::Options options{false, 704, 576, kFrameRate, kClipSeconds * kFrameRate, kGroupFrames};
    options.kilobitsPerSecond = 1024;
    options.filter = "drawbox=w=64:h=64:t=fill:color=" + colour;
    return clips::encode(options);
}

Halden_RecordInfo writeRecording(const std::string& path, std::array<clips::Clip, 2> shades)
{
    Halden_RecordInfo record;
    FixedText::write(record.fileName, QString::fromStdString(path));
    record.startTime = QDateTime(QDate::currentDate(), QTime(11, 30)).toSecsSinceEpoch();
    record.endTime = record.startTime + kHour;

    std::ofstream file(path, std::ios::binary);
    for (int second = 0; second < kHour; second += kClipSeconds) {
        clips::Clip& clip = shades[second / kShadeSeconds % 2];
        clip.start = record.startTime + second;
        const clips::Bytes bytes = clips::framed(clip);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return record;
}

// For one group of pictures; the difference of two runs leaves ffmpeg's start out.
double ffmpegMilliseconds(const clips::Clip& clip)
{
    const clips::Folder folder;
    const auto decode = [&](int rounds) {
        clips::Bytes stream;
        while (rounds-- > 0)
            stream = clips::operator+(std::move(stream), clip.elementaryStream());
        const std::string path = folder.write("clip.h264", stream);
        QElapsedTimer timer;
        timer.start();
        clips::ffmpeg("-threads 1 -i '" + path + "' -f null -");
        return millisecondsOf(timer);
    };
    constexpr int kRounds = 10;
    return (decode(1 + kRounds) - decode(1)) / kRounds * kGroupFrames / static_cast<double>(clip.frames.size());
}

bool showsWhiteCorner(const QWidget& page)
{
    const QPoint corner = page.findChild<CVideoFrame*>()->mapToGlobal({10, 10});
    return page.screen()->grabWindow(0, corner.x(), corner.y(), 1, 1).toImage().pixelColor(0, 0).lightness() > 128;
}

// The ninth decile of the time from the click to the picture. Seeks alternate between the shades, ending on black.
double seekMilliseconds(const QWidget& page, const std::function<void(int second)>& seek)
{
    std::mt19937 random(1);
    std::vector<double> times;
    for (int count = 1; count <= kSeeks; ++count) {
        const bool white = count % 2 != 0;
        const int stretch = 2 * (count % 3) + white;
        QTest::qWait(300);
        QElapsedTimer timer;
        timer.start();
        seek(stretch * kShadeSeconds + std::uniform_int_distribution(100, kShadeSeconds - 100)(random));
        runUntil([&] { return showsWhiteCorner(page) == white; });
        times.push_back(millisecondsOf(timer));
    }
    std::sort(times.begin(), times.end());
    return times[kSeeks * 9 / 10 - 1];
}

double eightfoldSpeed(CPlaybackToolBtnPanel& strip)
{
    for (int step = 0; step < 3; ++step)
        emit strip.fast();
    QTest::qWait(1000);

    std::vector<std::pair<double, long>> reports;
    QElapsedTimer timer;
    timer.start();
    const QObject receiver;
    QObject::connect(logic(), &CGlobalLogic::playbackTimePos, &receiver,
                     [&](long, long, long time) { reports.emplace_back(millisecondsOf(timer) / 1000, time); });
    runUntil([&] { return !reports.empty() && reports.back().first > 15; });
    return static_cast<double>(reports.back().second - reports.front().second)
           / (reports.back().first - reports.front().first);
}

// A month of nine channels, and the longest that the window did not answer while the list filled.
void measureSearch(const CPlaybackWidget& page)
{
    const auto recorder = [] { return logic()->devicesOfGroup(0).value(0); };
    runUntil([&] { return recorder().loginHandle > 0; });
    constexpr int kChannels = 9;
    const QDateTime now = QDateTime::currentDateTime();
    auto* search = page.findChild<CPlaybackSearchDevice*>();
    for (int channel = 0; channel < kChannels; ++channel)
        emit search->queryRecord(recorder().deviceId, channel, now.addDays(-30), now, RecordType::All, 0);

    const auto* list = page.findChild<RecordListModel*>();
    double longestStall = 0;
    QElapsedTimer sinceLook;
    QElapsedTimer sinceGrowth;
    sinceLook.start();
    sinceGrowth.start();
    int rows = 0;
    runUntil([&] {
        longestStall = std::max(longestStall, millisecondsOf(sinceLook));
        sinceLook.start();
        if (std::exchange(rows, list->rowCount()) != list->rowCount())
            sinceGrowth.start();
        return rows > 0 && sinceGrowth.hasExpired(1000);
    });
    std::printf("search: %d results, longest stall %.0f ms\n", rows, longestStall);
}

void measure()
{
    const std::array shades{encodeWithCorner("black"), encodeWithCorner("white")};
    const clips::Folder folder;
    const Halden_RecordInfo record = writeRecording(folder.path("hour.h264"), shades);
    const double group = ffmpegMilliseconds(shades[0]);
    const double allowed = 1.5 * group + 50;

    CPlaybackWidget page(nullptr, kPlaybackBaseWindow);
    page.setGeometry({{}, kScreen});
    page.show();
    auto* strip = page.findChild<CPlaybackToolBtnPanel*>();
    const auto* timeLine = page.findChild<CTimePanel*>();
    auto* slider = page.findChild<QSlider*>("SeekSlider");
    page.findChild<CPlaybackRecordTime*>()->onRecordSearched(0, 0, record, 0);
    emit strip->playOrPause();
    runUntil([&] { return page.findChild<CVideoFrame*>()->picturesDrawn() > kFrameRate; });

    const double byTimeLine = seekMilliseconds(page, [&](int second) {
        const int x = timeLine->timeToPixel(QDateTime::fromSecsSinceEpoch(record.startTime + second));
        QTest::mouseClick(timeLine->findChild<CTimePanelItem*>(), Qt::LeftButton, {}, {x, 10}, 0);
    });
    strip->setModeIndex(RECORD_PANEL_LIST);
    const double bySlider = seekMilliseconds(page, [&](int second) {
        QTest::mouseClick(slider, Qt::LeftButton, {}, {slider->width() * second / kHour, 10}, 0);
    });
    const double speed = eightfoldSpeed(*strip);
    emit strip->stop();
    measureSearch(page);

    std::printf("seek: %.0f ms by the slider, %.0f ms by the time line; ffmpeg needs %.0f ms, which allows %.0f ms\n",
                bySlider, byTimeLine, group, allowed);
    std::printf("seek_ratio=%.2f speed=%.2f\n", std::max(bySlider, byTimeLine) / allowed, speed);
}

} // namespace

int main(int argc, char** argv)
{
    const TestHome home;
    const PrivateDisplay display(kScreen.width(), kScreen.height());
    const QApplication application(argc, argv);
    const QByteArray site = QFile::encodeName(Paths::inHome("site.ini"));
    std::ofstream(site.constData())
        << "[recorder]\nkind=dvr\nanalog=9\naddress=127.0.0.20\nstored=true\nrecord_days=30\n";
    qputenv("TALVO_SITE", site);

    CStyleManager::loadStyles();
    CStyleManager::applyToApplication();
    CModelManager::Instance();
    logic()->userLogin("admin", {}, AccountKind::Local, "");
    logic()->updateDeviceList();
    logic()->enableAutoModDeviceIP(false); // starts the login

    measure();

    FancyMessageBox::UnInstance();
    CGlobalLogic::Uninstance();
    CModelManager::Uninstance();
    return 0;
}
