// A port that records what its callbacks are given, and is stopped and closed with the object.
#pragma once

#include "Vidro.h"
#include "clips/Framings.h"

#include <chrono>
#include <functional>
#include <mutex>

using Sums = std::vector<std::string>;
using clips::Bytes;
using clips::operator+; // NOLINT(misc-unused-using-decls)

// Waits until the condition holds. The limit is only reached by a failing test.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

Sums slice(const Sums& sums, std::size_t first, std::size_t end = SIZE_MAX);

class TestPort {
public:
    struct Shown {
        std::string sum;
        long width;
        long height;
        long frameNumber;
        std::chrono::steady_clock::time_point time;
    };

    struct Heard {
        std::size_t picturesBefore; // handed out before the block
        std::chrono::steady_clock::time_point time;
    };

    struct Seen {
        std::vector<Shown> pictures; // without the repeats of a paused port
        int repeats = 0;
        Bytes sound;
        std::vector<Heard> blocks; // of the sound, one for each call
        int sizeChanges = 0;
        int fileEnds = 0;
        bool indexed = false;
    };

    explicit TestPort(long number = -1);
    ~TestPort();
    TestPort(const TestPort&) = delete;
    TestPort& operator=(const TestPort&) = delete;
    operator long() const { return m_number; }

    // Called on the thread that hands a picture out before it is taken, a repeat too, with the count of pictures taken
    // so far. Set before play.
    void beforeEachPicture(std::function<void(std::size_t picturesSoFar)> call) { m_beforePicture = std::move(call); }
    void unpaced() const;
    void playStream(unsigned long mode = VIDRO_STREAM_REALTIME, unsigned long bufferSize = 1 << 20) const;
    // Each chunk is offered until it is taken.
    void input(Bytes bytes, std::size_t chunkSize = 50000) const;
    void openFile(const Bytes& bytes);
    void openIndexedFile(const Bytes& bytes);
    std::string filePath() const { return m_folder.path("recording"); }

    Seen seen() const;
    Sums sums() const;
    // The sums of all pictures so far, once there are at least that many.
    Sums waitForPictures(std::size_t count) const;
    Sums waitForFileEnd(int count = 1) const;
    // The one picture that a call leads to.
    Shown pictureAfter(const std::function<int()>& call) const;

private:
    static TestPort& listener(long user);
    static void record(long user, const std::function<void(TestPort&, Seen&)>& change);

    long m_number;
    clips::Folder m_folder;
    mutable std::mutex m_mutex;
    Seen m_seen;
    unsigned long m_playedFrames = 0;
    std::function<void(std::size_t)> m_beforePicture;
};
