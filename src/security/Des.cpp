#include "security/Des.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

// The tables of FIPS 46-3. An entry p selects bit p - 1 of the input.
// clang-format off
constexpr std::uint8_t kInitial[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr std::uint8_t kExpansion[48] = {
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};
constexpr std::uint8_t kPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
constexpr std::uint8_t kChoice1[56] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18, 10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22, 14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
constexpr std::uint8_t kChoice2[48] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr std::uint8_t kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr std::uint8_t kBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr int kBlockSize = 8;

// Bit k of a block is bit k of this word, which makes a block's bytes a little-endian number.
using Bits = std::uint64_t;

Bits load(const char* bytes)
{
    Bits bits = 0;
    for (int i = 0; i < kBlockSize; ++i)
        bits |= Bits(static_cast<unsigned char>(bytes[i])) << 8 * i;
    return bits;
}

void store(Bits bits, char* bytes)
{
    for (int i = 0; i < kBlockSize; ++i)
        bytes[i] = static_cast<char>(bits >> 8 * i);
}

template <std::size_t N>
Bits select(Bits in, const std::uint8_t (&table)[N])
{
    Bits out = 0;
    for (std::size_t i = 0; i < N; ++i)
        out |= (in >> (table[i] - 1) & 1) << i;
    return out;
}

Bits undoInitial(Bits in)
{
    Bits out = 0;
    for (std::size_t i = 0; i < std::size(kInitial); ++i)
        out |= (in >> i & 1) << (kInitial[i] - 1);
    return out;
}

Bits feistel(Bits half, Bits roundKey)
{
    const Bits expanded = select(half, kExpansion) ^ roundKey;
    Bits substituted = 0;
    for (unsigned group = 0; group < 8; ++group) {
        const auto bit = [&](unsigned n) { return expanded >> (6 * group + n) & 1; };
        const Bits value = kBoxes[group][2 * bit(0) + bit(5)][8 * bit(1) + 4 * bit(2) + 2 * bit(3) + bit(4)];
        substituted |= value << 4 * group;
    }
    return select(substituted, kPermutation);
}

class Schedule {
public:
    explicit Schedule(const char* key)
    {
        constexpr Bits kHalfMask = (1 << 28) - 1;
        const Bits chosen = select(load(key), kChoice1);
        Bits halves[2] = {chosen & kHalfMask, chosen >> 28};
        for (std::size_t round = 0; round < m_keys.size(); ++round) {
            // The standard's left rotation moves bits towards bit 0.
            for (Bits& half : halves)
                half = (half >> kShifts[round] | half << (28 - kShifts[round])) & kHalfMask;
            m_keys[round] = select(halves[0] | halves[1] << 28, kChoice2);
        }
    }

    Bits apply(Bits block, bool encrypt) const
    {
        block = select(block, kInitial);
        Bits left = block & 0xFFFFFFFF;
        Bits right = block >> 32;
        for (std::size_t round = 0; round < m_keys.size(); ++round) {
            if (encrypt)
                left ^= feistel(right, m_keys[round]);
            else
                right ^= feistel(left, m_keys[m_keys.size() - 1 - round]);
            std::swap(left, right);
        }
        return undoInitial(left | right << 32);
    }

private:
    std::array<Bits, 16> m_keys{};
};

int run(char* out, const char* in, long length, const char* key, int keyLength, bool encrypt)
{
    const std::size_t blocks = (static_cast<std::uint32_t>(length) + 7U) / kBlockSize;
    if (!out || !in || !key || keyLength < 1 || blocks == 0)
        return 0;

    char deskey[2 * kBlockSize] = {};
    std::copy_n(key, std::min(keyLength, 2 * kBlockSize), deskey);
    const Schedule first(deskey);
    const Schedule second(deskey + kBlockSize);
    for (std::size_t i = 0; i < blocks; ++i) {
        Bits block = first.apply(load(in + i * kBlockSize), encrypt);
        if (keyLength > kBlockSize)
            block = first.apply(second.apply(block, !encrypt), encrypt);
        store(block, out + i * kBlockSize);
    }
    return 1;
}

} // namespace

int DesEncrypt(char* out, char* in, long length, const char* key, int keyLength)
{
    return run(out, in, length, key, keyLength, true);
}

int DesDecrypt(char* out, char* in, long length, const char* key, int keyLength)
{
    return run(out, in, length, key, keyLength, false);
}
