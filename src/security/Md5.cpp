/*
 * Computes MD5 one byte at a time and derives the password forms from the digest. Bytes pass
 * through append, which counts them, fills the context's buffer and runs digestBlock whenever 64
 * have gathered. A context needs MD5Init first, then any number of MD5Update calls, then MD5Final.
 * The one-shot functions share digestOf, which makes that sequence on a context of its own.
 */
#include "security/Md5.h"

#include "security/HexCipher.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kBlockSize = 64;
constexpr std::uint64_t kWordMask = 0xFFFFFFFF;

using Digest = std::array<unsigned char, 16>;

// Entry i is the whole part of 2^32 * |sin(i + 1)|, with the angle in radians. The table is
// computed at the first call and kept.
const std::array<std::uint32_t, 64>& sines()
{
    static const auto table = [] {
        std::array<std::uint32_t, 64> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<std::uint32_t>(std::ldexp(std::fabs(std::sin(double(i + 1))), 32));
        return values;
    }();
    return table;
}

void digestBlock(MD5_CTX& context)
{
    constexpr unsigned kRotation[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    constexpr unsigned kFirstWord[4] = {0, 1, 5, 0};
    constexpr unsigned kWordStride[4] = {1, 5, 3, 7};

    // The sixteen words are little-endian: bytes 1, 2, 0, 0 give 0x00000201.
    std::uint32_t words[16] = {};
    for (std::size_t i = 0; i < kBlockSize; ++i)
        words[i / 4] |= std::uint32_t(context.buffer[i]) << 8 * (i % 4);

    std::array<std::uint32_t, 4> v{};
    std::copy(std::begin(context.state), std::end(context.state), v.begin());
    for (unsigned step = 0; step < 64; ++step) {
        // The binding copies v, so assigning to v below does not disturb a, b, c and d.
        const auto [a, b, c, d] = v;
        const unsigned round = step / 16;
        const std::uint32_t mixed[4] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        // The running step serves in place of the step within the round, because 16 * stride
        // vanishes modulo 16. Step 17 reads word (1 + 5 * 17) % 16 = 6.
        const std::uint32_t word = words[(kFirstWord[round] + kWordStride[round] * step) % 16];
        const std::uint32_t sum = a + mixed[round] + word + sines()[step];
        const unsigned rotation = kRotation[round][step % 4];
        // Rotations lie between 4 and 23, so neither shift reaches the word's full 32 bits.
        v = {d, b + (sum << rotation | sum >> (32 - rotation)), b, c};
    }
    // The context's words are 64 bits wide, so the carry must be masked off to keep addition
    // modulo 2^32.
    for (std::size_t i = 0; i < v.size(); ++i)
        context.state[i] = (context.state[i] + v[i]) & kWordMask;
}

std::uint64_t bitCount(const MD5_CTX& context)
{
    return context.count[1] << 32 | context.count[0];
}

void append(MD5_CTX& context, unsigned char byte)
{
    const std::uint64_t bits = bitCount(context) + 8;
    // The count before this byte is also its position: the 65th byte has bits / 8 = 65 and lands
    // at index 0, over a block already digested.
    context.buffer[(bits / 8 - 1) % kBlockSize] = byte;
    context.count[0] = bits & kWordMask;
    context.count[1] = bits >> 32;
    if (bits / 8 % kBlockSize == 0)
        digestBlock(context);
}

Digest digestOf(std::string_view text)
{
    MD5_CTX context;
    MD5Init(&context);
    for (const unsigned char byte : text)
        append(context, byte);
    Digest digest;
    MD5Final(digest.data(), &context);
    return digest;
}

// The length is found by the terminating zero, so the pointer must not be null.
std::string_view textOf(const unsigned char* text)
{
    return reinterpret_cast<const char*>(text);
}

} // namespace

void MD5Init(MD5_CTX* context)
{
    *context = {{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}, {}, {}};
}

void MD5Update(MD5_CTX* context, unsigned char* data, unsigned int length)
{
    for (unsigned int i = 0; i < length; ++i)
        append(*context, data[i]);
}

void MD5Final(unsigned char digest[16], MD5_CTX* context)
{
    // The message length must be read before padding, since append counts the padding bytes as
    // well.
    const std::uint64_t bits = bitCount(*context);
    append(*context, 0x80);
    // Zeros run until 8 bytes of a block are left for the length. A 3-byte message gets 52 of
    // them; a 56-byte one has no room left and spills into a second block.
    while (bitCount(*context) / 8 % kBlockSize != kBlockSize - 8)
        append(*context, 0);
    // The eighth length byte, lowest first, fills the block and so triggers the last digestBlock.
    for (unsigned i = 0; i < 8; ++i)
        append(*context, static_cast<unsigned char>(bits >> 8 * i));

    for (unsigned i = 0; i < 16; ++i)
        digest[i] = static_cast<unsigned char>(context->state[i / 4] >> 8 * (i % 4));
    *context = {};
}

void md5_calc(unsigned char digest[16], unsigned char* data, unsigned int length)
{
    const Digest result = digestOf({reinterpret_cast<const char*>(data), length});
    std::copy(result.begin(), result.end(), digest);
}

std::string security::devicePassword(std::string_view plain)
{
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const Digest digest = digestOf(plain);
    std::string hash;
    // Each pair of digest bytes makes one character: 212 + 29 = 241, and 241 % 62 = 55 selects
    // 't'.
    for (std::size_t i = 0; i < digest.size(); i += 2)
        hash += kAlphabet[(digest[i] + digest[i + 1]) % kAlphabet.size()];
    return hash;
}

void MD5Encrypt(signed char* out, unsigned char* text)
{
    const std::string hash = security::devicePassword(textOf(text));
    std::copy(hash.begin(), hash.end(), out);
}

// Any other mode leaves the output untouched. With the terminating zero, modes 0 and 1 write 17
// bytes, modes 2 and 3 write 33.
void MD5EncryptV2(signed char* out, unsigned char* text, int mode)
{
    if (mode < 0 || mode > 3)
        return;
    const Digest digest = digestOf(textOf(text));
    const std::string_view bytes(reinterpret_cast<const char*>(digest.data()), digest.size());
    std::string hex = security::toHex(mode < 2 ? bytes.substr(4, 8) : bytes);
    if (mode % 2 == 0)
        std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::tolower(c); });
    std::memcpy(out, hex.c_str(), hex.size() + 1);
}

signed char* SuperPasswd(signed char* out, int length, unsigned char* text)
{
    if (!out || !text)
        return nullptr;
    for (int i = 0; i < length; ++i) {
        // Each position hashes its own decimal index followed by the text, such as "3abc" for
        // index 3, so a shorter result is a prefix of a longer one. Leading digest bytes 1 and 2
        // make 258, hence the digit 8.
        const Digest digest = digestOf(std::to_string(i).append(textOf(text)));
        out[i] = static_cast<signed char>('0' + (digest[0] << 8 | digest[1]) % 10);
    }
    return out;
}
