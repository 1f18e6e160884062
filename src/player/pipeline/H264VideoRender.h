// Decodes each video frame at its time, or at once where nothing is paced. One thread feeds it; any may control it.
// Its own thread starts when there is first something to wait for.
#pragma once

#include "pipeline/CDecVideoFrameList.h"
#include "pipeline/PacingClock.h"
#include "pipeline/PictureStage.h"

#include <atomic>

namespace vidro {

class H264VideoRender {
public:
    // Told, under the renderer's lock, how many frames are done: decoded, passed or dropped; and, just before a frame
    // is done, when the turn that came with it was that of a dropped picture. The sound that waits for a frame is
    // heard with the picture that comes out as that frame is done: with B-frames a picture comes out some frames after
    // its own, and a muxer puts its sound behind the frame of the same decode time, which is that later frame.
    struct Progress {
        std::function<void(std::uint64_t framesDone)> done;
        std::function<void(std::uint64_t frame)> pictureDropped;
    };

    H264VideoRender(PipelineOutput& output, const std::atomic<int>& fluency, Progress progress);
    ~H264VideoRender() { stopRender(); }

    // Control
    void init(const DecodeOption& option);
    void startRender(); // also ends a pause and stepping
    void stopRender();  // joins the thread
    void pause();       // returns once no picture is on its way
    bool step();
    void setSpeed(int speed);
    // Drops the queue, and lets all further frames go by until reset().
    void halt();
    // Returns how many pictures that were. Their frames are still decoded, at once, for those after them, which are
    // then shown from now on; the sound that would have been heard with them is dropped as their turns pass.
    std::size_t dropQueued();

    // Feeding
    void submit(const VideoFrame& frame, ByteView data); // waits while the queue is full
    void reset();
    void beginLocate();
    void finishLocate();
    bool isHalted() const;
    // Whether this thread is handing out a picture, and so holds what other calls may wait for.
    bool isHandingOutHere() { return m_stageMutex.isHeldHere(); }
    // Waits out a pause. False when the sound is not to be heard at all.
    bool waitForSoundsTurn();
    bool isPlayedOut() const;
    void waitUntilPlayedOut(Milliseconds limit);

    std::size_t queuedCount() const;
    // How many frames have been submitted in all.
    std::uint64_t framesSubmitted() const;
    StreamTime time() const { return m_stage.time(); }
    // The picture is left alone during the call. False when there is none, or nothing but decoding is done.
    bool GetLastFrame(const std::function<void(const Picture&)>& use);

private:
    using Lock = std::unique_lock<std::mutex>;

    bool isDecodedAtOnce();
    bool headsPictureIsDropped() const;
    void enqueue(const VideoFrame& frame, ByteView data);
    void run();
    bool render();
    void renderHead(Lock& lock);
    template <typename Work>
    auto withStage(Work&& work);

    // These need m_mutex held.
    std::optional<Clock::time_point> nextDue() const;
    bool isIdle() const { return m_queue.isEmpty() && !m_decoding; }
    void retime();
    void cleanQueue();
    void wakeThread();
    void finish(std::uint64_t frames, bool passedUnseen = false);

    const std::atomic<int>& m_fluency;
    const Progress m_progress;

    // Held through decoding and the callbacks, which may call back in. Taken before m_mutex.
    // Fair, so that a snapshot waits for one picture even while the decoder is never idle.
    FairMutex m_stageMutex;
    PictureStage m_stage; // only the feeding thread begins and ends a locate, so that one may ask without the lock
    bool m_inStage = false;

    std::condition_variable m_renderWake;
    std::condition_variable m_feederWake;
    mutable std::mutex m_mutex;
    CDecVideoFrameList m_queue;
    PacingClock m_clock;
    std::uint64_t m_cleanings = 0;
    std::uint64_t m_retimings = 0;
    Clock::time_point m_lastTaken; // when the frame shown last left the queue
    std::uint64_t m_framesSubmitted = 0;
    std::uint64_t m_framesDone = 0;
    bool m_decoding = false; // a frame taken from the queue
    bool m_decodeOnly = false;
    bool m_stopped = true;
    bool m_halted = true;
    bool m_paused = false;
    bool m_stepping = false;
    int m_stepsOwed = 0;
    std::optional<Clock::time_point> m_repeatAt;
    COSThread m_thread;
};

} // namespace vidro
