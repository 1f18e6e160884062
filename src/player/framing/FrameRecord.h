// Reading and filling the fields of a frame record that several framings share.
#pragma once

#include "VidroTypes.h"
#include "base/ByteView.h"
#include "records/media/FxHeader.h"

namespace vidro {

inline bool isKeyFrame(const H264_FRAME_INFO& frame)
{
    return frame.nType == VIDRO_FRAME_VIDEO && frame.nSubType == VIDRO_VIDEO_KEY;
}

inline ByteView payloadOf(const H264_FRAME_INFO& frame)
{
    return {frame.pContent, static_cast<std::size_t>(frame.nFrameLength)};
}

inline media::CalendarTime dateOf(const H264_FRAME_INFO& frame)
{
    return {static_cast<int>(frame.nYear), static_cast<int>(frame.nMonth),  static_cast<int>(frame.nDay),
            static_cast<int>(frame.nHour), static_cast<int>(frame.nMinute), static_cast<int>(frame.nSecond)};
}

// One moment in both forms. Setting it again to what it is costs nothing, as most frames share their second.
class FrameTime {
public:
    void set(_DATETIME date)
    {
        if (m_date.year == 0 || media::pack(m_date).packed != date.packed) {
            m_date = media::unpack(date);
            m_seconds = media::toSeconds(m_date);
        }
    }

    void set(std::time_t seconds)
    {
        if (m_date.year == 0 || m_seconds != seconds) {
            m_seconds = seconds;
            m_date = media::toCalendar(seconds);
        }
    }

    std::time_t seconds() const { return m_seconds; }

    void writeTo(H264_FRAME_INFO& frame) const
    {
        frame.nYear = m_date.year;
        frame.nMonth = m_date.month;
        frame.nDay = m_date.day;
        frame.nHour = m_date.hour;
        frame.nMinute = m_date.minute;
        frame.nSecond = m_date.second;
        frame.nTimeStamp = m_seconds;
    }

private:
    media::CalendarTime m_date;
    std::time_t m_seconds = 0;
};

// What a key frame says about the frames that follow it.
struct VideoFormat {
    int encodeType = VIDRO_ENCODE_H264;
    int frameRate = 25;
    int width = 352;
    int height = 288;

    void writeTo(H264_FRAME_INFO& frame, int subType) const
    {
        frame.nType = VIDRO_FRAME_VIDEO;
        frame.nSubType = subType;
        frame.nEncodeType = encodeType;
        frame.nFrameRate = frameRate;
        frame.nWidth = width;
        frame.nHeight = height;
    }
};

constexpr int encodeTypeOf(int fxVideoCodec)
{
    return fxVideoCodec == media::FxVideoCodec::H265 ? VIDRO_ENCODE_H265 : VIDRO_ENCODE_H264;
}

// Makes the record one of mono sound.
inline void AudioInfoOpr(H264_FRAME_INFO& frame, int codec, int sampleRate)
{
    const bool narrow = codec == media::AudioCodec::Pcm8Unsigned || codec == media::AudioCodec::Pcm8Plain;
    frame.nType = VIDRO_FRAME_AUDIO;
    frame.nEncodeType = codec;
    frame.nChannels = 1;
    frame.nBitsPerSample = narrow ? 8 : 16;
    frame.nSamplesPerSecond = sampleRate;
}

} // namespace vidro
