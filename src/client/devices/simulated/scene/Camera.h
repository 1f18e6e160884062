// Takes the pictures of one simulated channel: the premises, what moves on them, and the captions.
#pragma once

#include "Backdrop.h"
#include "Campus.h"
#include "Caption.h"
#include "devices/DeviceTypes.h"

namespace halden::sim {

// How a PTZ head and its lens stand.
struct Pose {
    float pan = 0;  // degrees to the right of home
    float tilt = 0; // degrees above home
    float zoom = 1;
    float focus = 0; // -1 to 1, sharp at 0
    float iris = 0;  // -1 to 1
};

// Everything that one picture depends on, but for its size.
struct Shot {
    enum class Signal { Good, Covered, Lost };

    int viewpoint = 0;
    Pose pose;
    Signal signal = Signal::Good;
    double time = 0; // on the device's clock, seconds since 1970
    QString name;    // empty for none
    bool showsTime = true;
};

class Camera {
public:
    // Valid until the next call.
    const Picture& take(const Shot& shot, int width, int height);

private:
    void aim(const View& view);
    void drawMovers(double time);
    void drawMover(const Mover& mover);
    void blendPatch(PixelRect area);

    View m_view;
    std::shared_ptr<const Backdrop> m_backdrop;
    bool m_draft = false;
    Picture m_picture;
    Caption m_name;
    Caption m_clock;
    Caption m_notice;

    // Kept between movers for their memory only.
    Mesh m_mesh;
    std::vector<Outline> m_outlines;
    std::vector<Vec3> m_colours; // YUV, by tag
    Raster m_patch;
};

} // namespace halden::sim
