#include "SavedPassword.h"

#include "security/HexCipher.h"

#include <cstring>

namespace {

constexpr std::size_t kMaxCipherBytes = 96;

security::HexCipher cipher()
{
    return security::HexCipher(TALVO_STORE_KEY);
}

std::optional<std::string> deciphered(std::string_view hex)
{
    return hex.size() <= 2 * kMaxCipherBytes ? cipher().decipher(hex) : std::nullopt;
}

} // namespace

QString SavedPassword::encipher(const QString& password)
{
    return QString::fromStdString(cipher().encipher(password.toStdString()));
}

QString SavedPassword::decipher(const QString& hex)
{
    return QString::fromStdString(deciphered(hex.toStdString()).value_or(""));
}

bool EncryptStringEX(const char* text, char* hexOut)
{
    const std::string hex = cipher().encipher(text);
    hex.copy(hexOut, hex.size());
    return true;
}

bool DecryptStringEX(const char* hex, char* textOut)
{
    const std::optional<std::string> text = deciphered(hex);
    if (text)
        std::memcpy(textOut, text->c_str(), text->size() + 1);
    return text.has_value();
}
