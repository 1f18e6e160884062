// Turns faces into samples: a camera's projection, and a depth buffer that remembers what each sample shows.
#pragma once

#include "Geometry.h"

namespace halden::sim {

// A face on the picture plane. z is its nearness, which is linear across the plane; larger is nearer.
struct Outline {
    std::array<Vec3, Face::kMostCorners + 1> corners;
    int count = 0;
};

class Projection {
public:
    // yaw counts from the east towards the north, pitch upwards; all angles in radians.
    Projection(Vec3 eye, float yaw, float pitch, float fieldOfView, int width, int height);

    Vec3 eye() const { return m_eye; }
    Outline project(const Face& face) const; // in pixels, without what lies behind the camera
    bool sees(Vec3 centre, float radius) const;

    // Through a point of the picture; divided by a nearness it leads from the eye to what is seen there.
    Vec3 ray(float x, float y) const
    {
        return m_forward + m_right * ((x - m_centre.x) / m_focalLength) + m_up * ((m_centre.y - y) / m_focalLength);
    }

private:
    Vec3 toCamera(Vec3 point) const;

    Vec3 m_eye;
    Vec3 m_forward;
    Vec3 m_right;
    Vec3 m_up;
    Point m_centre;
    float m_focalLength;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class Raster {
public:
    static constexpr int kNothing = -1;

    struct Sample {
        float nearness = 0;
        int tag = kNothing;
    };

    // Covers a part of the picture, with density x density samples to the pixel.
    void reset(PixelRect area, int density);

    void drawSolid(const Outline& outline, int tag);
    void drawFlat(const Outline& outline, int tag); // over whatever is there, and behind every later solid

    int density() const { return m_density; }

    // One of a pixel's density² samples.
    const Sample& sample(int x, int y, int index = 0) const
    {
        const int row = (y - m_area.top) * m_density + (index >> 1);
        const int column = (x - m_area.left) * m_density + (index & 1);
        return m_samples[static_cast<std::size_t>(row) * m_columns + column];
    }

private:
    template <typename Plot>
    void scan(const Outline& outline, const Plot& plot);

    PixelRect m_area;
    int m_density = 1; // 1 or 2
    int m_columns = 0;
    std::vector<Sample> m_samples;
};

} // namespace halden::sim
