/*
 * Builds the simulated premises once, from fixed coordinates in metres, and works out where
 * traffic and people are at a given time. Campus::instance() lays the grass, then has the add
 * functions put flat surfaces into ground and upright things into solids. Later ground faces lie
 * over earlier ones, so the order of those calls is part of the picture. moversAt() places the
 * movers along closed routes and keeps nothing between calls; Mover::build() then draws one of
 * them into a mesh of the caller's. The routes and viewpoints repeat coordinates of the layout by
 * hand, so they must be changed together with it.
 */
#include "Campus.h"

#include "Props.h"

namespace halden::sim {

namespace {

using props::scatter;

constexpr Material kGrass{0x6f9c4a, 0.55F};
constexpr Material kAsphalt{0x5c5f65, 0.3F};
constexpr Material kConcrete{0xa5a49e, 0.35F};
constexpr Material kPaving{0xc9c1b2, 0.2F};
constexpr Material kLine{0xe8e8e2, 0.2F};
constexpr Material kYellow{0xe3b82e, 0.2F};
constexpr Material kHedge{0x3f7338, 0.9F};
// A quarter turn, which swings a frame's x axis from east to north; with a minus sign it points
// south.
constexpr float kNorth = kPi / 2;

// Calls place(builder, number) at evenly spaced points.
template <typename Place>
void row(const Builder& b, Vec3 first, Vec3 step, int count, const Place& place)
{
    for (int i = 0; i < count; ++i) {
        const Vec3 point = first + step * static_cast<float>(i);
        // The number comes from the point in b's own frame, so moving a row also changes what is
        // drawn from its numbers. The street's first tree, at (-95, -47.2), gets -51139. The cast
        // goes through int because turning a negative float straight into an unsigned number is
        // undefined.
        place(b.at(point), static_cast<std::uint32_t>(static_cast<int>(point.x * 37 + point.y * 1009)));
    }
}

// A stripe reaches from its point towards higher x and y by size. It covers what was laid before
// it, so the call must follow that of the surface it marks.
void stripes(const Builder& ground, Point first, Point size, Point step, int count, Material paint)
{
    row(ground, {first.x, first.y}, {step.x, step.y}, count,
        [&](const Builder& b, std::uint32_t) { b.flat({}, size, paint); });
}

void lampPosts(const Builder& solids, Vec3 first, Vec3 step, int count, float turn)
{
    row(solids, first, step, count, [&](const Builder& b, std::uint32_t) { props::lampPost(b.at({}, turn)); });
}

void addStreet(const Builder& ground, const Builder& solids)
{
    ground.flat({-300, -49}, {300, -33}, kPaving);
    stripes(ground, {-90, -49}, {0.05F, 16}, {2, 0}, 90, 0xaaa396);
    // Laid 0.3 m wider than the asphalt on both sides, so that a concrete edge stays in sight.
    // Both cover the middle of the paving joints drawn above.
    ground.flat({-300, -45.3F}, {300, -35.7F}, kConcrete);
    ground.flat({-300, -45}, {300, -36}, kAsphalt);
    // The last of these dashes starts at -190 + 27 * 7 = -1 and ends at 2, and the next run begins
    // at 16. That leaves the crossing, from 8 to 11.5, free of them.
    stripes(ground, {-190, -40.58F}, {3, 0.16F}, {7, 0}, 28, kLine);
    stripes(ground, {16, -40.58F}, {3, 0.16F}, {7, 0}, 26, kLine);
    stripes(ground, {8, -44.6F}, {3.5F, 0.55F}, {0, 1.1F}, 8, kLine);
    lampPosts(solids, {-84, -35.2F}, {26}, 8, -kNorth);
    row(solids, {-95, -47.2F}, {14}, 15, props::tree);

    constexpr std::uint32_t kWalls[] = {0xb5694c, 0xdccfb4, 0x9fb0b8, 0xc99a6b, 0xe4e0d6, 0x9c5a48, 0xcdbf9f};
    std::size_t house = 0;
    row(solids, {-126, -58}, {21}, 13, [&](const Builder& b, std::uint32_t seed) {
        // Thirteen houses take the seven colours in turn, so the eighth looks like the first in
        // colour. The third argument is 2, 3 or 4 as scatter goes from 0 to just below 1.
        props::building(b, {19, 14}, 2 + static_cast<int>(scatter(seed) * 2.6F), {kWalls[house++ % 7], 0.2F}, 0.5F);
    });
}

void addGate(const Builder& ground, const Builder& solids)
{
    // Starts at y = -36, where the street's asphalt ends, and so must come after addStreet to cut
    // through kerb and pavement.
    ground.flat({-4, -36}, {4, 8}, kAsphalt);
    stripes(ground, {-0.07F, -26}, {0.14F, 1.8F}, {0, 4}, 7, kLine);
    ground.flat({-3.8F, -33.4F}, {-0.2F, -33}, kLine);
    // The two front runs end at -68 + 63 = -5 and start again at 5, which leaves the opening for
    // the drive between the gate posts.
    props::fence(solids.at({-68, -32.5F}), 63);
    props::fence(solids.at({5, -32.5F}), 57);
    props::fence(solids.at({62, -32.5F}, kNorth), 75);
    props::fence(solids.at({-68, -32.5F}, kNorth), 75);
    for (const float x : {-5.F, 4.2F})
        solids.box({x, -32.9F, 0}, {x + 0.8F, -32.1F, 2.3F}, {0xd8d2c4, 0.3F});

    const Builder lodge = solids.at({-7.2F, -28.8F});
    lodge.box({-1.8F, -1.6F, 0}, {1.8F, 1.6F, 2.7F}, 0xe9e6de);
    // The panes stand 0.03 m proud of the walls on two sides and stay inside them on the other
    // two. Flush with the wall, they would compete with it for the same pixels.
    lodge.box({-1.5F, -1.63F, 1.1F}, {1.5F, 1.63F, 2.2F}, 0x3d5a73);
    lodge.box({-1.83F, -1.3F, 1.1F}, {1.83F, 1.3F, 2.2F}, 0x3d5a73);
    lodge.box({-2.3F, -2.1F, 2.7F}, {2.3F, 2.1F, 2.95F}, 0x1f6fb2);

    const Builder barrier = solids.at({4.4F, -29});
    barrier.box({-0.2F, -0.2F, 0}, {0.2F, 0.2F, 1.1F}, kYellow);
    for (int band = 0; band < 6; ++band) {
        // Bands are 0.6 m high and lean 0.12 m to the west, as the prism below does, so that one
        // starts where the last ended. Band 5 stands at (-0.6, 0, 4) in the barrier's frame.
        const Vec3 foot = Vec3{0, 0, 1} + Vec3{-0.12F, 0, 0.6F} * static_cast<float>(band);
        barrier.at(foot).prism({{-0.07F, 0}, {0.07F, 0}, {-0.05F, 0.6F}, {-0.19F, 0.6F}}, -0.04F, 0.04F,
                               band % 2 == 0 ? 0xc8281e : 0xf2f2f2);
    }
}

void addCarPark(const Builder& ground, const Builder& solids)
{
    ground.flat({8, -30}, {56, 2}, kAsphalt);
    // This piece and the next join the drive, which ends at x = 4, to the car park, which starts
    // at 8. The hedge further down fills the gap between the two.
    ground.flat({4, -25}, {8, -19}, kAsphalt);
    ground.flat({4, -9}, {8, -3}, kAsphalt);
    for (const float y : {-29.8F, -19.F, -14.F, -3.2F}) {
        // Fifteen lines bound fourteen bays of 2.7 m. The first bay's middle is 11 + 0.06 + 1.35,
        // about 12.4, where the row of cars starts.
        stripes(ground, {11, y}, {0.12F, 5}, {2.7F, 0}, 15, kLine);
        row(solids, {12.4F, y + 2.5F}, {2.7F}, 14, [](const Builder& b, std::uint32_t seed) {
            // Offsets to the seed draw separate numbers for whether a bay is taken, which way the
            // car faces and how crooked it stands.
            if (scatter(seed + 5) < 0.68F)
                props::car(b.at({}, (scatter(seed + 6) < 0.5F ? kNorth : -kNorth) + scatter(seed + 7) * 0.06F), seed);
        });
    }
    ground.flat({11, -14.06F}, {48.9F, -13.94F}, kLine);
    lampPosts(solids, {19.1F, -14}, {21.6F}, 2, kNorth);
    solids.box({5.3F, -18, 0}, {6.7F, -10, 0.9F}, kHedge);
    row(solids, {59, -27}, {0, 9}, 4, props::tree);
    row(solids, {-7.5F, -14}, {0, 8}, 1, props::tree);
    row(solids, {-7.5F, 3}, {-9}, 2, props::tree);
}

void addOffice(const Builder& ground, const Builder& solids)
{
    ground.flat({-24, 6}, {27, 21}, kPaving);
    stripes(ground, {-24, 6}, {0.05F, 15}, {1.5F, 0}, 35, 0xb0a899);
    stripes(ground, {-24, 6}, {51, 0.05F}, {0, 1.5F}, 10, 0xb0a899);
    ground.flat({-2.2F, 6}, {2.2F, 20}, {0xa8765a, 0.25F});
    // Links the car park, which ends at y = 2, with the paving from y = 6. A walkers' route runs
    // over it, and the garden's long hedge starts at x = 20 to keep clear of it.
    ground.flat({14, 2}, {17, 6}, kPaving);

    props::building(solids.at({1, 28}), {42, 16}, 4, {0xe2ddd2, 0.12F}, 0.82F);
    solids.box({-5, 19, 0}, {5, 20, 3.6F}, 0x4d7390);
    row(solids, {-5, 18.94F}, {2}, 6, [](const Builder& b, std::uint32_t) {
        b.box({-0.06F, 0, 0}, {0.06F, 0.1F, 3.6F}, 0xd5d9dc);
    });
    solids.box({-5, 18.94F, 2.4F}, {5, 19, 2.5F}, 0xd5d9dc);
    solids.box({-6, 16.2F, 3.6F}, {6, 20, 4.05F}, 0x1f6fb2);
    for (const float x : {-5.5F, 5.5F})
        solids.at({x, 16.7F}).lathe({{0.13F, 0}, {0.13F, 3.6F}}, 8, 0xd5d9dc);

    for (const float x : {-18.F, -10.F, 10.F, 20.F}) {
        const Builder planter = solids.at({x, 11});
        planter.box({-1.1F, -1.1F, 0}, {1.1F, 1.1F, 0.5F}, kConcrete);
        planter.box({-0.95F, -0.95F, 0.5F}, {0.95F, 0.95F, 0.6F}, kHedge);
        // Adding 40 keeps the number positive, as a negative float must not be cast to unsigned: x
        // = -18 gives 22.
        props::tree(planter.at({}, 0, 0.72F), static_cast<std::uint32_t>(x + 40));
        props::bench(planter.at({0, -1.7F}, -kNorth));
    }
    solids.box({-20, 18.4F, 0}, {-7, 19.6F, 0.8F}, kHedge);
    solids.box({7, 18.4F, 0}, {22, 19.6F, 0.8F}, kHedge);
    row(solids, {-3.75F, 6.4F}, {1.5F}, 6, [](const Builder& b, std::uint32_t) {
        b.lathe({{0.1F, 0}, {0.1F, 0.85F}, {0, 0.9F}}, 6, 0x4a5058);
    });
}

void addWarehouse(const Builder& ground, const Builder& solids)
{
    ground.flat({-66, -30}, {-14, -1}, kConcrete);
    ground.flat({-66, -1}, {-27, 4}, kConcrete);
    stripes(ground, {-66, -30}, {0.06F, 29}, {6, 0}, 9, 0x8a8984);
    stripes(ground, {-66, -30}, {52, 0.06F}, {0, 6}, 5, 0x8a8984);
    ground.flat({-14, -25}, {-4, -19}, kAsphalt);
    ground.flat({-14, -9}, {-4, -3}, kAsphalt);

    solids.box({-63, 4, 0}, {-30, 32, 7.5F}, {0xc3cad0, 0.1F});
    // The outline is the gable, as (x, z) points. It overhangs the walls by 0.5 m at the sides and
    // 0.4 m at the ends.
    solids.prism({{-63.5F, 7.5F}, {-29.5F, 7.5F}, {-46.5F, 10}}, 3.6F, 32.4F, {0x6f7d89, 0.15F});
    solids.box({-63.05F, 3.95F, 5.7F}, {-29.95F, 32.05F, 6.5F}, 0x1f6fb2);
    int door = 0;
    row(solids, {-58.5F, 4}, {8}, 4, [&](const Builder& b, std::uint32_t seed) {
        // Door 2 stands at x = -58.5 + 2 * 8 = -42.5, which is where the forklift's route comes up
        // to the building.
        const bool open = door == 2;
        b.box({-2.3F, -0.15F, 0}, {2.3F, 0, 4.7F}, 0x3a4048);
        // A shut door has eight slats, from 0.1 up to 0.1 + 7 * 0.52 + 0.48 = 4.22. The open one
        // keeps two at the top, from 3.2 to 4.2, and shows the dark box behind.
        row(b, {0, -0.22F, open ? 3.2F : 0.1F}, {0, 0, 0.52F}, open ? 2 : 8, [](const Builder& slat, std::uint32_t) {
            slat.box({-1.9F, 0, 0}, {1.9F, 0.05F, 0.48F}, 0xe6e8ea);
        });
        for (const float x : {-2.7F, 2.7F})
            b.at({x, -0.7F}).lathe({{0.12F, 0}, {0.12F, 1.1F}, {0, 1.15F}}, 6, kYellow);
        // The count goes up here, after open has been read. Lorries stand at doors 0 and 1, which
        // leaves the open door free.
        if (door++ < 2)
            props::lorry(b.at({0, -4.6F}, -kNorth), seed);
    });
    stripes(ground, {-62.5F, -6}, {0.16F, 10}, {8, 0}, 5, kYellow);

    constexpr std::uint32_t kPaints[] = {0xb5452f, 0x2a6aa5, 0xd79a2b, 0x3b7f62, 0x8b9096};
    std::size_t box = 0;
    row(solids, {-60, -27.8F}, {6.6F}, 5, [&](const Builder& b, std::uint32_t) {
        props::container(b, {kPaints[box % 5], 0.25F});
        // The count has already moved on, so the upper paint is two places after the lower one and
        // never the same. The first stack has paints 0 and 2; the third container stands alone.
        if (++box % 3 != 0)
            props::container(b.at({0, 0, 2.6F}), {kPaints[(box + 1) % 5], 0.25F});
    });
    row(solids, {-39, -14.5F}, {1.7F}, 7, props::pallet);
    row(solids, {-39, -13}, {1.7F}, 5, props::pallet);
    row(solids, {-31, 1}, {0, 1.4F}, 2, props::pallet);
    lampPosts(solids, {-26, -29}, {9}, 1, kNorth);
}

void addGarden(const Builder& ground, const Builder& solids)
{
    constexpr Material kGravel{0xd2c3a0, 0.4F};
    // The discs shrink from one to the next, so their order matters: grass leaves a gravel walk
    // about 2.2 m wide, and the water leaves a 0.4 m rim of concrete.
    ground.disc({44, 21}, 12, 10, kGravel);
    ground.disc({44, 21}, 9.8F, 7.8F, kGrass);
    ground.flat({27, 14}, {35.5F, 16.2F}, kGravel);
    ground.disc({44, 21}, 6.4F, 4.6F, kConcrete);
    ground.disc({44, 21}, 6, 4.2F, {0x5b9fc4, 0.3F});
    solids.at({44, 21}).lathe({{0.5F, 0}, {0.25F, 0.8F}, {1.2F, 1.1F}, {0.2F, 1.15F}, {0.15F, 1.8F}, {0, 2}}, 10,
                              kPaving);
    props::bench(solids.at({44, 31.8F}, -kNorth));
    props::bench(solids.at({56.8F, 21}, kPi));
    props::bench(solids.at({31.2F, 21}));
    row(solids, {28, 35}, {7.5F, 0.5F}, 5, props::tree);
    row(solids, {58.5F, 11}, {0.3F, 17}, 2, props::tree);
    row(solids, {27.5F, 25}, {}, 1, props::tree);
    solids.box({20, 3.4F, 0}, {56, 4.6F, 1}, kHedge);
}

void addSurroundings(const Builder& solids)
{
    row(solids, {-96, 47}, {8}, 25, props::tree);
    row(solids, {68, -26}, {0.4F, 8}, 9, props::tree);
    row(solids, {-74, -26}, {-0.4F, 8}, 9, props::tree);
    constexpr std::uint32_t kTowers = 30;
    for (std::uint32_t tower = 0; tower < kTowers; ++tower) {
        // Half a step is added so that no tower stands exactly on an axis; the first is at 6
        // degrees.
        const float angle = 2 * kPi * (static_cast<float>(tower) + 0.5F) / kTowers;
        const float distance = 150 + 70 * scatter(tower);
        const Vec3 foot{distance * std::cos(angle), distance * std::sin(angle)};
        // Skips towers with y from -64 to -16, which would stand on or near the street as it runs
        // out to x = 300 both ways.
        if (std::abs(foot.y + 40) > 24)
            props::building(solids.at(foot), {24, 18}, 3 + static_cast<int>(scatter(tower + 50) * 8),
                            tower % 3 == 0 ? 0xb98f76 : 0xcfd2d2, 0.65F);
    }
}

// A closed way, and those who go round it at even distances.
struct Route {
    Mover::Kind kind;
    int count;
    float speed; // metres a second
    std::vector<Vec3> points;

