// The DES variant that devices speak. It has the standard's tables, but counts bits from the least significant one
// and leaves out the last exchange of halves, so no other DES gives the same cipher text.
#pragma once

#include "security/Export.h"

// Both buffers hold `length` bytes rounded up to whole 8-byte blocks, and may be the same. A key of more than 8 bytes
// selects two-key triple DES. The result is 1, or 0 when the arguments are refused.
SECURITY_API int DesEncrypt(char* out, char* in, long length, const char* key, int keyLength);
SECURITY_API int DesDecrypt(char* out, char* in, long length, const char* key, int keyLength);
