/*
 * Wraps HexCipher for callers that pass strings or raw buffers and choose between two build-time
 * keys. The raw-buffer functions go through convertText to EncryptString or DecryptString, and
 * CSCHelper builds on these. EncryptString appends where DecryptString replaces, which lets a
 * security code be joined from two calls.
 */
#include "security/StringCipher.h"

#include "security/HexCipher.h"

#include <cstring>

namespace {

constexpr char sc_key[] = TALVO_SC_KEY;
constexpr char sd_key[] = TALVO_SD_KEY;

security::HexCipher cipherFor(bool firstKey)
{
    return security::HexCipher(firstKey ? sc_key : sd_key);
}

// The result is complete before the output is written, so both pointers may name the same buffer,
// and a failure leaves it unchanged. The caller must provide room for the result and its zero.
bool convertText(decltype(&EncryptString) convert, const char* in, char* out, bool firstKey)
{
    std::string result;
    if (!in || !out || !convert(in, result, firstKey))
        return false;
    std::memcpy(out, result.c_str(), result.size() + 1);
    return true;
}

} // namespace

bool EncryptString(const std::string& in, std::string& out, bool firstKey)
{
    out += cipherFor(firstKey).encipher(in);
    return true;
}

bool DecryptString(const std::string& in, std::string& out, bool firstKey)
{
    const std::optional<std::string> text = cipherFor(firstKey).decipher(in);
    // Empty input needs its own test, because decipher accepts zero blocks and returns an empty
    // text.
    if (in.empty() || !text)
        return false;
    out = *text;
    return true;
}

bool BlowfishEncrypt(const char* in, char* out, bool firstKey)
{
    return convertText(EncryptString, in, out, firstKey);
}

bool BlowfishDecrypt(const char* in, char* out, bool firstKey)
{
    return convertText(DecryptString, in, out, firstKey);
}

// Null counts as an empty text, which still takes one block, or 16 digits. Texts of 8 to 15
// characters take 32.
std::string CSCHelper::MakeSecurityCode(const char* first, const char* second)
{
    constexpr std::size_t kMaxLength = 15;
    std::string code;
    EncryptString(std::string(first ? first : "").substr(0, kMaxLength), code, true);
    EncryptString(std::string(second ? second : "").substr(0, kMaxLength), code, false);
    return code;
}

bool CSCHelper::GetAccountFromCode(const char* code, std::string& first, std::string& second)
{
    // One 8-byte block in hexadecimal, the size of a text of up to 7 characters.
    constexpr std::size_t kHalf = 16;
    const std::string text = code ? code : "";
    if (text.size() <= kHalf)
        return false;
    DecryptString(text.substr(0, kHalf), first, true);
    DecryptString(text.substr(kHalf, kHalf), second, false);
    return true;
}

bool CSCHelper::Encrypt(const char* in, char* out)
{
    return BlowfishEncrypt(in, out, true);
}

bool CSCHelper::Decrypt(const char* in, char* out)
{
    return BlowfishDecrypt(in, out, true);
}
