/*
 * Computes the colours that sun, sky and distance give to the scene. The first call of instance()
 * builds the campus if need be and draws its solids into a shadow map, seen along the sun's rays;
 * sunShare() then looks points up in it. The static functions need no map and depend on their
 * arguments alone.
 */
#include "Daylight.h"

#include "Campus.h"
#include "Props.h"

#include <algorithm>

namespace halden::sim {

namespace {

// Must be of length 1, since light() uses its dot product with a normal as a cosine.
constexpr Vec3 kToSun{0.52F, -0.42F, 0.744F};
constexpr Rgb kHaze = rgb(0xd3e0ea);
constexpr int kShadowCells = 1400;
constexpr float kCellsPerMetre = 8;

// The ground's origin falls on cell 700, and the map reaches 87.5 m from there each way.
Point shadowCell(Vec3 point)
{
    const Vec3 ground = Daylight::shadowOf(point);
    return {ground.x * kCellsPerMetre + kShadowCells / 2.F, ground.y * kCellsPerMetre + kShadowCells / 2.F};
}

// Interpolates between the values at the four corners of the grid cell that holds a point.
template <typename Value>
float interpolate(Point point, const Value& value)
{
    constexpr float kOffset = 8192; // makes the truncation round down
    // Plain truncation would turn -0.3 into 0; with the offset, 8191.7 becomes 8191 and so -1.
    const int x = static_cast<int>(point.x + kOffset) - static_cast<int>(kOffset);
    const int y = static_cast<int>(point.y + kOffset) - static_cast<int>(kOffset);
    const float across = point.x - static_cast<float>(x);
    const auto along = [&](int row) { return value(x, row) * (1 - across) + value(x + 1, row) * across; };
    const float first = along(y);
    return first + (along(y + 1) - first) * (point.y - static_cast<float>(y));
}

// Smooth, -1 to 1.
float noise(float x, float y)
{
    constexpr int kSide = 64;
    static const auto grid = [] {
        std::array<float, std::size_t{kSide} * kSide> values{};
        for (std::uint32_t i = 0; i < values.size(); ++i)
            values[i] = props::scatter(i) * 2 - 1;
        return values;
    }();
    return interpolate({x, y},
                       [](int column, int row) { return grid[(row & (kSide - 1)) * kSide + (column & (kSide - 1))]; });
}

} // namespace

const Daylight& Daylight::instance()
{
    static const Daylight daylight;
    return daylight;
}

Daylight::Daylight()
{
    m_shadows.reset({0, 0, kShadowCells, kShadowCells}, 1);
    for (const Face& face : Campus::instance().solids) {
        Outline outline;
        for (; outline.count < face.count; ++outline.count) {
            const Vec3 corner = face.corners[outline.count];
            const Point cell = shadowCell(corner);
            outline.corners[outline.count] = {cell.x + 0.5F, cell.y + 0.5F, corner.z};
        }
        m_shadows.drawSolid(outline, 0);
    }
}

// Slides a point down the sun's ray to z = 0, so all points on one ray share a result. A point
// 7.44 m above the origin lands at (-5.2, 4.2).
Vec3 Daylight::shadowOf(Vec3 point)
{
    return point - kToSun * (point.z / kToSun.z);
}

float Daylight::sunShare(Vec3 point) const
{
    constexpr float kSlack = 0.3F; // keeps a wall out of its own shadow
    const Point cell = shadowCell(point);
    // Beyond the map everything counts as sunlit. The border also keeps the neighbours at x + 1
    // and y + 1 inside it.
    if (std::min(cell.x, cell.y) < 1 || std::max(cell.x, cell.y) > kShadowCells - 2)
        return 1;
    return interpolate(cell,
                       [&](int x, int y) { return m_shadows.sample(x, y).nearness > point.z + kSlack ? 0.F : 1.F; });
}

Daylight::Lit Daylight::light(const Face& face, Vec3 eye)
{
    const auto& corners = face.corners;
    // Uses the diagonals of a four-cornered face, which still give a normal where two corners meet
    // in one point, as at a lathe's tip.
    Vec3 normal = normalised(cross(corners[2] - corners[0], corners[face.count - 1] - corners[1]));
    if (dot(normal, eye - corners[0]) < 0)
        normal = normal * -1;
    const Rgb colour = face.material.colour;
    const float fromSky = 0.61F + 0.02F * normal.z + 0.06F * normal.x;
    const float fromSun = 0.62F * std::max(0.F, dot(normal, kToSun));
    return {Rgb{colour.x * 0.94F, colour.y, colour.z * 1.12F} * fromSky,
            Rgb{colour.x * 1.1F, colour.y, colour.z * 0.8F} * fromSun};
}

Rgb Daylight::sky(Vec3 ray)
{
    const Vec3 direction = normalised(ray);
    const float height = std::max(direction.z, 0.F);
    const Rgb clear = mix(kHaze, rgb(0x5e9bdb), std::min(1.F, height * 3));
    // Meets the ray with a flat layer of cloud. The added 0.12 keeps the result finite at the
    // horizon.
    const Vec3 ceiling = direction * (2.2F / (height + 0.12F));
    const float cloud = noise(ceiling.x, ceiling.y) + 0.4F * noise(ceiling.x * 3, ceiling.y * 3);
    return mix(clear, rgb(0xf6f7f8), std::clamp(cloud - 0.15F, 0.F, 0.85F) * std::min(1.F, height * 12));
}

Rgb Daylight::hazed(Rgb colour, float distance)
{
    const float beyond = std::max(0.F, distance - 25);
    // Nothing up to 25 m, half at 325 m, and never quite all.
    return mix(colour, kHaze, beyond / (beyond + 300));
}

float Daylight::mottle(Vec3 point)
{
    // Height is mixed into both coordinates, so that upright walls vary from top to bottom as
    // well.
    const float x = point.x + point.z * 0.8F;
    const float y = point.y - point.z * 0.9F;
    return 0.55F * noise(x * 0.3F + y * 0.15F, y * 0.3F - x * 0.15F) + 0.45F * noise(x * 2.5F - y, y * 2.5F + x);
}

} // namespace halden::sim
