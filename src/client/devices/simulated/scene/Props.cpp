#include "Props.h"

namespace halden::sim::props {

namespace {

constexpr Material kGlass{0x2c3e4e};
constexpr Material kRubber{0x1c1d20};
constexpr Material kSteel{0x4a5058};
constexpr Material kWood{0xa97c4c};
constexpr Material kWhite{0xeceeef};

template <std::size_t N>
Material pick(const std::uint32_t (&colours)[N], std::uint32_t seed)
{
    return colours[static_cast<std::size_t>(scatter(seed) * N)];
}

void wheel(const Builder& b, float radius, float halfWidth, Material material)
{
    const float r = radius;
    const float s = radius * 0.414F;
    b.prism({{-s, -r}, {s, -r}, {r, -s}, {r, s}, {s, r}, {-s, r}, {-r, s}, {-r, -s}}, -halfWidth, halfWidth, material);
}

void axle(const Builder& b, float x, float radius, float halfWidth)
{
    wheel(b.at({x, 0, radius}), radius, halfWidth, kRubber);
    wheel(b.at({x, 0, radius}), radius * 0.55F, halfWidth + 0.015F, 0xb4b8bd);
}

// A pair of lamps on a vehicle's nose or tail.
void lamps(const Builder& b, float x, float z, Material material)
{
    for (const float side : {-1.F, 1.F})
        b.face({{x, side * 0.45F, z}, {x, side * 0.82F, z}, {x, side * 0.82F, z + 0.14F}, {x, side * 0.45F, z + 0.14F}},
               material);
}

// Hangs from (0, top) and swings along x.
void limb(const Builder& b, float y, float top, float bottom, float swing, float half, Material material)
{
    b.prism({{swing - half * 0.8F, bottom}, {swing + half * 0.8F, bottom}, {half, top}, {-half, top}}, y - half,
            y + half, material);
}

// Lies in the plane y = 0, and is seen from the south.
void windows(const Builder& b, float width, int storeys, float share)
{
    constexpr float kStorey = 3.4F;
    const int columns = static_cast<int>(width / 2.8F);
    const float pitch = (width - 1) / static_cast<float>(columns);
    for (int storey = 0; storey < storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
            constexpr std::uint32_t kPanes[] = {0x3d5a73, 0x46657f, 0x36506a, 0x56778f, 0x3d5a73, 0x7d97a8};
            const Builder cell = b.at({0.5F - width / 2 + (static_cast<float>(column) + 0.5F) * pitch, 0,
                                       static_cast<float>(storey) * kStorey});
            const float half = pitch * share / 2;
            cell.face({{-half, -0.05F, 1}, {half, -0.05F, 1}, {half, -0.05F, 2.8F}, {-half, -0.05F, 2.8F}},
                      pick(kPanes, storey * 131 + column * 17 + columns));
            cell.face({{-half, -0.2F, 0.9F}, {half, -0.2F, 0.9F}, {half, 0, 1.05F}, {-half, 0, 1.05F}}, kWhite);
        }
    }
}

} // namespace

float scatter(std::uint32_t seed)
{
    seed = (seed ^ (seed >> 16) ^ 0x9e3779b9U) * 0x7feb352dU;
    seed = (seed ^ (seed >> 15)) * 0x846ca68bU;
    return static_cast<float>((seed ^ (seed >> 16)) >> 8) / (1 << 24);
}

void car(const Builder& b, std::uint32_t seed)
{
    constexpr std::uint32_t kPaints[] = {0xe9ebec, 0xb3261e, 0x1f4e8c, 0x2b2e33, 0xa9afb5,
                                         0xe9ebec, 0x5d6b78, 0xd9a21b, 0x2f6b57, 0x3b82c4};
    const Material paint = pick(kPaints, seed);
    const bool estate = scatter(seed + 77) < 0.45F;
    const float tail = estate ? -2.05F : -1.55F;
    const float roofEnd = estate ? -1.75F : -0.9F;
    const float roof = estate ? 1.56F : 1.42F;

    b.prism({{-2.15F, 0.26F}, {2.15F, 0.26F}, {2.15F, 0.72F}, {1.9F, 0.84F}, {1, 0.95F}, {-2.15F, 0.95F}}, -0.88F,
            0.88F, paint);
    b.prism({{tail, 0.95F}, {1.05F, 0.95F}, {0.35F, roof}, {roofEnd, roof}}, -0.78F, 0.78F, kGlass);
    b.box({roofEnd - 0.04F, -0.79F, roof - 0.03F}, {0.38F, 0.79F, roof + 0.04F}, paint);
    b.box({-0.34F, -0.8F, 0.95F}, {-0.22F, 0.8F, roof}, paint);
    lamps(b, 2.17F, 0.56F, 0xfff6d8);
    lamps(b, -2.17F, 0.72F, 0xa3120c);
    axle(b, 1.35F, 0.34F, 0.9F);
    axle(b, -1.3F, 0.34F, 0.9F);
}