    // The last leg leads back to the first point, which closes the way.
    Vec3 leg(std::size_t index) const { return points[(index + 1) % points.size()] - points[index]; }

    float total() const
    {
        float sum = 0;
        for (std::size_t i = 0; i < points.size(); ++i)
            sum += length(leg(i));
        return sum;
    }

    // A distance beyond the total simply goes round again. On the first route, 382 uses up the 380
    // m leg and ends 2 m along the next, at (190, -40.8). A leg of no length is passed over before
    // anything is divided by it, but the route as a whole must have some length, or the loop would
    // not end.
    Vec3 pointAt(float distance) const
    {
        for (std::size_t i = 0;; i = (i + 1) % points.size()) {
            const float span = length(leg(i));
            if (distance < span)
                return points[i] + leg(i) * (distance / span);
            distance -= span;
        }
    }
};

const std::vector<Route>& routes()
{
    using Kind = Mover::Kind;
    // Nothing tests the routes against the solids, so a moved wall or hedge calls for a look at
    // the points here. A new route shifts the seeds of the movers listed after it.
    static const std::vector<Route> all = {
        {Kind::Car, 11, 8, {{-190, -42.8F}, {190, -42.8F}, {190, -38.2F}, {-190, -38.2F}}},
        {Kind::Car, 3, 3.6F, {{2, -22}, {52.5F, -22}, {52.5F, -6}, {-2, -6}, {-2, -34}, {2, -34}}},
        {Kind::Lorry, 1, 2.8F, {{-12, -21.5F}, {-54, -21.5F}, {-54, -9}, {-22, -9}, {-12, -7}, {-2, -7}, {-2, -21.5F}}},
        {Kind::Forklift, 1, 1.8F, {{-42.5F, 2}, {-42.5F, -5}, {-33, -5}, {-33, 0}, {-40, 0}}},
        {Kind::Person,
         5,
         1.3F,
         {{0.8F, 21}, {0.8F, 8}, {15.5F, 7}, {15.5F, 2.5F}, {16.3F, 2.5F}, {16.3F, 14}, {2, 15}}},
        {Kind::Person, 5, 1.2F, {{-22, 14}, {26, 15}, {26, 15.8F}, {-22, 15}}},
        {Kind::Person,
         4,
         1.1F,
         {{33, 21}, {36, 14.7F}, {44, 12}, {52, 14.7F}, {55, 21}, {52, 27.3F}, {44, 30}, {36, 27.3F}}},
        {Kind::Person, 9, 1.4F, {{-60, -34}, {60, -34}, {60, -34.7F}, {-60, -34.7F}}},
        {Kind::Person, 6, 1.3F, {{-60, -46}, {60, -46}, {60, -48.3F}, {-60, -48.3F}}},
        {Kind::Person, 2, 1.2F, {{-45, 2.4F}, {-45, -5.8F}, {-26, -5.8F}, {-28, 2.6F}}},
    };
    return all;
}

} // namespace

const std::vector<Viewpoint>& viewpoints()
{
    // The texts are views of string literals, so copies of an entry stay valid for the whole run.
    static const std::vector<Viewpoint> all = {
        {"entrance", "Entrance", {13, 3, 4.6F}, {0, 18, 1.6F}, 66},
        {"car-park", "Car park", {7, -31, 8}, {27, -11, 0}, 72},
        {"gate", "Gate", {9, -19, 5.5F}, {-2, -33, 0.8F}, 68},
        {"loading-dock", "Loading dock", {-28, -18, 6.5F}, {-45, 2, 1.6F}, 64},
        {"street", "Street", {27, -39, 6.5F}, {2, -39.5F, 0.5F}, 62},
        {"garden", "Garden", {31, 6, 6}, {45, 22, 0.3F}, 68},
        {"yard", "Yard", {-38, 2.5F, 7}, {-42, -22, 0}, 80},
        {"plaza", "Plaza", {-15, 18.5F, 7}, {3, 9, 0}, 66},
        {"mast", "Mast", {22, -33, 19}, {-4, 6, 0}, 78},
        {"driveway", "Driveway", {-1, -31, 5.5F}, {3, 8, 1.5F}, 72},
        {"car-park-east", "Car park east", {56, 2, 8}, {36, -15, 0}, 72},
        {"crossing", "Crossing", {-7, -46, 6.5F}, {7, -34, 0.5F}, 72},
        {"roof", "Roof", {14, 19, 16}, {20, -14, 0}, 82},
        {"containers", "Containers", {-18, -10, 6}, {-42, -20, 1}, 62},
        {"perimeter", "Perimeter", {58, -34, 5}, {32, -30, 0.5F}, 64},
        {"pond", "Pond", {56, 32, 6}, {40, 17, 0}, 74},
    };
    return all;
}

const Campus& Campus::instance()
{
    static const Campus campus = [] {
        Campus built;
        const Builder ground(built.ground);
        const Builder solids(built.solids);
        // The grass comes first, as everything else in ground has to lie over it.
        ground.flat({-3000, -3000}, {3000, 3000}, kGrass);
        for (const auto add : {addStreet, addGate, addCarPark, addOffice, addWarehouse, addGarden})
            add(ground, solids);
        addSurroundings(solids);
        return built;
    }();
    return campus;
}

Vec3 Mover::halfSize() const
{
    // In the order of Kind, which is the index. x is along the heading, so a car is 4.3 m long,
    // 1.8 m wide and 1.4 m high.
    constexpr Vec3 kSizes[] = {{2.15F, 0.9F, 0.7F}, {3.9F, 1.2F, 1.7F}, {1.4F, 0.6F, 0.9F}, {0.16F, 0.22F, 0.88F}};
    return kSizes[static_cast<int>(kind)];
}

void Mover::build(Mesh& mesh) const
{
    const Builder b = Builder(mesh).at(position, heading);
    switch (kind) {
    case Kind::Car:
        return props::car(b, seed);
    case Kind::Lorry:
        return props::lorry(b, seed);
    case Kind::Forklift:
        return props::forklift(b);
    case Kind::Person:
        return props::person(b, seed, travelled);
    }
}

std::vector<Mover> moversAt(double seconds)
{
    std::vector<Mover> movers;
    for (const Route& route : routes()) {
        const double total = route.total();
        // Nose and tail both stay on the way, which rounds the corners.
        const float wheelbase = route.kind == Mover::Kind::Person ? 0.8F : 4.F;
        for (int i = 0; i < route.count; ++i) {
            // Counts the movers over all routes, giving 1, 14, 27 and so on, so a mover keeps its
            // seed from one call to the next.
            const auto seed = static_cast<std::uint32_t>(movers.size() * 13 + 1);
            // Movers are a count-th of the way apart, and each is moved on by up to 0.6 of that
            // gap, so neighbours keep at least 0.4 of it. On the street that is 28 of 70 m. They
            // share one speed, so the gap lasts.
            const double start = total * (i + 0.6 * scatter(seed)) / route.count;
            // Worked out in double, since a float holding a large number of seconds would move in
            // jumps. The remainder is small enough for a float.
            const auto distance = static_cast<float>(std::fmod(std::abs(seconds) * route.speed + start, total));
            const Vec3 tail = route.pointAt(distance);
            const Vec3 nose = route.pointAt(distance + wheelbase);
            movers.push_back(
                {route.kind, seed, mix(tail, nose, 0.5F), std::atan2(nose.y - tail.y, nose.x - tail.x), distance});
        }
    }
    return movers;
}

} // namespace halden::sim
