// Points, colours and flat faces of the simulated world. Metres; x runs east, y north, z up.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace halden::sim {

constexpr float kPi = 3.14159265F;

constexpr float radians(float degrees)
{
    return degrees * kPi / 180;
}

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float k)
{
    return {a.x * k, a.y * k, a.z * k};
}
inline float dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 a)
{
    return std::sqrt(dot(a, a));
}
inline Vec3 normalised(Vec3 a)
{
    return a * (1 / (length(a) + 1e-12F));
}
inline Vec3 mix(Vec3 a, Vec3 b, float share)
{
    return a + (b - a) * share;
}

// Red, green and blue, 0 to 255.
using Rgb = Vec3;

constexpr Rgb rgb(std::uint32_t hex)
{
    return {static_cast<float>(hex >> 16), static_cast<float>((hex >> 8) & 0xff), static_cast<float>(hex & 0xff)};
}

struct Material {
    constexpr Material(std::uint32_t hex = 0, float grain = 0)
        : colour(rgb(hex))
        , grain(grain)
    {
    }

    Rgb colour;
    float grain; // how mottled the surface is, 0 to 1
};

// A convex polygon, visible from both sides.
struct Face {
    static constexpr int kMostCorners = 8;

    std::array<Vec3, kMostCorners> corners;
    int count = 0;
    Material material;
};

using Mesh = std::vector<Face>;

struct Point {
    float x = 0;
    float y = 0;
};

// Adds solids to a mesh, in a frame of reference that is moved, turned about z and scaled.
class Builder {
public:
    explicit Builder(Mesh& mesh)
        : m_mesh(&mesh)
    {
    }

    Builder at(Vec3 origin, float turn = 0, float scale = 1) const;

    void face(std::initializer_list<Vec3> corners, Material material) const;
    void flat(Point low, Point high, Material material) const; // a rectangle on the ground
    void disc(Point centre, float radiusX, float radiusY, Material material) const;
    void box(Vec3 low, Vec3 high, Material material) const;
    // Draws a convex outline of (x, z) points out from y0 to y1.
    void prism(std::initializer_list<Point> outline, float y0, float y1, Material material) const;
    // Spins an outline of (radius, z) points about the z axis.
    void lathe(std::initializer_list<Point> outline, int sides, Material material) const;

private:
    Vec3 placed(Vec3 point) const;

    Mesh* m_mesh;
    Vec3 m_origin;
    Point m_east{1, 0};
    float m_scale = 1;
};

} // namespace halden::sim
