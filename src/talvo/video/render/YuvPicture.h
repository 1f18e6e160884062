// One planar YUV 4:2:0 picture, as the client library delivers it, and the way its colours become RGB.
#pragma once

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <vector>

// How both renderers turn the decoder's video-range samples into full-range RGB, as ffmpeg and the snapshots do: luma
// 16..235 and chroma 16..240 (around 128) are stretched to 0..255, then the BT.601 matrix applies.
namespace YuvWeights {
constexpr double kRedShare = 0.299;
constexpr double kBlueShare = 0.114;
constexpr double kGreenShare = 1 - kRedShare - kBlueShare;
constexpr double kBlackLevel = 16;
constexpr double kNeutralChroma = 128;
constexpr double kLumaScale = 255.0 / 219;
constexpr double kChromaScale = 255.0 / 224;
constexpr double kRedFromV = 2 * (1 - kRedShare) * kChromaScale;
constexpr double kBlueFromU = 2 * (1 - kBlueShare) * kChromaScale;
constexpr double kGreenFromU = 2 * (1 - kBlueShare) * kBlueShare / kGreenShare * kChromaScale;
constexpr double kGreenFromV = 2 * (1 - kRedShare) * kRedShare / kGreenShare * kChromaScale;
} // namespace YuvWeights

// A picture's three planes in one block, borrowed.
class YuvView {
public:
    static constexpr int kPlaneCount = 3; // Y, U, V

    // Whether a block of that many bytes holds the three planes of a picture of that size.
    static bool fits(QSize size, int byteCount);

    YuvView() = default;
    // The block must fit().
    YuvView(const std::uint8_t* block, QSize size)
        : m_block(block)
        , m_size(size)
    {
    }

    bool isEmpty() const { return m_block == nullptr; }
    QSize size() const { return m_size; }
    QSize planeSize(int plane) const;
    const std::uint8_t* plane(int plane) const;

private:
    const std::uint8_t* m_block = nullptr;
    QSize m_size;
};

// A copy of a picture, in storage that is reused from picture to picture of one size.
class YuvPicture {
public:
    void assign(const YuvView& picture);
    void clear();

    bool isEmpty() const { return m_view.isEmpty(); }
    const YuvView& view() const { return m_view; }

private:
    YuvView m_view;
    std::vector<std::uint8_t> m_bytes;
};
