// Decoded pictures and sound, as they pass between the layers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vidro {

struct PictureSize {
    int width = 352;
    int height = 288;

    std::size_t lumaBytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    std::size_t bytes() const { return lumaBytes() * 3 / 2; }
    bool operator==(const PictureSize& other) const { return width == other.width && height == other.height; }
    bool operator!=(const PictureSize& other) const { return !(*this == other); }
};

// Tightly packed planar YUV 4:2:0, in memory that belongs to someone else.
struct Picture {
    std::uint8_t* data = nullptr;
    PictureSize size;

    std::uint8_t* u() const { return data + size.lumaBytes(); }
    std::uint8_t* v() const { return data + size.lumaBytes() * 5 / 4; }
};

struct PCMFrame {
    std::uint8_t* data = nullptr;
    std::size_t length = 0;
    int bitsPerSample = 16;
    int sampleRate = 8000;
};

enum class VideoCodec { None, H264, H265 };

constexpr int kDefaultFrameRate = 25;

constexpr int plausibleFrameRate(std::int64_t rate)
{
    return rate >= 1 && rate <= 100 ? static_cast<int>(rate) : kDefaultFrameRate;
}

} // namespace vidro
