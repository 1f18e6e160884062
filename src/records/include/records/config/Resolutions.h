// The picture sizes behind the resolution indexes of the encode records.
#pragma once

#include <cstdint>

constexpr int kResolutionCount = 32;

enum ResolutionIndex {
    RESOLUTION_D1 = 0,
    RESOLUTION_HD1 = 1,
    RESOLUTION_BCIF = 2,
    RESOLUTION_CIF = 3,
    RESOLUTION_QCIF = 4,
    RESOLUTION_VGA = 5,
    RESOLUTION_QVGA = 6,
    RESOLUTION_SVCD = 7,
    RESOLUTION_QQVGA = 8,
    RESOLUTION_ND1 = 9,
    RESOLUTION_960H = 10,
    RESOLUTION_720P = 11,
    RESOLUTION_960P = 12,
    RESOLUTION_1080P = 14,
    RESOLUTION_5M = 18,
    RESOLUTION_WSVGA = 26,
};

struct ResolutionSize {
    const char* name;
    int width;
    int palHeight;
    int ntscHeight;

    constexpr int height(bool ntsc) const { return ntsc ? ntscHeight : palHeight; }
    constexpr std::int64_t pixels(bool ntsc) const { return std::int64_t(width) * height(ntsc); }
};

// These are the sizes by which devices count their encoder's load; for 5M that is not the picture's shape.
inline constexpr ResolutionSize kResolutionSizes[kResolutionCount] = {
    {"D1", 704, 576, 480},      {"HD1", 704, 288, 240},     {"BCIF", 352, 576, 480},     {"CIF", 352, 288, 240},
    {"QCIF", 176, 144, 120},    {"VGA", 640, 480, 480},     {"QVGA", 320, 240, 240},     {"SVCD", 480, 480, 480},
    {"QQVGA", 160, 128, 128},   {"ND1", 240, 192, 192},     {"960H", 928, 576, 480},     {"720P", 1280, 720, 720},
    {"960P", 1280, 960, 960},   {"UXGA", 1600, 1200, 1200}, {"1080P", 1920, 1080, 1080}, {"WUXGA", 1920, 1200, 1200},
    {"2.5M", 1872, 1408, 1408}, {"3M", 2048, 1536, 1536},   {"5M", 3744, 1408, 1408},    {"1080N", 944, 1080, 1080},
    {"4M", 2592, 1520, 1520},   {"6M", 3072, 2048, 2048},   {"8M", 3264, 2448, 2448},    {"12M", 4000, 3000, 3000},
    {"4K", 4096, 2160, 2160},   {"720N", 640, 720, 720},    {"WSVGA", 1024, 576, 576},   {"NHD", 640, 360, 360},
    {"3M_N", 1024, 1536, 1536}, {"4M_N", 1296, 1520, 1520}, {"5M_N", 1872, 1408, 1408},  {"4K_N", 2048, 2160, 2160},
};

// Bit n of a resolution mask stands for index n.
template <class... Index>
constexpr std::uint32_t resolutionMask(Index... indexes)
{
    return (0U | ... | (1U << indexes));
}
