/*
 * Takes numbered frames from a feeder and has them decoded and shown by the stage, either at once
 * in submit() or from a timed queue by a thread. m_mutex guards queue, clock and flags;
 * m_stageMutex guards the stage and is taken first where both are held. Callbacks from the stage
 * run without m_mutex. Each submitted frame is finished once, whether shown, dropped or cleaned
 * away, because the sound waits on that count. Counters of cleanings and retimings tell a thread
 * that let go of m_mutex whether its frame or due time is out of date.
 */
#include "pipeline/H264VideoRender.h"

namespace vidro {

namespace {
constexpr Milliseconds kRepeatInterval{40};
}

H264VideoRender::H264VideoRender(PipelineOutput& output, const std::atomic<int>& fluency, Progress progress)
    : m_fluency(fluency)
    , m_progress(std::move(progress))
    , m_stage(output)
{
}

// Runs work that may end in callbacks. m_stageMutex is held, m_mutex is not.
template <typename Work>
auto H264VideoRender::withStage(Work&& work)
{
    struct Visit {
        bool& inStage;
        ~Visit() { inStage = false; }
    };
    m_inStage = true;
    // The guard clears the flag after the result is made, and also if the work throws.
    const Visit visit{m_inStage};
    return work();
}

void H264VideoRender::init(const DecodeOption& option)
{
    {
        const Lock lock(m_mutex);
        m_queue.setMaxCount(option.pictureBufferCount);
        m_clock = PacingClock(option.mode == PipelineMode::RealTime);
        m_decodeOnly = option.decodeOnly;
        m_stopped = false;
    }
    // Has to follow the clearing of m_stopped, from which reset() takes the new value of m_halted.
    reset();
}

void H264VideoRender::startRender()
{
    const Lock lock(m_mutex);
    if (!std::exchange(m_paused, false))
        return;
    m_stepping = false;
    m_stepsOwed = 0;
    m_repeatAt.reset();
    // The times set before the pause have passed, and the queue would otherwise rush out.
    retime();
    m_feederWake.notify_all();
}

void H264VideoRender::stopRender()
{
    {
        const Lock lock(m_mutex);
        // Set before the halt, so that a reset() in between cannot lift it and wakeThread() starts
        // no new thread.
        m_stopped = true;
        m_renderWake.notify_one();
    }
    halt();
    m_thread.wait();
}

void H264VideoRender::pause()
{
    {
        const Lock lock(m_mutex);
        if (!std::exchange(m_paused, true) && !m_decodeOnly) {
            m_repeatAt = Clock::now() + kRepeatInterval;
            wakeThread();
        }
    }
    // Waits for a picture that another thread is just delivering.
    const std::lock_guard pictureOnItsWay(m_stageMutex);
}

bool H264VideoRender::step()
{
    if (const Lock lock(m_mutex); m_decodeOnly)
        return false;
    pause();

    // The step is made here if its frame is at hand, and otherwise by the thread once it is.
    const std::lock_guard stageLock(m_stageMutex);
    {
        const Lock lock(m_mutex);
        // Lets a feeder held in waitForSoundsTurn() go on, without its sound, to bring the frame
        // that the step needs.
        m_stepping = true;
        // The loop below ends by itself: with no step owed, nextDue() gives the repeat time, which
        // render() has just moved 40 ms ahead. A step asked for in a callback finds m_inStage set
        // and is left to the thread.
        ++m_stepsOwed;
        m_feederWake.notify_all();
    }
    // The frames of dropped pictures, which come before it, are left to the thread.
    while (!m_inStage && !headsPictureIsDropped() && render()) {
    }
    const Lock lock(m_mutex);
    if (m_stepsOwed > 0)
        wakeThread();
    return true;
}

void H264VideoRender::setSpeed(int speed)
{
    const Lock lock(m_mutex);
    m_clock.setSpeed(speed);
    retime();
}

void H264VideoRender::halt()
{
    const Lock lock(m_mutex);
    m_halted = true;
    m_stepsOwed = 0;
    cleanQueue();
}

std::size_t H264VideoRender::dropQueued()
{
    const Lock lock(m_mutex);
    // The frame being decoded keeps its picture, and so do those whose pictures the decoder holds back.
    const std::size_t count = m_queue.dropPictures();
    // Dropped frames keep their long past time, so this restarts the clock for no pictures and
    // wakes the thread to decode them.
    retime();
    return count;
}

void H264VideoRender::submit(const VideoFrame& frame, ByteView data)
{
    {
        const Lock lock(m_mutex);
        // Counted even when halted, as enqueue() then finishes the frame without queueing it.
        ++m_framesSubmitted;
    }
    // Asked again under the stage's lock, so that no picture follows a pause() that has returned.
    while (isDecodedAtOnce()) {
        const std::lock_guard stageLock(m_stageMutex);
        std::uint64_t cleanings = 0;
        {
            const Lock lock(m_mutex);
            if (m_halted || (m_paused && !m_stage.isLocating()))
                continue;
            cleanings = m_cleanings;
        }
        const PictureStage::Progress progress = withStage([&] { return m_stage.process(frame, data); });
        // A frame not consumed is offered again by the loop, after another look at halt and pause.
        if (progress.consumed) {
            const Lock lock(m_mutex);
            return finish(1, cleanings == m_cleanings && progress.passedUnseen);
        }
    }
    enqueue(frame, data);
}

// A position search decodes even while paused, and decoding without display waits a pause out.
// Unpaced play does so when nothing is queued or in work, since a frame would otherwise overtake
// those before it.
bool H264VideoRender::isDecodedAtOnce()
{
    Lock lock(m_mutex);
    if (m_stage.isLocating())
        return !m_halted;
    if (m_decodeOnly)
        m_feederWake.wait(lock, [this] { return m_halted || !m_paused; });
    return !m_halted && (m_decodeOnly || (m_fluency == kUnpacedFluency && !m_paused && isIdle()));
}

bool H264VideoRender::headsPictureIsDropped() const
{
    const Lock lock(m_mutex);
    return m_queue.headsPictureIsDropped();
}

// A frame is timed as it comes, by the queue that it finds: a full queue tells of a backlog, which is then played
// faster. It keeps that time while it waits for room, unless the queue is timed anew meanwhile.
void H264VideoRender::enqueue(const VideoFrame& frame, ByteView data)
{
    Lock lock(m_mutex);
    if (frame.timeJumped)
        retime();
    const std::uint64_t retimings = m_retimings;
    Clock::time_point due = m_clock.schedule(frame, Clock::now(), m_queue.getCount(), m_fluency);
    m_feederWake.wait(lock, [this] { return m_halted || !m_queue.isFull(); });
    if (m_halted)
        return finish(1);
    // The due time belongs to a clock that was restarted during the wait.
    if (retimings != m_retimings)
        due = m_clock.schedule(frame, Clock::now(), m_queue.getCount(), m_fluency);
    if (m_clock.isRealTime() && frame.kind == VideoFrame::Key)
        m_queue.spreadBetween(std::min(m_lastTaken, Clock::now()), due);
    if (m_queue.isEmpty())
        wakeThread();
    // Written after the wake-up but under the same lock, so the thread finds the frame once it
    // gets the mutex.
    m_queue.write(frame, data, due);
}

void H264VideoRender::reset()
{
    const std::lock_guard stageLock(m_stageMutex);
    m_stage.reset();
    const Lock lock(m_mutex);
    // After stopRender() a reset leaves the halt in place; init() is what ends it.
    m_halted = m_stopped;
    cleanQueue();
}

void H264VideoRender::beginLocate()
{
    const std::lock_guard stageLock(m_stageMutex);
    m_stage.beginLocate();
    const Lock lock(m_mutex);
    m_repeatAt.reset();
}

void H264VideoRender::finishLocate()
{
    const std::lock_guard stageLock(m_stageMutex);
    if (!isHalted())
        withStage([this] { m_stage.finishLocate(); });
}

bool H264VideoRender::isHalted() const
{
    const Lock lock(m_mutex);
    return m_halted;
}

bool H264VideoRender::waitForSoundsTurn()
{
    if (m_stage.isLocating())
        return false;
    Lock lock(m_mutex);
    m_feederWake.wait(lock, [this] { return m_halted || m_stepping || !m_paused; });
    // While stepping the answer is false, so sound passed by steps is dropped and not kept for
    // later.
    return !m_halted && !m_stepping;
}

bool H264VideoRender::isPlayedOut() const
{
    const Lock lock(m_mutex);
    return isIdle() && !m_paused && !m_halted;
}

void H264VideoRender::waitUntilPlayedOut(Milliseconds limit)
{
    Lock lock(m_mutex);
    m_feederWake.wait_for(lock, limit, [this] { return m_halted || (isIdle() && !m_paused); });
}

std::size_t H264VideoRender::queuedCount() const
{
    const Lock lock(m_mutex);
    return m_queue.getCount();
}

std::uint64_t H264VideoRender::framesSubmitted() const
{
    const Lock lock(m_mutex);
    return m_framesSubmitted;
}

bool H264VideoRender::GetLastFrame(const std::function<void(const Picture&)>& use)
{
    if (const Lock lock(m_mutex); m_decodeOnly)
        return false;
    const std::lock_guard stageLock(m_stageMutex);
    const Picture picture = m_stage.lastPicture();
    // Used under the stage's lock, so that no new picture replaces the data meanwhile.
    if (picture.data)
        use(picture);
    return picture.data != nullptr;
}

void H264VideoRender::run()
{
    Lock lock(m_mutex);
    while (!m_stopped) {
        const auto due = nextDue();
        if (!due) {
            m_renderWake.wait(lock);
        } else if (*due > Clock::now()) {
            m_renderWake.wait_until(lock, *due);
        } else {
            // render() takes the stage's lock first, so m_mutex must be free; it then works out
            // anew what is due.
            lock.unlock();
            render();
            lock.lock();
        }
    }
}

std::optional<Clock::time_point> H264VideoRender::nextDue() const
{
    if (m_queue.isEmpty() || (m_paused && m_stepsOwed == 0))
        return m_repeatAt;
    // The clock's zero point is long past and so means at once: for a step that is owed, and for
    // unpaced play.
    return m_paused || m_fluency == kUnpacedFluency ? Clock::time_point() : m_queue.headTime();
}

// Does one thing that is due, if there is any.
bool H264VideoRender::render()
{
    const std::lock_guard stageLock(m_stageMutex);
    Lock lock(m_mutex);
    const auto due = nextDue();
    if (!due || *due > Clock::now())
        return false;

    if (due == m_repeatAt) {
        lock.unlock();
        withStage([this] { m_stage.freshVideo(); });
        lock.lock();
    } else {
        renderHead(lock);
    }
    // Counted from the latest output, so a step puts off the next repeat.
    if (m_repeatAt)
        m_repeatAt = Clock::now() + kRepeatInterval;
    return true;
}

void H264VideoRender::renderHead(Lock& lock)
{
    DecVideoFrame head = m_queue.read();
    if (!head.frame.pictureDropped)
        m_lastTaken = Clock::now();
    const std::uint64_t cleanings = m_cleanings;
    const bool isStep = m_paused;
    m_decoding = true;

    lock.unlock();
    const PictureStage::Progress progress = withStage([&] { return m_stage.process(head.frame, head.data); });
    lock.lock();

    m_decoding = false;
    // If the queue was cleaned during decoding, the frame belongs to dropped data: it is not put
    // back and pays for no step.
    const bool isCurrent = cleanings == m_cleanings;
    // A step is paid by a picture shown, so it may take several frames.
    if (isCurrent && isStep && progress.shown && m_stepsOwed > 0)
        --m_stepsOwed;
    // The turns drained before a frame can be taken come with no frame done; their sound waits for the frames after.
    if (isCurrent && !progress.consumed) {
        // At 40 ms a frame due at 1000 goes to 1040 if it is now 1010, but to 1200 if it is now
        // 1200, so lateness does not pile up.
        head.time = std::max(head.time, Clock::now() - m_clock.interval()) + m_clock.interval();
        m_queue.putBack(std::move(head));
    } else {
        m_queue.recycle(std::move(head));
        finish(1, isCurrent && progress.passedUnseen);
    }
    m_feederWake.notify_all();
}

void H264VideoRender::retime()
{
    const Clock::time_point now = Clock::now();
    m_queue.flushTime(now, m_clock.interval());
    m_clock.restart(now, m_queue.getCount());
    // Gives spreadBetween() a start one interval back, as if a picture had just had its turn.
    m_lastTaken = now - m_clock.interval();
    ++m_retimings;
    m_renderWake.notify_one();
}

void H264VideoRender::cleanQueue()
{
    // Finished before clean(), after which the count would be 0. A frame being decoded has left
    // the queue and is finished by renderHead().
    finish(m_queue.frameCount());
    m_queue.clean();
    ++m_cleanings;
    retime();
    m_feederWake.notify_all();
}

// Runs under m_mutex. The drop is told first: with 7 frames done, the sound of frame 8 is dropped
// before done(8) could release it.
void H264VideoRender::finish(std::uint64_t frames, bool passedUnseen)
{
    if (passedUnseen)
        m_progress.pictureDropped(m_framesDone + 1);
    m_framesDone += frames;
    if (frames > 0)
        m_progress.done(m_framesDone);
}

void H264VideoRender::wakeThread()
{
    // A thread started now would come after stopRender() has waited for the last one.
    if (m_stopped)
        return;
    if (!m_thread.isStarted())
        m_thread.start("vidro-render", [this] { run(); });
    m_renderWake.notify_one();
}

} // namespace vidro
