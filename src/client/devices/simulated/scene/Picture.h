// A planar YUV 4:2:0 picture of even width and height, with BT.601 video levels.
#pragma once

#include "Geometry.h"

#include <algorithm>

namespace halden::sim {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    // Black.
    void reset(int newWidth, int newHeight)
    {
        width = newWidth;
        height = newHeight;
        bytes.assign(lumaSize() * 3 / 2, 128);
        std::fill_n(bytes.begin(), lumaSize(), 16);
    }

    std::size_t lumaSize() const { return static_cast<std::size_t>(width) * height; }

    // All by the coordinates of a pixel.
    std::uint8_t& y(int column, int row) { return bytes[static_cast<std::size_t>(row) * width + column]; }
    std::uint8_t& u(int column, int row)
    {
        return bytes[lumaSize() + static_cast<std::size_t>(row / 2) * (width / 2) + column / 2];
    }
    std::uint8_t& v(int column, int row) { return (&u(column, row))[lumaSize() / 4]; }
};

inline std::uint8_t toByte(float level)
{
    return static_cast<std::uint8_t>(std::clamp(level + 0.5F, 0.F, 255.F));
}

inline Vec3 toYuv(Rgb colour)
{
    const Rgb c{std::min(colour.x, 255.F), std::min(colour.y, 255.F), std::min(colour.z, 255.F)};
    return {16 + dot(c, {0.257F, 0.504F, 0.098F}), 128 + dot(c, {-0.148F, -0.291F, 0.439F}),
            128 + dot(c, {0.439F, -0.368F, -0.071F})};
}

} // namespace halden::sim
