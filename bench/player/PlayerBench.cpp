#include "Vidro.h"
#include "clips/Framings.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <sys/resource.h>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 9;
constexpr long kPort = 1;

struct Workload {
    const char* name;
    clips::Options options;
    int repeats;
};

const Workload kWorkloads[]{
    {"352x288 H.264", {false, 352, 288, 25, 50, 50, 0, 512}, 100},
    {"704x576 H.264", {false, 704, 576, 25, 50, 50, 0, 1536}, 30},
    {"1080p H.264", {false, 1920, 1080, 25, 50, 50, 0, 4096}, 8},
    {"1080p H.265", {true, 1920, 1080, 25, 50, 50, 0, 3072}, 6},
};

std::atomic<std::size_t> pictures;

void check(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::runtime_error(what);
}

template <typename Work>
double cpuSeconds(int who, Work&& work)
{
    const auto used = [who] {
        rusage usage{};
        getrusage(who, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
               + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double before = used();
    work();
    return used() - before;
}

void decodeFile(std::string path, std::size_t frames)
{
    static std::promise<void> ended;
    ended = {};
    pictures = 0;
    VIDRO_SetDecCallBack(kPort, [](long, char*, long, FRAME_INFO*, long) { ++pictures; });
    VIDRO_SetFileEndCallBack(
        kPort, [](long, long) { ended.set_value(); }, 0);
    const auto end = ended.get_future();
    check(VIDRO_OpenFile(kPort, path.data()) && VIDRO_Play(kPort, nullptr), "the clip does not play");
    end.wait();
    VIDRO_Stop(kPort);
    VIDRO_CloseFile(kPort);
    check(pictures == frames, "pictures are missing");
}

clips::Clip repeated(clips::Clip clip, int times)
{
    const auto once = clip.frames;
    for (int i = 1; i < times; ++i)
        clip.frames.insert(clip.frames.end(), once.begin(), once.end());
    return clip;
}

// In a container, so that ffmpeg is told where each frame ends, as the player is.
std::string writeMp4(const clips::Folder& folder, const std::string& name, const clips::Clip& clip)
{
    const std::string bare = folder.write(name + (clip.options.h265 ? ".hevc" : ".h264"), clip.elementaryStream());
    std::string path = folder.path(name + ".mp4");
    clips::ffmpeg("-i " + bare + " -c copy " + path);
    return path;
}

double ffmpegSeconds(const std::string& path)
{
    return cpuSeconds(RUSAGE_CHILDREN, [&] { clips::ffmpeg("-threads 1 -i " + path + " -f null -"); });
}

// ffmpeg's start-up and probing are left out: its time is the difference between a clip and one that is longer by what
// the player decodes. The two take turns, and the median of the rounds counts, which keeps other load out of it.
double cpuRatio(const Workload& workload)
{
    const clips::Clip piece = clips::encode(workload.options);
    const clips::Clip clip = repeated(piece, workload.repeats);
    const clips::Folder folder;
    const std::string recording = folder.write("recording", framed(clip));
    const std::string shorter = writeMp4(folder, "shorter", piece);
    const std::string longer = writeMp4(folder, "longer", repeated(piece, workload.repeats + 1));

    std::vector<std::pair<double, double>> ratiosAndSeconds;
    for (int round = 0; round < kRounds; ++round) {
        const double ours = cpuSeconds(RUSAGE_SELF, [&] { decodeFile(recording, clip.frames.size()); });
        const double theirs = ffmpegSeconds(longer) - ffmpegSeconds(shorter);
        check(theirs > 0, "ffmpeg's times cannot be told apart");
        ratiosAndSeconds.emplace_back(ours / theirs, ours);
    }
    std::sort(ratiosAndSeconds.begin(), ratiosAndSeconds.end());
    const auto [ratio, seconds] = ratiosAndSeconds[kRounds / 2];
    std::printf("%-14s %6.3f ms a picture, %.2f of ffmpeg\n", workload.name,
                1000 * seconds / static_cast<double>(clip.frames.size()), ratio);
    return ratio;
}

void openStream(long port, int fluency)
{
    VIDRO_SetDisplayCallBack(
        port, [](long, char*, long, long, long, long, long, long) { ++pictures; }, 0);
    check(VIDRO_OpenStream(port, nullptr, 0, 1 << 20) && VIDRO_AdjustFluency(port, fluency)
              && VIDRO_Play(port, nullptr),
          "the stream does not play");
}

void closeStream(long port)
{
    VIDRO_Stop(port);
    VIDRO_CloseStream(port);
}

// Returns the time until its picture.
Clock::duration inputFrame(long port, clips::Bytes frame)
{
    const std::size_t before = pictures;
    const auto start = Clock::now();
    check(VIDRO_InputData(port, frame.data(), frame.size()), "a frame was refused");
    while (pictures == before) {
        check(Clock::now() < start + 10s, "a frame was held back");
        std::this_thread::sleep_for(100us);
    }
    return Clock::now() - start;
}

void measureLiveDelay(const clips::Clip& clip)
{
    openStream(kPort, 7);
    std::vector<double> delays;
    for (std::size_t frame = 0; frame < clip.frames.size(); ++frame) {
        delays.push_back(std::chrono::duration<double, std::milli>(inputFrame(kPort, framed(clip, frame))).count());
        std::this_thread::sleep_for(40ms);
    }
    closeStream(kPort);
    std::sort(delays.begin(), delays.end());
    std::printf("live 704x576 frame to picture: median %.1f ms, worst %.1f ms, of 40 ms to the next\n",
                delays[delays.size() / 2], delays.back());
}

Clock::time_point catchUpStart;

std::int64_t microsecondsOfCatchUp()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - catchUpStart).count();
}

