// Brightness, contrast, saturation and hue, applied to a picture in place.
#pragma once

#include "base/Media.h"

namespace vidro {

// As callers give them: each 0..128.
struct ColorLevels {
    long brightness = 64;
    long contrast = 64;
    long saturation = 64;
    long hue = 64;
};

class ColorAdjustment {
public:
    ColorAdjustment() = default;
    // The hue is held to 0..128, the others to a range far beyond any visible effect.
    explicit ColorAdjustment(const ColorLevels& levels);

    ColorLevels levels() const;
    void ajustColor(const Picture& picture) const;

private:
    void adjust_lum(const Picture& picture) const;
    void adjust_hueSat(const Picture& picture) const;

    int m_brightness = 0;  // added to the luma
    int m_contrast = 128;  // in 128ths
    int m_saturation = 64; // in 64ths
    int m_hue = 0;         // degrees
};

} // namespace vidro
