/*
 * The tables are computed at compile time, one 16-bit sample for each code byte. Decoding is then
 * a lookup per byte that stores two little-endian bytes, so the output needs twice the input's
 * length.
 */
#include "VidroTables.h"

#include "records/media/LittleEndian.h"

namespace {

constexpr std::size_t kCodes = 256;

constexpr int expandALaw(int code)
{
    code ^= 0x55;
    const int segment = code >> 4 & 7;
    const int step = (code & 0x0F) << 4;
    // Code 0xD5 becomes 0x80 after the XOR: segment 0, step 0, magnitude 8, and the set top bit
    // makes it +8.
    const int magnitude = segment == 0 ? step + 8 : (step + 0x108) << (segment - 1);
    return (code & 0x80) != 0 ? magnitude : -magnitude;
}

constexpr int expandMuLaw(int code)
{
    code ^= 0xFF;
    const int magnitude = ((((code & 0x0F) << 3) + 0x84) << (code >> 4 & 7)) - 0x84;
    // A zero magnitude becomes 2, so 0xFF gives 2 and 0x7F gives -2.
    return ((code & 0x80) != 0 ? -1 : 1) * (magnitude == 0 ? 2 : magnitude);
}

// The last 256 entries are mu-law, any before them A-law.
template <std::size_t Size>
constexpr std::array<std::int16_t, Size> makeTable()
{
    std::array<std::int16_t, Size> table{};
    for (std::size_t i = 0; i < Size; ++i) {
        const int code = static_cast<int>(i % kCodes);
        table[i] = static_cast<std::int16_t>(i + kCodes < Size ? expandALaw(code) : expandMuLaw(code));
    }
    return table;
}

void expand(const std::int16_t* table, const unsigned char* in, unsigned char* out, int length, int* outLength)
{
    for (int i = 0; i < length; ++i, out += 2)
        media::storeLittle<2>(out, static_cast<std::uint16_t>(table[in[i]]));
    if (outLength)
        *outLength = length > 0 ? 2 * length : 0;
}

} // namespace

// A byte index reaches only the first 256 entries, the A-law half.
const std::array<std::int16_t, 512> A2l = makeTable<2 * kCodes>();
const std::array<std::int16_t, 256> _u2l = makeTable<kCodes>(); // NOLINT(bugprone-reserved-identifier)

void g711a_Decode(const unsigned char* in, unsigned char* out, int length, int* outLength)
{
    expand(A2l.data(), in, out, length, outLength);
}

void g711u_Decode(const unsigned char* in, unsigned char* out, int length, int* outLength)
{
    expand(_u2l.data(), in, out, length, outLength);
}

int ulaw2linear2(unsigned char code)
{
    return _u2l[code];
}
