// Runs the whole program with its live page full of one looped clip, and measures what that costs.
// Usage: bench_live CLIP PANES SECONDS
#include "CFuncWidgetManager.h"
#include "CGlobalLogic.h"
#include "CRealPlayWidget.h"
#include "CTalvoMainWidget.h"
#include "CVideoFrame.h"
#include "LoggedInRun.h"
#include "Paths.h"
#include "PrivateDisplay.h"
#include "Program.h"
#include "TestHome.h"
#include "Waiting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;

constexpr QSize kScreen(1600, 900);
constexpr auto kWarmUp = 2s;
constexpr auto kProbePeriod = 10ms;

void createSite(const QString& clip, int channels)
{
    QFile site(Paths::inHome("site.ini"));
    site.open(QIODevice::WriteOnly);
    site.write("[recorder]\nkind=nvr\naddress=127.0.0.20\nstored=true\naudio=false\n");
    site.write(QStringLiteral("digital=%1\nclip=\"%2\"\n").arg(channels).arg(clip).toUtf8());
    qputenv("TALVO_SITE", QFile::encodeName(site.fileName()));
}

void runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The frames of the page, once each of them draws; none when that does not happen.
QList<CVideoFrame*> fillLivePage(CTalvoMainWidget& window, int panes)
{
    window.showNormal();
    window.setGeometry({{}, kScreen});
    window.onSelectedFuction(FW_MONITOR1);
    auto* page = static_cast<CRealPlayWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FW_MONITOR1));
    page->SetRealPreviewWndCount(panes);

    const auto recorder = [] { return CGlobalLogic::Instance()->devicesOfGroup(0).value(0); };
    if (!waitUntil([&] { return recorder().loginHandle > 0; }))
        return {};
    page->onPlayDevice(recorder().deviceId, StreamType::Main);

    const auto frames = page->findChildren<CVideoFrame*>().mid(0, panes);
    const auto allDraw = [&] {
        return std::all_of(frames.begin(), frames.end(), std::mem_fn(&CVideoFrame::picturesDrawn));
    };
    return waitUntil(allDraw) ? frames : QList<CVideoFrame*>();
}

// Runs the event loop, and gives the 99th percentile of how late it serves a timer, in milliseconds.
double eventLoopDelay(std::chrono::seconds duration)
{
    std::vector<double> delays;
    QElapsedTimer sinceArmed;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setSingleShot(true);
    const auto arm = [&] {
        sinceArmed.start();
        probe.start(kProbePeriod);
    };
    QObject::connect(&probe, &QTimer::timeout, [&] {
        delays.push_back(static_cast<double>(sinceArmed.nsecsElapsed()) / 1e6 - kProbePeriod.count());
        arm();
    });
    arm();
    runEventLoop(duration);
    std::sort(delays.begin(), delays.end());
    return delays.at(delays.size() * 99 / 100);
}

void measure(const QList<CVideoFrame*>& frames, std::chrono::seconds duration)
{
    runEventLoop(kWarmUp);
    QHash<CVideoFrame*, qulonglong> drawnBefore;
    for (CVideoFrame* frame : frames)
        drawnBefore.insert(frame, frame->picturesDrawn());
    const std::clock_t cpuBefore = std::clock();
    QElapsedTimer wall;
    wall.start();

    const double delay = eventLoopDelay(duration);

    const double seconds = static_cast<double>(wall.elapsed()) / 1000;
    const double cores = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC / seconds;
    qulonglong fewest = ULLONG_MAX;
    for (CVideoFrame* frame : frames)
        fewest = std::min(fewest, frame->picturesDrawn() - drawnBefore.value(frame));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f %.3f %ld %.1f\n", static_cast<double>(fewest) / seconds, cores, usage.ru_maxrss / 1024, delay);
}

} // namespace

// Prints the slowest pane's pictures a second, the cores used, the peak memory in MB and the delay in milliseconds.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("Usage: bench_live CLIP PANES SECONDS\n", stderr);
        return 2;
    }
    const int panes = QByteArray(argv[2]).toInt();
    const std::chrono::seconds duration(QByteArray(argv[3]).toInt());

    const TestHome home;
    const PrivateDisplay display(kScreen.width(), kScreen.height());
    const QApplication application(argc, argv);
    createSite(QFile::decodeName(argv[1]), panes);

    const Program program;
    CGlobalLogic::Instance()->userLogin("admin", {}, 0, "");
    const LoggedInRun run;
    const QList<CVideoFrame*> frames = fillLivePage(run.mainWindow(), panes);
    if (frames.size() != panes) {
        std::fputs("Not every pane shows video.\n", stderr);
        return 1;
    }
    measure(frames, duration);
    return 0;
}
