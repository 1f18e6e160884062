// The premises that every simulated camera looks at: an office, a warehouse, a car park and a street.
#pragma once

#include "Geometry.h"

#include <string_view>

namespace halden::sim {

// Where a camera is mounted.
struct Viewpoint {
    std::string_view key;  // in the site file
    std::string_view name; // of a channel that has no other
    Vec3 position;
    Vec3 target;
    float fieldOfView; // horizontal, degrees
};

const std::vector<Viewpoint>& viewpoints();

struct Campus {
    Mesh ground; // flat, later faces over earlier ones
    Mesh solids;

    // Built on first use.
    static const Campus& instance();
};

// A vehicle or a person on its way.
struct Mover {
    enum class Kind { Car, Lorry, Forklift, Person };

    Kind kind = Kind::Car;
    std::uint32_t seed = 0;
    Vec3 position;
    float heading = 0;
    float travelled = 0;

    Vec3 halfSize() const;
    void build(Mesh& mesh) const;
};

// Depends on the time alone, so a recording shows what was to be seen live.
std::vector<Mover> moversAt(double seconds);

} // namespace halden::sim