// A camera sends a picture every 40 ms; its connection stalls for 2 s after picture 50, and then brings what it held
// back at once. The delay from sending to showing, at pictures 150 and 249, tells how fast the port catches up.
// Returns the two delays, in seconds.
std::pair<double, double> measureCatchUp()
{
    constexpr std::size_t kPictures = 250;
    constexpr std::size_t kStallAt = 50;
    constexpr auto kStall = 2s;
    constexpr auto kPeriod = 40ms;
    static std::array<std::atomic<std::int64_t>, kPictures> shownAt;
    static std::atomic<std::size_t> shown;
    shown = 0;
    const clips::Clip clip = clips::encode({false, 704, 576, 25, int{kPictures}, 25, 0, 1536});

    catchUpStart = Clock::now();
    const Clock::time_point begin = catchUpStart;
    VIDRO_SetDisplayCallBack(
        kPort,
        [](long, char*, long, long, long, long, long, long) {
            if (const std::size_t picture = shown++; picture < kPictures)
                shownAt[picture] = microsecondsOfCatchUp();
        },
        0);
    check(VIDRO_SetStreamOpenMode(kPort, VIDRO_STREAM_REALTIME) && VIDRO_OpenStream(kPort, nullptr, 0, 4 << 20)
              && VIDRO_AdjustFluency(kPort, 4) && VIDRO_Play(kPort, nullptr),
          "the stream does not play");

    std::vector<std::int64_t> sentAt(kPictures);
    for (std::size_t frame = 0; frame < kPictures; ++frame) {
        const auto due = begin + kPeriod * frame;
        std::this_thread::sleep_until(
            frame >= kStallAt && due < begin + kPeriod * kStallAt + kStall ? begin + kPeriod * kStallAt + kStall : due);
        sentAt[frame] = microsecondsOfCatchUp();
        clips::Bytes bytes = framed(clip, frame);
        check(VIDRO_InputData(kPort, bytes.data(), bytes.size()), "a frame was refused");
    }
    const auto limit = Clock::now() + 10s;
    while (shown < kPictures && Clock::now() < limit)
        std::this_thread::sleep_for(1ms);
    closeStream(kPort);
    check(shown >= kPictures, "pictures are missing");

    const auto delay = [&](std::size_t picture) {
        return static_cast<double>(shownAt[picture] - sentAt[picture]) / 1e6;
    };
    std::printf("live catch-up after a 2 s stall, sending to showing: %.2f s at picture 150, %.2f s at picture 249\n",
                delay(150), delay(249));
    return {delay(150), delay(249)};
}

// Each port has shown a picture, so that all its threads exist.
double idleCores(const clips::Clip& clip)
{
    constexpr long kPorts = 64;
    constexpr auto kSpan = 4s;
    for (long port = 1; port <= kPorts; ++port) {
        openStream(port, 4);
        inputFrame(port, framed(clip, 0));
    }
    const double seconds = cpuSeconds(RUSAGE_SELF, [&] { std::this_thread::sleep_for(kSpan); });
    for (long port = 1; port <= kPorts; ++port)
        closeStream(port);
    return seconds / kSpan.count();
}

} // namespace

// With "catch-up", only the catch-up after a stall is measured.
int main(int argc, char** argv)
{
    try {
        if (argc > 1 && std::string(argv[1]) == "catch-up") {
            const auto [at150, at249] = measureCatchUp();
            std::printf("catch_up_150=%.2f catch_up_249=%.2f\n", at150, at249);
            return 0;
        }
        double worst = 0;
        for (const Workload& workload : kWorkloads)
            worst = std::max(worst, cpuRatio(workload));
        const clips::Clip live = clips::encode(kWorkloads[1].options);
        measureLiveDelay(live);
        const auto [at150, at249] = measureCatchUp();
        std::printf("cpu_ratio=%.2f idle_cores=%.4f catch_up_150=%.2f catch_up_249=%.2f\n", worst, idleCores(live),
                    at150, at249);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_player: %s\n", error.what());
        return 1;
    }
}
