// Everything that stands still in one camera's view. Drawing it is the costly part of a picture, so
// streams with the same view share one.
#pragma once

#include "Picture.h"
#include "Raster.h"

#include <memory>
#include <tuple>

namespace halden::sim {

// A camera at a viewpoint, turned away from its home position by its PTZ head.
struct View {
    int viewpoint = 0;
    float pan = 0;  // degrees to the right
    float tilt = 0; // degrees up
    float zoom = 1;
    int width = 0;
    int height = 0;

    auto key() const { return std::tie(viewpoint, pan, tilt, zoom, width, height); }
};

class Backdrop {
public:
    // A draft has jagged edges and takes half the time: for a camera that is turning.
    Backdrop(const View& view, bool draft);

    // The finished backdrop of a view; it is kept for as long as somebody holds it.
    static std::shared_ptr<const Backdrop> shared(const View& view);

    const Projection& projection() const { return m_projection; }
    const Picture& picture() const { return m_picture; }

    // Of the solid at a pixel; 0 for ground and sky, which hide nothing.
    float nearness(int x, int y) const { return m_nearness[static_cast<std::size_t>(y) * m_picture.width + x]; }

private:
    void paint(const Raster& raster);

    Projection m_projection;
    Picture m_picture;
    std::vector<float> m_nearness;
};

} // namespace halden::sim