void lorry(const Builder& b, std::uint32_t seed)
{
    constexpr std::uint32_t kPaints[] = {0x1f6fb2, 0xc8402a, 0xe0a526, 0x2f7d5b};
    const Material paint = pick(kPaints, seed);
    b.box({-3.8F, -1.2F, 1}, {2, 1.2F, 3.5F}, kWhite);
    b.box({-3.6F, -1.22F, 1.5F}, {1.8F, 1.22F, 2}, paint);
    b.box({-3.7F, -0.9F, 0.5F}, {3.5F, 0.9F, 1}, kRubber);
    b.box({2.15F, -1.1F, 0.5F}, {4, 1.1F, 1.7F}, paint);
    b.prism({{2.15F, 1.7F}, {4, 1.7F}, {3.75F, 2.5F}, {2.15F, 2.5F}}, -1.05F, 1.05F, kGlass);
    b.box({2.12F, -1.1F, 1.7F}, {2.8F, 1.1F, 2.5F}, paint);
    b.box({2.12F, -1.1F, 2.5F}, {3.78F, 1.1F, 2.7F}, paint);
    lamps(b, 4.02F, 0.8F, 0xfff6d8);
    axle(b, 2.9F, 0.48F, 1.14F);
    axle(b, -2.2F, 0.48F, 1.14F);
}

void forklift(const Builder& b)
{
    b.box({-1.1F, -0.55F, 0.25F}, {0.7F, 0.55F, 1.05F}, 0xe8a713);
    b.box({-0.7F, -0.55F, 2.05F}, {0.6F, 0.55F, 2.12F}, kRubber);
    b.box({-0.35F, -0.22F, 1.05F}, {-0.05F, 0.22F, 1.6F}, 0xf06a1d);
    b.box({-0.3F, -0.1F, 1.6F}, {-0.08F, 0.1F, 1.85F}, kWhite);
    for (const float y : {-0.5F, 0.42F}) {
        b.box({-0.7F, y, 1.05F}, {-0.62F, y + 0.08F, 2.05F}, kRubber);
        b.box({0.65F, y, 0.2F}, {0.8F, y + 0.1F, 2.4F}, kRubber);
    }
    pallet(b.at({1.45F, 0, 0.3F}), 3);
    axle(b, 0.4F, 0.3F, 0.6F);
    axle(b, -0.75F, 0.3F, 0.6F);
}

void person(const Builder& b, std::uint32_t seed, float metresWalked)
{
    constexpr std::uint32_t kTops[] = {0xc0392b, 0x2e6db4, 0xf2f2ee, 0x2d3440, 0xe2a52c, 0x3f8f6b, 0x7d5ba6};
    constexpr std::uint32_t kTrousers[] = {0x27344a, 0x2a2a2e, 0x6b6354, 0x3c5878};
    constexpr std::uint32_t kSkins[] = {0xe8b994, 0xc68d63, 0x8a5a3c};
    constexpr std::uint32_t kHairs[] = {0x2a1f1a, 0x5a3a22, 0xb08d4f};
    const Material top = pick(kTops, seed);
    const float swing = 0.3F * std::sin(metresWalked * 4.4F);

    for (const float side : {-1.F, 1.F}) {
        limb(b, side * 0.1F, 0.9F, 0, side * swing, 0.085F, pick(kTrousers, seed + 1));
        limb(b, side * 0.25F, 1.44F, 0.85F, -side * swing * 0.6F, 0.055F, top);
    }
    b.box({-0.12F, -0.2F, 0.86F}, {0.12F, 0.2F, 1.47F}, top);
    b.lathe({{0.05F, 1.47F}, {0.11F, 1.58F}, {0.115F, 1.68F}}, 6, pick(kSkins, seed + 2));
    b.lathe({{0.12F, 1.68F}, {0.09F, 1.76F}, {0, 1.79F}}, 6, pick(kHairs, seed + 3));
}

