#include "Raster.h"

#include <algorithm>

namespace halden::sim {

namespace {

constexpr float kNearPlane = 0.5F;

// The first sample whose centre lies at or behind a position.
int firstSample(float position, int limit)
{
    return static_cast<int>(std::clamp(std::ceil(position - 0.5F), 0.F, static_cast<float>(limit)));
}

} // namespace

Projection::Projection(Vec3 eye, float yaw, float pitch, float fieldOfView, int width, int height)
    : m_eye(eye)
    , m_forward{std::cos(yaw) * std::cos(pitch), std::sin(yaw) * std::cos(pitch), std::sin(pitch)}
    , m_right{std::sin(yaw), -std::cos(yaw), 0}
    , m_up(cross(m_right, m_forward))
    , m_centre{static_cast<float>(width) / 2, static_cast<float>(height) / 2}
    , m_focalLength(m_centre.x / std::tan(fieldOfView / 2))
{
}

Vec3 Projection::toCamera(Vec3 point) const
{
    const Vec3 offset = point - m_eye;
    return {dot(offset, m_right), dot(offset, m_up), dot(offset, m_forward)};
}

bool Projection::sees(Vec3 centre, float radius) const
{
    const Vec3 point = toCamera(centre);
    const float reach = (point.z + radius) / m_focalLength;
    return reach > 0 && std::abs(point.x) - radius < m_centre.x * reach
           && std::abs(point.y) - radius < m_centre.y * reach;
}

Outline Projection::project(const Face& face) const
{
    Outline outline;
    const auto add = [&](Vec3 point) {
        const float nearness = 1 / point.z;
        if (outline.count < static_cast<int>(outline.corners.size()))
            outline.corners[outline.count++] = {m_centre.x + point.x * m_focalLength * nearness,
                                                m_centre.y - point.y * m_focalLength * nearness, nearness};
    };
    Vec3 from = toCamera(face.corners[face.count - 1]);
    for (int i = 0; i < face.count; ++i) {
        const Vec3 to = toCamera(face.corners[i]);
        if ((from.z < kNearPlane) != (to.z < kNearPlane))
            add(mix(from, to, (kNearPlane - from.z) / (to.z - from.z)));
        if (to.z >= kNearPlane)
            add(to);
        from = to;
    }
    return outline;
}

void Raster::reset(PixelRect area, int density)
{
    m_area = area;
    m_density = density;
    m_columns = area.width * density;
    m_samples.assign(static_cast<std::size_t>(m_columns) * area.height * density, Sample{});
}

template <typename Plot>
void Raster::scan(const Outline& outline, const Plot& plot)
{
    if (outline.count < 3)
        return;
    const auto density = static_cast<float>(m_density);
    auto corners = outline.corners;
    Point low{HUGE_VALF, HUGE_VALF};
    Point high{-HUGE_VALF, -HUGE_VALF};
    for (int i = 0; i < outline.count; ++i) {
        Vec3& corner = corners[i];
        corner.x = (corner.x - static_cast<float>(m_area.left)) * density;
        corner.y = (corner.y - static_cast<float>(m_area.top)) * density;
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    if (firstSample(low.x, m_columns) == firstSample(high.x, m_columns))
        return;

    const int rows = m_area.height * m_density;
    for (int row = firstSample(low.y, rows), endRow = firstSample(high.y, rows); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5F;
        Vec3 left{HUGE_VALF};
        Vec3 right{-HUGE_VALF};
        for (int i = 0, previous = outline.count - 1; i < outline.count; previous = i++) {
            // Always downwards, so that two faces agree exactly on the edge that they share.
            const bool falls = corners[previous].y < corners[i].y;
            const Vec3& upper = corners[falls ? previous : i];
            const Vec3& lower = corners[falls ? i : previous];
            if (y < upper.y || y >= lower.y)
                continue;
            const Vec3 crossing = mix(upper, lower, (y - upper.y) / (lower.y - upper.y));
            left = crossing.x < left.x ? crossing : left;
            right = crossing.x > right.x ? crossing : right;
        }
        if (right.x <= left.x)
            continue;
        const float slope = (right.z - left.z) / (right.x - left.x);
        Sample* samples = &m_samples[static_cast<std::size_t>(row) * m_columns];
        for (int column = firstSample(left.x, m_columns), end = firstSample(right.x, m_columns); column < end; ++column)
            plot(samples[column], left.z + slope * (static_cast<float>(column) + 0.5F - left.x));
    }
}

void Raster::drawSolid(const Outline& outline, int tag)
{
    scan(outline, [tag](Sample& sample, float nearness) {
        if (nearness > sample.nearness)
            sample = {nearness, tag};
    });
}

void Raster::drawFlat(const Outline& outline, int tag)
{
    scan(outline, [tag](Sample& sample, float) { sample = {0, tag}; });
}

} // namespace halden::sim
