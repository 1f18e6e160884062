// The things that stand and move in the simulated world. Each is built at the origin, facing +x.
#pragma once

#include "Geometry.h"

namespace halden::sim::props {

// A number in [0, 1) that depends on the seed alone.
float scatter(std::uint32_t seed);

void car(const Builder& b, std::uint32_t seed);
void lorry(const Builder& b, std::uint32_t seed);
void forklift(const Builder& b);
void person(const Builder& b, std::uint32_t seed, float metresWalked);

void tree(const Builder& b, std::uint32_t seed);
void lampPost(const Builder& b);
void bench(const Builder& b);
void container(const Builder& b, Material paint);
void pallet(const Builder& b, std::uint32_t seed);
void fence(const Builder& b, float length);

// Centred on the origin, with a grid of windows on every side.
void building(const Builder& b, Point size, int storeys, Material wall, float windowShare);

} // namespace halden::sim::props
