/*
 * The constructor turns caller levels into integer factors, and ajustColor() applies them in up to
 * two passes. Luma goes through a table and chroma through a rotation with scaling. A pass whose
 * factors are neutral is skipped, leaving its planes untouched.
 */
#include "codec/ColorAdjustment.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vidro {

namespace {

int bounded(long level)
{
    // Keeps the later int products from overflowing.
    return static_cast<int>(std::clamp(level, -65536L, 65536L));
}

std::uint8_t toSample(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

// Level 64 is neutral throughout: brightness 64 * 4 - 256 = 0, contrast 128, hue 64 * 45 / 16 -
// 180 = 0 degrees.
ColorAdjustment::ColorAdjustment(const ColorLevels& levels)
    : m_brightness(bounded(levels.brightness) * 4 - 256)
    , m_contrast(bounded(levels.contrast) * 2)
    , m_saturation(bounded(levels.saturation))
    , m_hue(std::clamp(bounded(levels.hue), 0, 128) * 45 / 16 - 180)
{
}

ColorLevels ColorAdjustment::levels() const
{
    return {(m_brightness + 256) / 4, m_contrast / 2, m_saturation, (m_hue + 180) * 16 / 45};
}

void ColorAdjustment::ajustColor(const Picture& picture) const
{
    constexpr ColorAdjustment neutral;
    if (m_brightness != neutral.m_brightness || m_contrast != neutral.m_contrast)
        adjust_lum(picture);
    if (m_saturation != neutral.m_saturation || m_hue != neutral.m_hue)
        adjust_hueSat(picture);
}

void ColorAdjustment::adjust_lum(const Picture& picture) const
{
    std::array<std::uint8_t, 256> adjusted{};
    // Adding 64 rounds the shift. With contrast 192 and brightness 64, luma 100 gives 19264 >> 7 =
    // 150, then 214.
    for (int luma = 0; luma < 256; ++luma)
        adjusted[luma] = toSample(m_brightness + ((m_contrast * luma + 64) >> 7));
    std::transform(picture.data, picture.u(), picture.data, [&adjusted](std::uint8_t luma) { return adjusted[luma]; });
}

void ColorAdjustment::adjust_hueSat(const Picture& picture) const
{
    const double angle = m_hue * 3.1415926 / 180;
    const int sine = static_cast<int>(std::sin(angle) * 128);
    const int cosine = static_cast<int>(std::cos(angle) * 128);
    const int saturation = m_saturation;

    std::uint8_t* u = picture.u();
    std::uint8_t* v = picture.v();
    for (int count = picture.size.width / 2 * (picture.size.height / 2); count > 0; --count, ++u, ++v) {
        // Both old values are read before either is written, as each result needs both.
        const int blue = *u - 128;
        const int red = *v - 128;
        *u = toSample((saturation * ((cosine * blue >> 7) + (sine * red >> 7)) >> 6) + 128);
        *v = toSample((saturation * ((cosine * red >> 7) - (sine * blue >> 7)) >> 6) + 128);
    }
}

} // namespace vidro
