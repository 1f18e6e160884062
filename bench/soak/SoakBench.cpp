// Puts the whole program through the same busy minute again and again, and measures what it holds on to.
// Usage: bench_soak MAIN_CLIP EXTRA_CLIP MINUTES
#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CRealPlayWidget.h"
#include "CVToolBtnPanel.h"
#include "Paths.h"
#include "WholeProgram.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int kPanes = 25;
// The panes of the device that drops come first. The tour changes the later half of each device's panes, and leaves
// the others alone, so that a stream that stalls there is not started anew.
constexpr int kDroppingPanes = 8;
constexpr int kRecordEveryNthPane = 4;
constexpr int kTourStepSeconds = 10;
constexpr int kDropSecond = 15;
constexpr int kReturnSecond = 22;
constexpr int kAlarmSeconds = 3;

CGlobalLogic* logic()
{
    return CGlobalLogic::Instance();
}

QString siteAt(int second, const QString& mainClip, const QString& extraClip)
{
    const bool online = second < kDropSecond || second >= kReturnSecond;
    const bool alarmed = second / kAlarmSeconds % 2 == 1;
    const QString common = QStringLiteral("kind=nvr\nstored=true\nclip=\"%1\"\nextra_clip=\"%2\"\nalarms=%3\n")
                               .arg(mainClip, extraClip, alarmed ? "motion:1, blind:2, input:1" : "");
    return QStringLiteral("[steady]\naddress=127.0.0.20\ndigital=32\n%1"
                          "[dropping]\naddress=127.0.0.21\ndigital=16\nonline=%2\n%1")
        .arg(common, online ? "true" : "false");
}

void startTour(CRealPlayWidget& page)
{
    const long steady = WholeProgram::connectedDevice("steady");
    const long dropping = WholeProgram::connectedDevice("dropping");
    for (int step = 0; step < 2; ++step) {
        tagHalden_ProjectInfo project;
        std::snprintf(project.projectName, sizeof project.projectName, "Step %d", step + 1);
        project.stayTime = kTourStepSeconds;
        project.windowCount = kPanes;
        const auto fill = [&](long device, int firstPane, int count) {
            for (int index = 0; index < count; ++index) {
                const bool changed = step == 1 && index >= count / 2;
                const int channel = changed ? index + count / 2 : index;
                const int stream = changed && index % 4 == 0 ? StreamType::Main : StreamType::Sub;
                project.windows[firstPane + index] = {true, device, channel, stream};
            }
        };
        fill(dropping, 0, kDroppingPanes);
        fill(steady, kDroppingPanes, kPanes - kDroppingPanes);
        logic()->appendTourProject(&project);
    }
    page.onTriggerFunction(CVToolBtnPanel::Tour);
}

void startRecording(const QString& disk)
{
    QDir().mkpath(disk);
    logic()->setRecordSetting({1, 1, false, {disk.toStdString() + '/'}});
    for (int window = 0; window < kPanes; window += kRecordEveryNthPane)
        logic()->startRecordByWnd(window);
}

void enableAlarms()
{
    CMainIni::EnableMotionDetect(true);
    CMainIni::EnableBlindDetect(true);
    CMainIni::EnableIOAlarm(true);
    CMainIni::EnableSoundIOAlarm(true);
}

// Counts what the program does from now on: a load that has died away would not make anything grow.
class Activity : public QObject {
public:
    Activity(const WholeProgram& program, QString disk)
        : m_pictures(program.frames())
        , m_disk(std::move(disk))
        , m_recordedBefore(recordedBytes())
    {
        connect(logic(), &CGlobalLogic::tourChangeWindowMode, this, [this] { ++m_tourSteps; });
        connect(logic(), &CGlobalLogic::alarmInfo, this, [this] { ++m_alarms; });
        connect(logic(), &CGlobalLogic::deviceConnected, this, [this] { ++m_returns; });
    }

