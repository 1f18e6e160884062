// The form in which the remembered login password is kept: Blowfish under a key of the build, as hexadecimal text.
#pragma once

#include <QString>

namespace SavedPassword {

QString encipher(const QString& password);
// Empty for a text that is no such cipher text.
QString decipher(const QString& hex);

} // namespace SavedPassword

// The same for 8-bit texts. n bytes take at most 2 * (n + 8) digits, which are written without a closing zero.
bool EncryptStringEX(const char* text, char* hexOut);
// Writes at most 97 bytes, and none when it fails.
bool DecryptStringEX(const char* hex, char* textOut);
