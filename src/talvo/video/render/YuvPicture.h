// One planar YUV 4:2:0 picture, as the client library delivers it, and the way its colours become RGB.
#pragma once

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <vector>

// BT.601 weights of the colour differences; luma is used as it stands. Both renderers take them from here.
namespace YuvWeights {
constexpr double kRedFromV = 1.13983;
constexpr double kGreenFromU = 0.39465;
constexpr double kGreenFromV = 0.58060;
constexpr double kBlueFromU = 2.03211;
} // namespace YuvWeights

class YuvPicture {
public:
    static constexpr int kPlaneCount = 3; // Y, U, V

    // Whether a block of that many bytes holds the three planes of a picture of that size.
    static bool fits(QSize size, int byteCount);

    // Copies the planes out of a block that fits(). The storage is reused from picture to picture.
    void assign(const std::uint8_t* block, QSize size);
    void clear();

    bool isEmpty() const { return m_bytes.empty(); }
    QSize size() const { return m_size; }
    QSize planeSize(int plane) const;
    const std::uint8_t* plane(int plane) const;

private:
    QSize m_size;
    std::vector<std::uint8_t> m_bytes;
};