    // False when a part of the load is missing.
    bool report() const
    {
        const qint64 recordedKB = (recordedBytes() - m_recordedBefore) / 1024;
        std::printf("%llu pictures in the slowest pane, %d tour steps, %d alarms, %d returns, %lld KB recorded\n",
                    m_pictures.ofSlowestPane(), m_tourSteps, m_alarms, m_returns, recordedKB);
        std::fflush(stdout);
        return m_pictures.ofSlowestPane() > 0 && m_tourSteps > 0 && m_alarms > 0 && m_returns > 0 && recordedKB > 0;
    }

private:
    qint64 recordedBytes() const
    {
        qint64 bytes = 0;
        for (QDirIterator files(m_disk, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            bytes += QFileInfo(files.next()).size();
        return bytes;
    }

    const PictureCount m_pictures;
    const QString m_disk;
    const qint64 m_recordedBefore;
    int m_tourSteps = 0;
    int m_alarms = 0;
    int m_returns = 0;
};

// Resident megabytes, threads and open files.
using Holdings = std::array<double, 3>;

Holdings holdings()
{
    const auto entries = [](const char* folder) {
        return static_cast<double>(QDir(folder, {}, QDir::Unsorted, QDir::AllEntries | QDir::System).count() - 2);
    };
    return {residentMegabytes(), entries("/proc/self/task"), entries("/proc/self/fd")};
}

// Streams come and go within a minute, so its samples are judged by their upper quartile: all panes play then.
Holdings typicalOf(std::vector<Holdings> samples)
{
    Holdings typical{};
    for (std::size_t kind = 0; kind < typical.size(); ++kind) {
        std::sort(samples.begin(), samples.end(), [kind](auto& one, auto& other) { return one[kind] < other[kind]; });
        typical[kind] = samples.at(samples.size() * 3 / 4)[kind];
    }
    return typical;
}

Holdings runMinute(const QString& mainClip, const QString& extraClip)
{
    std::vector<Holdings> samples;
    const auto start = std::chrono::steady_clock::now();
    QString site;
    for (int second = 0; second < 60; ++second) {
        if (const QString now = siteAt(second, mainClip, extraClip); now != std::exchange(site, now))
            WholeProgram::writeSite(site);
        const auto left = start + (second + 1) * 1s - std::chrono::steady_clock::now();
        WholeProgram::runEventLoop(std::max(std::chrono::ceil<std::chrono::milliseconds>(left), 0ms));
        samples.push_back(holdings());
    }
    return typicalOf(std::move(samples));
}

double worstGrowthPercent(const std::vector<Holdings>& minutes)
{
    const auto settled = minutes.begin() + std::max<std::ptrdiff_t>(minutes.end() - minutes.begin(), 4) / 4 - 1;
    double worst = 0;
    for (auto minute = settled; minute != minutes.end(); ++minute) {
        for (std::size_t kind = 0; kind < minute->size(); ++kind)
            worst = std::max(worst, ((*minute)[kind] / (*settled)[kind] - 1) * 100);
    }
    return worst;
}

} // namespace

int main(int argc, char** argv)
{
    const int minuteCount = argc == 4 ? QByteArray(argv[3]).toInt() : 0;
    if (minuteCount < 2) {
        std::fputs("Usage: bench_soak MAIN_CLIP EXTRA_CLIP MINUTES (2 or more)\n", stderr);
        return 2;
    }
    const QString mainClip = QFile::decodeName(argv[1]);
    const QString extraClip = QFile::decodeName(argv[2]);

    const WholeProgram program(argc, argv, siteAt(0, mainClip, extraClip), kPanes);
    const QString disk = Paths::inHome("disk");
    enableAlarms();
    startTour(program.livePage());
    if (!program.everyPaneDraws(1)) {
        std::fputs("Not every pane shows video.\n", stderr);
        return 1;
    }
    startRecording(disk);

    std::vector<Holdings> minutes;
    bool alwaysBusy = true;
    for (int minute = 1; minute <= minuteCount; ++minute) {
        const Activity activity(program, disk);
        const auto [megabytes, threads, files] = minutes.emplace_back(runMinute(mainClip, extraClip));
        std::printf("minute %2d: %.1f MB, %.0f threads, %.0f open files; ", minute, megabytes, threads, files);
        alwaysBusy = activity.report() && alwaysBusy;
    }

    program.livePage().onTriggerFunction(CVToolBtnPanel::Tour);
    const bool allMove = program.everyPaneDraws(50);
    std::puts(allMove ? "Every pane still moves." : "A pane has stopped moving.");
    if (!alwaysBusy)
        std::puts("A part of the load was missing in some minute.");
    std::printf("growth_percent=%.1f\n", worstGrowthPercent(minutes));
    return allMove && alwaysBusy ? 0 : 1;
}
