// Base64 (RFC 4648) with the standard alphabet and padding.
#pragma once

#include "security/Export.h"

#include <string>
#include <string_view>

// Both return zero-terminated memory that the caller releases with free(), or null.
SECURITY_API char* base64_encode(const char* data, int length);
SECURITY_API char* base64_decode(const char* text, int length);

namespace security {

std::string toBase64(std::string_view bytes);
// Skips characters outside the alphabet.
std::string fromBase64(std::string_view text);

} // namespace security
