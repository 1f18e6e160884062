/*
 * Turns simple shapes into flat faces and appends them to a mesh. The shape functions work in the
 * builder's own frame, and placed() takes their corners into the world. at() returns a builder for
 * an inner frame on the same mesh, which must outlive both.
 */
#include "Geometry.h"

namespace halden::sim {

namespace {

Vec3 onRing(Point ring, int step, int steps)
{
    const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
    return {ring.x * std::cos(angle), ring.x * std::sin(angle), ring.y};
}

} // namespace

// The origin is given in the outer frame, while turns add up and scales multiply. After a quarter
// turn m_east is (0, 1), so the point (2, 0) lands at (0, 2).
Builder Builder::at(Vec3 origin, float turn, float scale) const
{
    const float cos = std::cos(turn);
    const float sin = std::sin(turn);
    Builder inner = *this;
    inner.m_origin = placed(origin);
    inner.m_east = {m_east.x * cos - m_east.y * sin, m_east.x * sin + m_east.y * cos};
    inner.m_scale = m_scale * scale;
    return inner;
}

Vec3 Builder::placed(Vec3 point) const
{
    const Vec3 turned{point.x * m_east.x - point.y * m_east.y, point.x * m_east.y + point.y * m_east.x, point.z};
    return m_origin + turned * m_scale;
}

void Builder::face(std::initializer_list<Vec3> corners, Material material) const
{
    Face& added = m_mesh->emplace_back(Face{{}, 0, material});
    // The checked at() throws for a ninth corner instead of writing past the array.
    for (const Vec3& corner : corners)
        added.corners.at(added.count++) = placed(corner);
}

void Builder::flat(Point low, Point high, Material material) const
{
    face({{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}}, material);
}

void Builder::disc(Point centre, float radiusX, float radiusY, Material material) const
{
    constexpr int kSteps = 32;
    const auto rim = [&](int step) {
        const Vec3 unit = onRing({1, 0}, step, kSteps);
        return Vec3{centre.x + unit.x * radiusX, centre.y + unit.y * radiusY};
    };
    // One face covers two steps, as the centre and three rim points, so 16 faces make the disc.
    for (int step = 0; step < kSteps; step += 2)
        face({{centre.x, centre.y}, rim(step), rim(step + 1), rim(step + 2)}, material);
}

void Builder::box(Vec3 low, Vec3 high, Material material) const
{
    prism({{low.x, low.z}, {high.x, low.z}, {high.x, high.z}, {low.x, high.z}}, low.y, high.y, material);
}

void Builder::prism(std::initializer_list<Point> outline, float y0, float y1, Material material) const
{
    for (const float y : {y0, y1}) {
        Face& cap = m_mesh->emplace_back(Face{{}, 0, material});
        for (const Point& point : outline)
            cap.corners.at(cap.count++) = placed({point.x, y, point.y});
    }
    // Starting from the last point adds the side that closes the outline. A box gets two caps and
    // four sides.
    Point from = *(outline.end() - 1);
    for (const Point& to : outline) {
        face({{from.x, y0, from.y}, {to.x, y0, to.y}, {to.x, y1, to.y}, {from.x, y1, from.y}}, material);
        from = to;
    }
}

// Makes a band of faces between neighbouring points: three points and six sides give 12. The ends
// stay open unless the outline starts or ends at radius 0.
void Builder::lathe(std::initializer_list<Point> outline, int sides, Material material) const
{
    for (const Point* ring = outline.begin(); ring + 1 != outline.end(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            face({onRing(ring[0], side, sides), onRing(ring[0], side + 1, sides), onRing(ring[1], side + 1, sides),
                  onRing(ring[1], side, sides)},
                 material);
        }
    }
}

} // namespace halden::sim
