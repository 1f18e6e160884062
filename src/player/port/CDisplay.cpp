/*
 * Passes pictures and sound on to the display, audio and decode callbacks, and keeps the picture
 * size, the counts and the stored texts. New pictures go through ReciveYUV, which records and
 * counts them before sharing repeatYUV's delivery with repeated ones.
 */
#include "port/CDisplay.h"

namespace vidro {

void CDisplay::SetWidthHeight(PictureSize size)
{
    // Compares with the size held before, which set returns.
    if (m_size.set(size) != size)
        m_callbacks.ProcessEncChange();
}

void CDisplay::ReciveYUV(const Picture& picture, PlayMoment moment)
{
    // Stores the size without telling anyone; a caller that wants the size callback calls
    // SetWidthHeight first.
    m_size.set(picture.size);
    ++m_deliveredPictures;
    repeatYUV(picture, moment);
}

void CDisplay::repeatYUV(const Picture& picture, PlayMoment moment) const
{
    m_callbacks.ProcessDisplay(picture, moment.playedMs);
    if (decodeCallbackTakes(VIDRO_CONTENT_VIDEO)) {
        const auto [width, height] = picture.size;
        const FRAME_INFO info{width, height, moment.playedMs, VIDRO_FORMAT_YUV420, moment.frameRate};
        m_callbacks.ProcessDec(picture.data, picture.size.bytes(), info, GetPlayedFrames());
    }
}

void CDisplay::RecivePCM(const PCMFrame& block, PlayMoment moment) const
{
    m_callbacks.ProcessAudio(block, moment.playedMs);
    if (decodeCallbackTakes(VIDRO_CONTENT_AUDIO)) {
        const int format = block.bitsPerSample == 8 ? VIDRO_FORMAT_PCM8 : VIDRO_FORMAT_PCM16;
        const FRAME_INFO info{0, 0, moment.playedMs, format, block.sampleRate};
        m_callbacks.ProcessDec(block.data, block.length, info, GetPlayedFrames());
    }
}

void CDisplay::Close()
{
    // Below zero, so that the first advance by one gives frame 0.
    m_currentFrame = -1;
    m_deliveredPictures = 0;
}

bool CDisplay::decodeCallbackTakes(unsigned long content) const
{
    const unsigned long wanted = m_decodeContent;
    // With VIDRO_CONTENT_BOTH as the argument this holds only if both kinds are wanted.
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
