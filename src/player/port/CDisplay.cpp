#include "port/CDisplay.h"

namespace vidro {

void CDisplay::announceSize(PictureSize size)
{
    if (m_size.set(size) != size)
        m_callbacks.sizeChanged(m_port);
}

void CDisplay::ReciveYUV(const Picture& picture, PlayMoment moment)
{
    m_size.set(picture.size);
    ++m_deliveredPictures;
    repeatYUV(picture, moment);
}

void CDisplay::repeatYUV(const Picture& picture, PlayMoment moment) const
{
    auto* data = reinterpret_cast<char*>(picture.data);
    const auto bytes = static_cast<long>(picture.size.bytes());
    m_callbacks.display(m_port, data, bytes, picture.size.width, picture.size.height, moment.playedMs,
                        VIDRO_FORMAT_YUV420);
    if (decodeCallbackTakes(VIDRO_CONTENT_VIDEO)) {
        FRAME_INFO info{picture.size.width, picture.size.height, moment.playedMs, VIDRO_FORMAT_YUV420,
                        moment.frameRate};
        m_callbacks.decode(m_port, data, bytes, &info, GetPlayedFrames());
    }
}

void CDisplay::RecivePCM(const PCMFrame& block, PlayMoment moment) const
{
    const auto bytes = static_cast<long>(block.length);
    m_callbacks.audio(m_port, block.data, bytes, moment.playedMs, block.bitsPerSample);
    if (decodeCallbackTakes(VIDRO_CONTENT_AUDIO)) {
        const int format = block.bitsPerSample == 8 ? VIDRO_FORMAT_PCM8 : VIDRO_FORMAT_PCM16;
        FRAME_INFO info{0, 0, moment.playedMs, format, block.sampleRate};
        m_callbacks.decode(m_port, reinterpret_cast<char*>(block.data), bytes, &info, GetPlayedFrames());
    }
}

void CDisplay::Close()
{
    m_currentFrame = -1;
    m_deliveredPictures = 0;
}

bool CDisplay::decodeCallbackTakes(unsigned long content) const
{
    const unsigned long wanted = m_decodeContent;
    return (wanted == content || wanted == VIDRO_CONTENT_BOTH) && m_callbacks.decode.isSet();
}

int CDisplay::SetOsdTex(const OSD_INFO_TXT& item)
{
    const std::lock_guard lock(m_osdMutex);
    OSD_INFO_TXT& stored = m_osdItems[m_nextOsdId] = item;
    stored.text[sizeof stored.text - 1] = '\0';
    return m_nextOsdId++;
}

void CDisplay::DeleteOsdTex(int id)
{
    const std::lock_guard lock(m_osdMutex);
    m_osdItems.erase(id);
}

} // namespace vidro
