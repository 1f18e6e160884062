// Hexadecimal cipher texts under one of the configuration module's two keys, which are settings of the build.
#pragma once

#include "security/Export.h"

#include <string>

// Appends to `out`.
SECURITY_API bool EncryptString(const std::string& in, std::string& out, bool firstKey);
// Replaces `out`, and leaves it alone on failure.
SECURITY_API bool DecryptString(const std::string& in, std::string& out, bool firstKey);

// The same for zero-terminated texts. Enciphering n characters takes 2 * (n + 8) + 1 bytes of `out` at most.
SECURITY_API bool BlowfishEncrypt(const char* in, char* out, bool firstKey);
SECURITY_API bool BlowfishDecrypt(const char* in, char* out, bool firstKey);

// A security code carries two short texts, each under its own key.
class SECURITY_API CSCHelper {
public:
    // Each text is cut to 15 characters.
    std::string MakeSecurityCode(const char* first, const char* second);
    // Only texts of at most 7 characters come back.
    bool GetAccountFromCode(const char* code, std::string& first, std::string& second);

    bool Encrypt(const char* in, char* out);
    bool Decrypt(const char* in, char* out);
};
