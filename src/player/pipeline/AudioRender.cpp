/*
 * Queues PCM blocks in a ring and hands them to the output from one thread. write() copies a block
 * in, framesDone() stamps it with the time its video frame was done, and run() takes the head once
 * dueOf() has passed. State is shared under m_mutex, and each change of it signals m_changed, on
 * which writer, thread and waiting callers all sleep. The listener is called with the mutex
 * released, so it may call back in. init() has to come before the first write(), since the object
 * starts out stopped.
 */
#include "pipeline/AudioRender.h"

namespace vidro {

namespace {

// Counts the samples of one channel: 320 bytes of 16 bits at 8000 Hz give 320 * 8 * 1,000,000 /
// 128,000 = 20,000 microseconds. A format without bits or rate lasts no time, which also avoids a
// division by zero.
Clock::duration lengthOf(const PCMFrame& block)
{
    const std::int64_t bitsPerSecond = std::int64_t{block.bitsPerSample} * block.sampleRate;
    if (bitsPerSecond <= 0)
        return {};
    return std::chrono::microseconds(static_cast<std::int64_t>(block.length) * 8 * 1'000'000 / bitsPerSecond);
}

} // namespace

void AudioRender::init()
{
    const std::lock_guard lock(m_mutex);
    m_count = 0;
    m_halted = false;
    m_stopped = false;
}

void AudioRender::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }
    // Waits with the mutex released, because run() needs it to see m_stopped and return.
    m_thread.wait();
}

void AudioRender::SetPause(bool paused)
{
    const std::lock_guard lock(m_mutex);
    m_paused = paused;
    m_changed.notify_all();
}

void AudioRender::halt()
{
    drop(true);
}

void AudioRender::waitWhileHandingOut()
{
    std::unique_lock lock(m_mutex);
    // A listener that waited here would wait for its own return.
    if (m_listener != std::this_thread::get_id())
        m_changed.wait(lock, [this] { return !m_handingOut; });
}

void AudioRender::reset()
{
    drop(false);
}

void AudioRender::dropQueued()
{
    drop(std::nullopt);
}

void AudioRender::drop(std::optional<bool> halted)
{
    const std::lock_guard lock(m_mutex);
    m_count = 0;
    m_halted = halted.value_or(m_halted);
    // After a reset no frame from before it comes again, and the frames counted on are new ones.
    if (halted.has_value() && !*halted)
        m_unseen = {};
    m_changed.notify_all();
}

void AudioRender::dropSoundOfFrames(std::uint64_t after, std::uint64_t upTo)
{
    if (upTo <= after)
        return;
    // A span that touches the last one is joined to it: (4, 5] and then (5, 6] give (4, 6], while
    // (7, 8] after that starts anew.
    const std::lock_guard lock(m_mutex);
    // A block for the frames of the last drop may still be on its way, while those frames are dropped again.
    m_unseen = {after <= m_unseen.upTo ? std::min(after, m_unseen.after) : after, std::max(upTo, m_unseen.upTo)};
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_count; ++index) {
        if (m_unseen.holds(at(index).afterFrames))
            continue;
        // Swapping keeps the buffers of the dropped blocks in the ring for later writes.
        if (kept != index)
            std::swap(at(kept), at(index));
        ++kept;
    }
    m_count = kept;
    m_changed.notify_all();
}

void AudioRender::write(const PCMFrame& block, Milliseconds limit, std::uint64_t afterFrames)
{
    std::unique_lock lock(m_mutex);
    // The pictures of its frames may be dropped while it waits for room, which their sound then makes.
    const auto refused = [&] { return m_stopped || m_halted || m_unseen.holds(afterFrames); };
    // A limit of zero makes this a mere test for room. Refusal is tested again because it ends the
    // wait as well.
    if (!m_changed.wait_for(lock, limit, [&] { return refused() || m_count < m_chunks.size(); }) || refused())
        return;

    Chunk& chunk = at(m_count++);
    chunk.pcm.assign(block.data, block.data + block.length);
    chunk.format = block;
    chunk.afterFrames = afterFrames;
    // The frame may have been done before its sound was written, and framesDone() need not come
    // again for it.
    chunk.ready = afterFrames <= m_framesDone ? std::optional(Clock::now()) : std::nullopt;
    if (!m_thread.isStarted())
        m_thread.start("vidro-audio", [this] { run(); });
    m_changed.notify_all();
}

void AudioRender::framesDone(std::uint64_t count)
{
    const std::lock_guard lock(m_mutex);
    m_framesDone = count;
    const Clock::time_point now = Clock::now();
    for (std::size_t index = 0; index < m_count; ++index) {
        Chunk& chunk = at(index);
        if (!chunk.ready && chunk.afterFrames <= count)
            chunk.ready = now;
    }
    m_changed.notify_all();
}

std::size_t AudioRender::chunkCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_count;
}

bool AudioRender::isPlayedOut() const
{
    const std::lock_guard lock(m_mutex);
    return isIdle();
}

void AudioRender::waitUntilPlayedOut(Milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, limit, [this] { return m_stopped || isIdle(); });
}

void AudioRender::run()
{
    Chunk playing;
    std::unique_lock lock(m_mutex);
    m_listener = std::this_thread::get_id();
    while (true) {
        m_changed.wait(lock, [this] { return m_stopped || (m_count > 0 && !m_paused && isReady(m_chunks[m_first])); });
        if (m_stopped)
            return;
        const Clock::time_point due = dueOf(m_chunks[m_first]);
        if (due > Clock::now()) {
            // Pause, drop or stop may have changed the ring during the sleep, so the head is
            // looked at afresh.
            m_changed.wait_until(lock, due);
            continue;
        }
        m_lastAfterFrames = m_chunks[m_first].afterFrames;
        m_lastDue = due;
        m_lastLength = lengthOf(m_chunks[m_first].format);
        // The slot gets the buffer of the block played before, so that a writer can fill it while
        // this one is heard.
        std::swap(playing, m_chunks[m_first]);
        m_first = (m_first + 1) % m_chunks.size();
        --m_count;
        m_handingOut = true;
        m_changed.notify_all();

        lock.unlock();
        // The copied format still points at the writer's memory.
        playing.format.data = playing.pcm.data();
        m_output.onSound(playing.format);
        lock.lock();
        m_handingOut = false;
        m_changed.notify_all();
    }
}

// A block that follows the same frame as the one before it waits for that one to have been played.
Clock::time_point AudioRender::dueOf(const Chunk& chunk) const
{
    // Blocks tied to no frame are not paced. Two blocks of 20 ms that follow frame 7, both ready
    // at 100 ms, are due at 100 and 120 ms.
    if (chunk.afterFrames == 0 || chunk.afterFrames != m_lastAfterFrames)
        return *chunk.ready;
    return std::max(*chunk.ready, m_lastDue + m_lastLength);
}

} // namespace vidro