void tree(const Builder& b, std::uint32_t seed)
{
    constexpr std::uint32_t kLeaves[] = {0x4f8a3c, 0x5f9a41, 0x3f7a3e, 0x76a644, 0x4f8a3c};
    const Builder grown = b.at({}, scatter(seed) * 6, 0.8F + scatter(seed + 1) * 0.5F);
    grown.lathe({{0.22F, 0}, {0.14F, 3}}, 6, 0x5e4630);
    for (std::uint32_t clump = 0; clump < 7; ++clump) {
        const float chance = scatter(seed * 7 + clump);
        Material leaves = pick(kLeaves, seed + 2);
        leaves.colour = leaves.colour * (0.9F + 0.25F * chance);
        leaves.grain = 0.6F;
        const Vec3 centre = clump == 0 ? Vec3{0, 0, 4.7F} : Vec3{1.15F, 0, 3.2F + chance};
        grown.at({}, static_cast<float>(clump) * 1.05F)
            .at(centre, chance * 5, clump == 0 ? 1.4F : 1 + chance * 0.25F)
            .lathe({{0, -0.9F}, {0.75F, -0.6F}, {1, 0}, {0.72F, 0.65F}, {0, 0.95F}}, 7, leaves);
    }
}

void lampPost(const Builder& b)
{
    b.lathe({{0.1F, 0}, {0.06F, 6.5F}}, 6, kSteel);
    b.box({0, -0.04F, 6.4F}, {0.9F, 0.04F, 6.5F}, kSteel);
    b.box({0.8F, -0.16F, 6.36F}, {1.5F, 0.16F, 6.52F}, 0xc9ced3);
}

void bench(const Builder& b)
{
    b.box({-0.22F, -0.9F, 0.4F}, {0.25F, 0.9F, 0.47F}, kWood);
    b.box({-0.28F, -0.9F, 0.55F}, {-0.22F, 0.9F, 0.9F}, kWood);
    for (const float y : {-0.8F, 0.72F})
        b.box({-0.27F, y, 0}, {0.2F, y + 0.08F, 0.4F}, kSteel);
}

void container(const Builder& b, Material paint)
{
    b.box({-3, -1.2F, 0}, {3, 1.2F, 2.55F}, paint);
    paint.colour = paint.colour * 0.86F;
    for (int rib = 0; rib < 12; ++rib)
        b.at({-2.85F + static_cast<float>(rib) * 0.5F}).box({0, -1.24F, 0.12F}, {0.2F, 1.24F, 2.58F}, paint);
}

void pallet(const Builder& b, std::uint32_t seed)
{
    constexpr std::uint32_t kLoads[] = {0xc59a62, 0xb98b55, 0xdfe3e6, 0xc59a62, 0x4b7fb5};
    b.box({-0.6F, -0.5F, 0}, {0.6F, 0.5F, 0.14F}, 0x8a6a42);
    b.box({-0.55F, -0.45F, 0.14F}, {0.55F, 0.45F, 0.7F + scatter(seed) * 0.8F}, pick(kLoads, seed + 1));
}

void fence(const Builder& b, float length)
{
    b.box({0, -0.12F, 0}, {length, 0.12F, 0.4F}, {0xb9b4a8, 0.3F});
    b.box({0, -0.03F, 1.6F}, {length, 0.03F, 1.66F}, kSteel);
    for (int bar = 0; bar <= static_cast<int>(length * 2); ++bar) {
        const float half = bar % 6 == 0 ? 0.06F : 0.018F;
        b.at({static_cast<float>(bar) / 2}).box({-half, -half, 0.4F}, {half, half, 1.8F}, kSteel);
    }
}

void building(const Builder& b, Point size, int storeys, Material wall, float windowShare)
{
    const float x = size.x / 2;
    const float y = size.y / 2;
    const float top = static_cast<float>(storeys) * 3.4F + 0.4F;
    b.box({-x, -y, 0}, {x, y, top}, wall);
    b.box({-x - 0.06F, -y - 0.06F, 0}, {x + 0.06F, y + 0.06F, 0.5F}, {0x77797c, 0.2F});
    b.box({-x - 0.25F, -y - 0.25F, top}, {x + 0.25F, y + 0.25F, top + 0.3F}, {0x8b8f94, 0.3F});
    b.box({-x * 0.5F, -y * 0.3F, top}, {-x * 0.1F, y * 0.3F, top + 1.8F}, 0xb7bbbf);
    for (const float turn : {0.F, kPi}) {
        windows(b.at({}, turn).at({0, -y}), size.x, storeys, windowShare);
        windows(b.at({}, turn + kPi / 2).at({0, -x}), size.y, storeys, windowShare);
    }
}

} // namespace halden::sim::props
