// Puts H.264 or H.265 pictures and G.711 sound into the 00 00 01 Fx framing.
#pragma once

#include "devices/Stream.h"

#include <map>
#include <vector>

namespace halden {

enum class VideoCodec { H264, H265 };
enum class AudioCodec { ALaw, MuLaw };

struct Bytes {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// A returned frame is valid until the next call.
class FramePacker {
public:
    static constexpr std::size_t kMostSamples = 1280; // in one audio frame

    explicit FramePacker(VideoCodec codec = VideoCodec::H264)
        : m_codec(codec)
    {
    }

    // Takes one access unit with start codes. Parameter sets are remembered and repeated on every key
    // frame. There is no frame for a unit without a picture, nor before the first usable key frame.
    // A picture that is no IDR counts as a key frame when the caller says so.
    std::optional<Frame> video(Bytes unit, std::time_t time, int frameRate, bool isKey = false);

    // 8 kHz mono.
    Frame audio(AudioCodec codec, Bytes samples, std::time_t time);

private:
    void remember(int type, Bytes nal);
    std::optional<Frame> keyFrame(const std::vector<Bytes>& parts, std::time_t time, int frameRate);
    std::optional<Frame> predictedFrame(Bytes unit, std::time_t time);
    bool measure(Bytes payload);

    VideoCodec m_codec;
    std::map<std::pair<int, int>, std::vector<std::uint8_t>> m_parameterSets; // by type and id
    bool m_measured = false;                                                  // since the sets last changed
    bool m_started = false;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_buffer;
};

} // namespace halden
