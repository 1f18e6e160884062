#include "encode/EncodeTables.h"

#include "records/config/Encode.h"

namespace ostrel {
namespace {

using RateRow = int[kQualityCount];

// clang-format off
constexpr RateRow STREAM_CODE_VALUE[kResolutionCount] = {
    { 512,  768, 1024, 1536, 2048,  2560}, // D1
    { 384,  512,  768, 1024, 1536,  2048}, // HD1
    { 384,  512,  768, 1024, 1536,  2048}, // BCIF
    {  64,  192,  384,  512,  768,  1024}, // CIF
    {  64,  128,  192,  384,  448,   512}, // QCIF
    { 512,  768,  896, 1280, 1536,  2048}, // VGA
    { 256,  384,  512,  640,  768,  1024}, // QVGA
    { 512,  768,  896, 1280, 1536,  2048}, // SVCD
    {  64,  128,  192,  384,  448,   512}, // QQVGA
    {  64,  128,  256,  448,  512,   768}, // ND1
    { 896, 1024, 1536, 2048, 3072,  4096}, // 960H
    {1024, 1536, 2048, 2560, 3072,  4096}, // 720P
    {1024, 1536, 2048, 3072, 4096,  5120}, // 960P
    {1024, 2048, 3072, 4096, 6144,  8192}, // UXGA
    {1024, 2048, 3072, 4096, 6144,  8192}, // 1080P
    {1177, 2355, 3532, 4710, 7065, 10240}, // WUXGA
    {1280, 2560, 3840, 5120, 7680, 10240}, // 2.5M
    {1536, 3072, 4096, 6144, 8192, 10240}, // 3M
    {2048, 3072, 4096, 6144, 8192, 10240}, // 5M
    {1024, 1536, 2048, 2560, 3072,  4096}, // 1080N
    {1536, 3072, 4096, 6144, 8192, 10240}, // 4M
    {}, {}, {}, {},                        // 6M to 4K
    { 512,  768, 1024, 1536, 2048,  2560}, // 720N
    {1024, 1536, 2048, 2560, 3072,  4096}, // WSVGA
};

constexpr RateRow LOWBITRATE_STREAM_CODE_VALUE[kResolutionCount] = {
    { 384,  576,  768, 1152, 1536, 1920}, // D1
    { 384,  512,  768, 1024, 1536, 2048}, // HD1
    { 384,  512,  768, 1024, 1536, 2048}, // BCIF
    {  48,  144,  288,  384,  576,  768}, // CIF
    {  48,   96,  144,  288,  336,  384}, // QCIF
    { 512,  768,  896, 1280, 1536, 2048}, // VGA
    { 256,  384,  512,  640,  768, 1024}, // QVGA
    { 512,  768,  896, 1280, 1536, 2048}, // SVCD
    {  64,  128,  192,  384,  448,  512}, // QQVGA
    {  64,  128,  256,  448,  512,  768}, // ND1
    { 896, 1024, 1536, 2048, 3072, 4096}, // 960H
    { 768, 1152, 1536, 1920, 2304, 3072}, // 720P
    {1024, 1536, 2048, 3072, 4096, 5120}, // 960P
    {1024, 2048, 3072, 4096, 6144, 8192}, // UXGA
    {1024, 2048, 3072, 4096, 6144, 8192}, // 1080P
    { 640, 1024, 1536, 2048, 3072, 4096}, // WUXGA
    { 640, 1024, 1536, 2048, 3072, 4096}, // 2.5M
    { 640, 1024, 1536, 2048, 3072, 4096}, // 3M
    { 720, 1024, 1536, 2048, 3072, 5120}, // 5M
};
// clang-format on

// The fisheye table differs from the plain one in this row only.
constexpr RateRow kFisheye720P = {1536, 2048, 2560, 3072, 4096, 6096};
constexpr int kH265Percent = 65;

} // namespace

std::optional<int> tableBitRate(RateTable table, int resolution, int quality)
{
    const int column = quality > 0 ? quality - 1 : -1;
    if (!records::isIndexOf(resolution, STREAM_CODE_VALUE) || !records::isIndexOf(column, kFisheye720P))
        return std::nullopt;
    if (table == RateTable::LowBitrate)
        return LOWBITRATE_STREAM_CODE_VALUE[resolution][column];
    if (table == RateTable::Fisheye && resolution == RESOLUTION_720P)
        return kFisheye720P[column];
    const int rate = STREAM_CODE_VALUE[resolution][column];
    return table == RateTable::H265 ? rate * kH265Percent / 100 : rate;
}

} // namespace ostrel
