// The light on the premises: sun and shadows, sky and haze. It is always a fine afternoon.
#pragma once

#include "Raster.h"

namespace halden::sim {

class Daylight {
public:
    // A face's colour in the shade, and what full sun adds to it.
    struct Lit {
        Rgb shade;
        Rgb sun;
    };

    static const Daylight& instance();

    static Lit light(const Face& face, Vec3 eye);
    static Rgb sky(Vec3 ray);
    static Rgb hazed(Rgb colour, float distance);
    static float mottle(Vec3 point);  // -1 to 1
    static Vec3 shadowOf(Vec3 point); // on the ground

    float sunShare(Vec3 point) const; // 0 in the shadow of something that stands still, 1 in the open

private:
    Daylight();

    Raster m_shadows; // the ground as the sun sees it; nearness is the height of what hides it
};

} // namespace halden::sim
