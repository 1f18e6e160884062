// Runs the whole program with its live page full of one looped clip, and measures what that costs.
// Usage: bench_live CLIP PANES SECONDS
#include "CRealPlayWidget.h"
#include "WholeProgram.h"
#include "records/client/LiveRecords.h"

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

constexpr auto kWarmUp = 2s;
constexpr auto kProbePeriod = 10ms;

QString siteWith(const QString& clip, int channels)
{
    return QStringLiteral(
               "[recorder]\nkind=nvr\naddress=127.0.0.20\nstored=true\naudio=false\ndigital=%1\nclip=\"%2\"\n")
        .arg(channels)
        .arg(clip);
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
    WholeProgram::runEventLoop(duration);
    std::sort(delays.begin(), delays.end());
    return delays.at(delays.size() * 99 / 100);
}

void measure(const QList<CVideoFrame*>& frames, std::chrono::seconds duration)
{
    WholeProgram::runEventLoop(kWarmUp);
    const PictureCount drawn(frames);
    const std::clock_t cpuBefore = std::clock();
    QElapsedTimer wall;
    wall.start();

    const double delay = eventLoopDelay(duration);

    const double seconds = static_cast<double>(wall.elapsed()) / 1000;
    const double cores = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC / seconds;
    const qulonglong fewest = drawn.ofSlowestPane();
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

    const WholeProgram program(argc, argv, siteWith(QFile::decodeName(argv[1]), panes), panes);
    program.livePage().onPlayDevice(WholeProgram::connectedDevice("recorder"), StreamType::Main);
    if (!program.everyPaneDraws(1)) {
        std::fputs("Not every pane shows video.\n", stderr);
        return 1;
    }
    measure(program.frames(), duration);
    return 0;
}
