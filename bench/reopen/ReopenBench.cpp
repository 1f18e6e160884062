// Opens a recorder's channels in the panes and closes them all again, round after round, and measures what the
// program holds on to with every pane closed.
// Usage: bench_reopen CLIP ROUNDS
#include "CGlobalData.h"
#include "CRealPlayWidget.h"
#include "CVideoFrame.h"
#include "Waiting.h"
#include "WholeProgram.h"
#include "records/client/LiveRecords.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <vector>

#include <malloc.h>

namespace {

using namespace std::chrono_literals;

constexpr int kPanes = 25;
constexpr int kSettledRounds = 5;
constexpr qulonglong kPicturesWhileOpen = 50;
constexpr auto kSettleAfterClosing = 2s;

QString siteWith(const QString& clip)
{
    return QStringLiteral("[recorder]\nkind=nvr\naddress=127.0.0.20\nstored=true\ndigital=%1\nclip=\"%2\"\n")
        .arg(kPanes)
        .arg(clip);
}

struct Memory {
    double residentMB = 0;
    double allocatedMB = 0; // what the program has allocated and not freed
    double heapMB = 0;      // the allocator's address space, whose free pages need not be resident
};

Memory memory()
{
    constexpr double kMB = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    return {residentMegabytes(), static_cast<double>(heap.uordblks + heap.hblkhd) / kMB,
            static_cast<double>(heap.arena + heap.hblkhd) / kMB};
}

// As the operator does it: a right click on a pane, and the menu's "Close All Video".
bool closeAllVideo(CVideoFrame& pane)
{
    QTest::mouseClick(&pane, Qt::RightButton);
    auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    bool found = false;
    for (QAction* action : menu->actions()) {
        if (action->text() == "Close All Video") {
            action->trigger();
            found = true;
        }
    }
    menu->close();
    return found;
}

// The growth of each round after the settled one, as a percentage.
double growthPerRound(const std::vector<Memory>& closed)
{
    const auto rounds = static_cast<double>(closed.size() - kSettledRounds);
    return (std::pow(closed.back().residentMB / closed[kSettledRounds - 1].residentMB, 1 / rounds) - 1) * 100;
}

} // namespace

int main(int argc, char** argv)
{
    const int roundCount = argc == 3 ? QByteArray(argv[2]).toInt() : 0;
    if (roundCount <= kSettledRounds) {
        std::fprintf(stderr, "Usage: bench_reopen CLIP ROUNDS (more than %d)\n", kSettledRounds);
        return 2;
    }

    const WholeProgram program(argc, argv, siteWith(QFile::decodeName(argv[1])), kPanes);
    CRealPlayWidget& page = program.livePage();
    CVideoFrame& firstPane = *program.frames().first();
    const long recorder = WholeProgram::connectedDevice("recorder");
    const auto playing = [] { return CGlobalData::Instance()->GetRealPlayingChannelCount(); };

    std::vector<Memory> closed;
    for (int round = 1; round <= roundCount; ++round) {
        page.SetActiveWndNo(page.GetBaseWndID());
        page.onPlayDevice(recorder, StreamType::Main);
        if (!program.everyPaneDraws(kPicturesWhileOpen)) {
            std::fprintf(stderr, "Round %d: not every pane shows video.\n", round);
            return 1;
        }
        const Memory open = memory();

        if (!closeAllVideo(firstPane) || !waitUntil([&] { return playing() == 0; })) {
            std::fprintf(stderr, "Round %d: the panes do not close.\n", round);
            return 1;
        }
        WholeProgram::runEventLoop(kSettleAfterClosing);
        const Memory now = closed.emplace_back(memory());
        std::printf("round %2d: %.1f MB open, %.1f MB closed, of which %.1f MB allocated in a heap of %.1f MB\n", round,
                    open.residentMB, now.residentMB, now.allocatedMB, now.heapMB);
        std::fflush(stdout);
    }

    std::printf("closed_mb=%.1f..%.1f closed_growth_percent=%.2f\n", closed[kSettledRounds - 1].residentMB,
                closed.back().residentMB, growthPerRound(closed));
    return 0;
}
