#include "security/Base64.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

char* convertedCopy(std::string (*convert)(std::string_view), const char* data, int length)
{
    if (length < 0 || (!data && length > 0))
        return nullptr;
    const std::string result = convert({data, static_cast<std::size_t>(length)});
    auto* copy = static_cast<char*>(std::malloc(result.size() + 1));
    if (copy)
        std::memcpy(copy, result.c_str(), result.size() + 1);
    else
        std::puts("No enough memory.");
    return copy;
}

} // namespace

std::string security::toBase64(std::string_view bytes)
{
    std::string text;
    unsigned pending = 0;
    unsigned pendingBits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        for (pendingBits += 8; pendingBits >= 6; pendingBits -= 6)
            text += kAlphabet[pending >> (pendingBits - 6) & 0x3F];
    }
    if (pendingBits > 0)
        text += kAlphabet[pending << (6 - pendingBits) & 0x3F];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::string security::fromBase64(std::string_view text)
{
    std::string bytes;
    std::size_t pending = 0;
    unsigned pendingBits = 0;
    for (const char character : text) {
        const std::size_t value = kAlphabet.find(character);
        if (value == std::string_view::npos)
            continue;
        pending = pending << 6 | value;
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes += static_cast<char>(pending >> pendingBits);
        }
    }
    return bytes;
}

char* base64_encode(const char* data, int length)
{
    return convertedCopy(security::toBase64, data, length);
}

char* base64_decode(const char* text, int length)
{
    return convertedCopy(security::fromBase64, text, length);
}
