#include "pipeline/AudioRender.h"

namespace vidro {

void AudioRender::init()
{
    const std::lock_guard lock(m_mutex);
    m_count = 0;
    m_stopped = false;
}

void AudioRender::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }
    m_thread.wait();
}

void AudioRender::SetPause(bool paused)
{
    const std::lock_guard lock(m_mutex);
    m_paused = paused;
    m_changed.notify_all();
}

void AudioRender::reset()
{
    const std::lock_guard lock(m_mutex);
    m_count = 0;
    m_changed.notify_all();
}

void AudioRender::write(const PCMFrame& block, Milliseconds limit, std::uint64_t afterFrames)
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, limit, [this] { return m_stopped || m_count < m_chunks.size(); }) || m_stopped)
        return;

    Chunk& chunk = m_chunks[(m_first + m_count++) % m_chunks.size()];
    chunk.pcm.assign(block.data, block.data + block.length);
    chunk.format = block;
    chunk.afterFrames = afterFrames;
    if (!m_thread.isStarted())
        m_thread.start("vidro-audio", [this] { run(); });
    m_changed.notify_all();
}

void AudioRender::framesDone(std::uint64_t count)
{
    const std::lock_guard lock(m_mutex);
    m_framesDone = count;
    m_changed.notify_all();
}

std::size_t AudioRender::chunkCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_count;
}

void AudioRender::run()
{
    Chunk playing;
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] {
            return m_stopped || (m_count > 0 && !m_paused && m_chunks[m_first].afterFrames <= m_framesDone);
        });
        if (m_stopped)
            return;
        std::swap(playing, m_chunks[m_first]);
        m_first = (m_first + 1) % m_chunks.size();
        --m_count;
        m_changed.notify_all();

        lock.unlock();
        playing.format.data = playing.pcm.data();
        m_output.onSound(playing.format);
        lock.lock();
    }
}

} // namespace vidro
