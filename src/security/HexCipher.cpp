/*
 * Turns text into upper-case hexadecimal Blowfish blocks and back. Enciphering cuts at the first
 * zero byte, pads, encrypts in place and goes out through toHex; deciphering reverses this, with
 * fromHex turning malformed digits away first. The cipher is rebuilt from the stored key on every
 * call.
 */
#include "security/HexCipher.h"

#include "security/CBlowFish.h"

namespace security {
namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr std::size_t kBlockSize = 8;

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

CBlowFish cipherFor(const std::string& key)
{
    return {reinterpret_cast<const unsigned char*>(key.data()), key.size()};
}

std::string upToZero(std::string_view text)
{
    return std::string(text.substr(0, text.find('\0')));
}

} // namespace

std::string toHex(std::string_view bytes)
{
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::optional<std::string> fromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0 || hex.find_first_not_of(kDigits) != std::string_view::npos)
        return std::nullopt;
    std::string bytes;
    // The digit's position in kDigits is its value, so "4A" gives 4 << 4 | 10 = 74.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(kDigits.find(hex[i]) << 4 | kDigits.find(hex[i + 1]));
    return bytes;
}

// A key that fromHex refuses is kept empty, so the failure shows only when encipher or decipher
// builds the cipher.
HexCipher::HexCipher(std::string_view hexKey)
    : m_key(fromHex(hexKey).value_or(std::string()))
{
}

std::string HexCipher::encipher(std::string_view text) const
{
    std::string bytes = upToZero(text);
    // Rounds up to the next whole block even from a full one: 7 characters take 8 bytes, 8 take
    // 16.
    bytes.resize((text.size() / kBlockSize + 1) * kBlockSize);
    cipherFor(m_key).Encrypt(bytesOf(bytes), bytes.size());
    return toHex(bytes);
}

std::optional<std::string> HexCipher::decipher(std::string_view hex) const
{
    std::optional<std::string> bytes = fromHex(hex);
    if (!bytes || bytes->size() % kBlockSize != 0)
        return std::nullopt;
    cipherFor(m_key).Decrypt(bytesOf(*bytes), bytes->size());
    return upToZero(*bytes);
}

} // namespace security
