/*
 * Drives runHelper with small shell commands and checks the HelperRun it returns: streams, exit
 * code or signal, time limit, and starts while other threads are busy. The wording of a failure is
 * checked through told, which prints a run as a failed assertion would. isGone looks in /proc
 * because the process that the timeout test follows is the helper's child, not this program's.
 */
#include "Helper.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using testing::HasSubstr;

namespace {

std::string told(const HelperRun& run)
{
    return (std::ostringstream() << run).str();
}

// Neither running nor waiting to be reaped by whoever took it over.
bool isGone(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string state;
    // The state letter follows the name in parentheses, as in "42 (sleep) Z 1"; a stat file that
    // cannot be read counts as gone too.
    return !std::getline(stat, state) || state.find(") Z ") != std::string::npos;
}

TEST(Helper, TakesItsInputAndEnvironmentAndKeepsItsStreamsApartWhenAsked)
{
    HelperOptions options;
    options.input = "typed\n";
    options.environment.insert("TALVO_HELPER_WORD", "given");
    // The echoes run one after the other, so the merged output has a fixed order.
    const QStringList command{"sh", "-c", R"(read line; echo "$line $TALVO_HELPER_WORD"; echo wrong >&2; exit 3)"};
    const HelperRun merged = runHelper(command, options);
    EXPECT_TRUE(merged.ended);
    EXPECT_EQ(merged.exitCode, 3);
    EXPECT_FALSE(merged.succeeded());
    EXPECT_EQ(merged.output, "typed given\nwrong\n");
    EXPECT_THAT(told(merged), HasSubstr("ended with 3; it wrote:\ntyped given\nwrong\n"));

    options.separateErrors = true;
    const HelperRun apart = runHelper(command, options);
    EXPECT_EQ(apart.output, "typed given\n");
    EXPECT_EQ(apart.errors, "wrong\n");

    HelperOptions unread;
    // 1 MiB, beyond the 64 KiB that a Linux pipe holds by default.
    unread.input = QByteArray(1 << 20, 'x');
    const HelperRun ignoring = runHelper({"true"}, unread);
    EXPECT_TRUE(ignoring.succeeded()) << ignoring; // an input that is not read troubles nobody
}

TEST(Helper, OneThatCannotStartOrIsKilledIsToldSo)
{
    const HelperRun missing = runHelper({"talvo-no-such-program"});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.succeeded());
    EXPECT_THAT(told(missing), HasSubstr("\"talvo-no-such-program\" could not be started"));

    // The shell signals itself, well within the limit, so neither ended nor timedOut is set.
    const HelperRun killed = runHelper({"sh", "-c", "kill -TERM $$"});
    EXPECT_FALSE(killed.ended);
    EXPECT_FALSE(killed.timedOut);
    EXPECT_EQ(killed.exitCode, -SIGTERM);
    EXPECT_THAT(told(killed), HasSubstr("was ended by signal 15"));
}

// The test fails in time, and names the helper with what it wrote; what the helper started ends with it.
TEST(Helper, OneThatDoesNotEndIsKilledAtItsLimitWithWhatItStarted)
{
    HelperOptions options;
    options.limit = std::chrono::milliseconds(500);
    // The first sleep's pid is the only output; exec then turns the shell itself into the second
    // sleep.
    const HelperRun run = runHelper({"sh", "-c", "sleep 300 & echo $!; exec sleep 300"}, options);
    EXPECT_TRUE(run.timedOut);
    EXPECT_FALSE(run.succeeded());
    EXPECT_THAT(told(run), HasSubstr("did not end in time and was killed; it wrote:\n" + run.output.toStdString()));
    const int left = run.output.trimmed().toInt();
    // Output without a number gives 0, and /proc/0 does not exist, so isGone would pass for it.
    ASSERT_GT(left, 0);
    // Waits up to 3000 times 10 ms, 30 seconds, as a killed process may take a moment to vanish.
    for (int tries = 0; !isGone(left) && tries < 3000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(isGone(left));
}

// What threads of the test do at the same time holds no helper up.
TEST(Helper, StartsWhileOtherThreadsWork)
{
    std::atomic<bool> done{false};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&done] {
            while (!done) {
                // Each round has its own mutex, so the workers never wait for each other and keep
                // locking and allocating throughout.
                std::mutex lock;
                const std::lock_guard hold(lock);
                delete new std::vector<int>(64);
            }
        });
    }
    for (int i = 0; i < 50; ++i) {
        HelperOptions options;
        options.limit = std::chrono::seconds(30);
        const HelperRun run = runHelper({"true"}, options);
        ASSERT_TRUE(run.succeeded()) << run;
    }
    done = true;
    for (std::thread& worker : workers)
        worker.join();
}

} // namespace
