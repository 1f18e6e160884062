/*
 * Keeps one video source open for the current encoding, packs its access units into frames, and
 * credits each picture's length to a sound account that sound() draws down.
 */
#include "ChannelFeed.h"

#include "devices/simulated/scene/Camera.h"

namespace halden::sim {

Result<Frame> ChannelFeed::picture(const Shot& shot, const Encoding& encoding)
{
    if (!m_source || encoding.videoKey() != m_encoding.videoKey()) {
        m_source = encoding.clip.isEmpty() ? openSceneEncoder(encoding) : openClipLoop(encoding.clip);
        if (!m_source)
            return encoding.clip.isEmpty() ? Error::Failed : Error::OpenFileFailed;
        m_encoding = encoding;
        m_packer = FramePacker(m_source->codec());
        m_pictureLength = std::chrono::microseconds(1'000'000 / m_source->frameRate());
    }
    m_time = static_cast<std::time_t>(shot.time);
    const std::optional<Frame> frame = m_packer.video(m_source->next(shot), m_time, m_source->frameRate());
    if (!frame)
        return Error::Failed;
    if (encoding.hasAudio)
        m_soundDue += m_pictureLength;
    return *frame;
}

std::optional<Frame> ChannelFeed::sound()
{
    if (m_soundDue < Microphone::kFrameLength)
        return std::nullopt;
    // At 10 pictures a second each adds 100 ms, which pays for two sound frames of 40 ms; the
    // remaining 20 ms carry over to the next picture.
    m_soundDue -= Microphone::kFrameLength;
    return m_microphone.listen(m_time);
}

} // namespace halden::sim
