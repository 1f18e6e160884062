// Hands out the sound of a stream on a thread of its own, so that a slow listener does not hold up the pictures.
// A block waits for the video frame that came before it in the stream to have had its turn, so that the sound is
// heard with its pictures however many of them are queued, and is not heard at all when the picture of that frame is
// dropped before its turn; the blocks that follow one frame go out one after another at the pace of their own length,
// so that a listener gets sound as steadily as it plays it. The thread starts with the first block.
#pragma once

#include "base/ByteView.h"
#include "base/Threading.h"
#include "pipeline/PipelineOutput.h"

#include <array>
#include <optional>

namespace vidro {

class AudioRender {
public:
    explicit AudioRender(PipelineOutput& output)
        : m_output(output)
    {
    }
    ~AudioRender() { stop(); }

    void init();
    void stop(); // joins the thread
    void SetPause(bool paused);
    // Drops every block, and all that are written until reset().
    void halt();
    // Returns once no block is being handed out, unless it is called from a listener.
    void waitWhileHandingOut();
    void reset();
    // Drops every block queued so far, and keeps a halt.
    void dropQueued();
    // Drops the blocks that wait for the frames after the first count, up to the second, and those that are still
    // written for them: the sound of pictures that pass unseen. The sound of the frames before and after them stays.
    void dropSoundOfFrames(std::uint64_t after, std::uint64_t upTo);

    // The block is dropped if there is no room within the limit. It waits until so many video frames are done; with
    // none, it goes out as soon as it can.
    void write(const PCMFrame& block, Milliseconds limit, std::uint64_t afterFrames = 0);
    // The count of video frames that have had their turn, since the pipeline was made.
    void framesDone(std::uint64_t count);
    std::size_t chunkCount() const;
    // Whether every block that can go out has gone: none is being handed out, and the next, if any, still waits for
    // its frame. At the end of a file the frames are all done, so the blocks are then all heard.
    bool isPlayedOut() const;
    void waitUntilPlayedOut(Milliseconds limit);

private:
    // Drops every queued block; sets or clears the halt, or keeps it when none is given.
    void drop(std::optional<bool> halted);
    struct Chunk {
        Bytes pcm;
        PCMFrame format;
        std::uint64_t afterFrames = 0;
        std::optional<Clock::time_point> ready; // since when its frame is done
    };

    // Frames counted as the video renderer counts them.
    struct FrameSpan {
        std::uint64_t after = 0;
        std::uint64_t upTo = 0;
        bool holds(std::uint64_t frames) const { return frames > after && frames <= upTo; }
    };

    void run();
    // These need m_mutex held.
    Chunk& at(std::size_t index) { return m_chunks[(m_first + index) % m_chunks.size()]; }
    bool isReady(const Chunk& chunk) const { return chunk.ready.has_value(); }
    bool isIdle() const { return !m_handingOut && (m_count == 0 || !isReady(m_chunks[m_first])); }
    Clock::time_point dueOf(const Chunk& chunk) const;

    PipelineOutput& m_output;
    std::condition_variable m_changed;
    mutable std::mutex m_mutex;
    std::array<Chunk, 50> m_chunks; // a ring, whose buffers are reused
    std::size_t m_first = 0;
    std::size_t m_count = 0;
    std::uint64_t m_framesDone = 0;
    FrameSpan m_unseen; // the latest run of frames that came with the turns of dropped pictures
    // The block handed out last: the frame it followed, when it was due, and how long it lasts.
    std::uint64_t m_lastAfterFrames = 0;
    Clock::time_point m_lastDue;
    Clock::duration m_lastLength{};
    bool m_handingOut = false;
    std::thread::id m_listener; // the thread handing out; not the thread object, which stop() changes unlocked
    bool m_paused = false;
    bool m_halted = false;
    bool m_stopped = true;
    COSThread m_thread;
};

} // namespace vidro
