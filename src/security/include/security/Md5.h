// MD5 (RFC 1321) and the password forms that devices derive from it.
#pragma once

#include "security/Export.h"

#include <cstdint>
#include <string>
#include <string_view>

// Callers allocate this, so its layout is fixed: every word holds 32 bits.
struct MD5_CTX {
    std::uint64_t state[4];
    std::uint64_t count[2]; // message length in bits, low part first
    unsigned char buffer[64];
};
static_assert(sizeof(MD5_CTX) == 112);

SECURITY_API void MD5Init(MD5_CTX* context);
SECURITY_API void MD5Update(MD5_CTX* context, unsigned char* data, unsigned int length);
SECURITY_API void MD5Final(unsigned char digest[16], MD5_CTX* context);
SECURITY_API void md5_calc(unsigned char digest[16], unsigned char* data, unsigned int length);

// Writes the 8 characters of the device password hash, without a terminating zero.
SECURITY_API void MD5Encrypt(signed char* out, unsigned char* text);
// Modes 0 and 1 write digest bytes 4 to 11, modes 2 and 3 all 16, in hexadecimal; the odd modes in upper case.
SECURITY_API void MD5EncryptV2(signed char* out, unsigned char* text, int mode);
// Writes `length` decimal digits derived from the text, without a terminating zero.
SECURITY_API signed char* SuperPasswd(signed char* out, int length, unsigned char* text);

namespace security {

// The form in which a device keeps a password.
SECURITY_API std::string devicePassword(std::string_view plain);

} // namespace security
