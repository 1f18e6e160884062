// Texts enciphered with Blowfish in ECB and written as upper-case hexadecimal digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace security {

std::string toHex(std::string_view bytes);
// Nothing for an odd length or a character other than 0-9 and A-F.
std::optional<std::string> fromHex(std::string_view hex);

class HexCipher {
public:
    // The key is given in upper-case hexadecimal digits, as the build settings hold it.
    explicit HexCipher(std::string_view hexKey);

    // The text up to its first zero byte is padded with one to eight zero bytes.
    std::string encipher(std::string_view text) const;
    // Nothing unless `hex` holds whole blocks; no block at all gives the empty text.
    std::optional<std::string> decipher(std::string_view hex) const;

private:
    std::string m_key;
};

} // namespace security
