// A port's picture sink: counts the pictures, and hands them and the sound to the callbacks. It outlives the players.
#pragma once

#include "base/Media.h"
#include "port/CCallback.h"

#include <map>

namespace vidro {

// What the callbacks are told about the moment of a picture or a block of sound.
struct PlayMoment {
    long playedMs = 0;
    long frameRate = 0;
};

// Kept for callers written against a player that draws; nothing here acts on them.
struct StoredDisplaySettings {
    static constexpr unsigned short kVolume = 100;

    std::atomic<bool> overlay{false};
    std::atomic<unsigned long> colorKey{0};
    std::atomic<long> displayType{1};
    std::atomic<long> waveCoefficient{0};
};

class CDisplay {
public:
    explicit CDisplay(const CCallback& callbacks)
        : m_callbacks(callbacks)
    {
    }

    // Tells the size callback if this is a change.
    void SetWidthHeight(PictureSize size);
    void ReciveYUV(const Picture& picture, PlayMoment moment);
    void repeatYUV(const Picture& picture, PlayMoment moment) const;
    void RecivePCM(const PCMFrame& block, PlayMoment moment) const;
    void Close();

    PictureSize GetPictureSize() const { return m_size.get(); }
    long GetPlayedFrames() const { return m_deliveredPictures; }
    long GetCurFrameNum() const { return m_currentFrame; }
    void SetCurFrameNum(long frame) { m_currentFrame = frame; }
    void advanceFrameNum(long count) { m_currentFrame += count; }

    void SetDecCBType(unsigned long content) { m_decodeContent = content; }
    bool decodeCallbackTakes(unsigned long content) const;

    StoredDisplaySettings& settings() { return m_settings; }
    int SetOsdTex(const OSD_INFO_TXT& item);
    void DeleteOsdTex(int id);

private:
    const CCallback& m_callbacks;
    Guarded<PictureSize> m_size;
    std::atomic<long> m_currentFrame{-1};
    std::atomic<long> m_deliveredPictures{0};
    std::atomic<unsigned long> m_decodeContent{VIDRO_CONTENT_BOTH};
    StoredDisplaySettings m_settings;

    std::mutex m_osdMutex;
    std::map<int, OSD_INFO_TXT> m_osdItems;
    int m_nextOsdId = 1;
};

} // namespace vidro
