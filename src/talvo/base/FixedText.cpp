/*
 * Moves text between QString and fixed-size char fields as UTF-8; write() leaves the shortening to
 * cut(), which backs up to a character boundary.
 */
#include "FixedText.h"

#include <cstring>

QString FixedText::read(const char* field, std::size_t size)
{
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, size)));
}

bool FixedText::write(char* field, std::size_t size, const QString& text)
{
    // Without this, size - 1 would wrap round to a huge limit.
    if (size == 0)
        return text.isEmpty();
    const QByteArray bytes = cut(text, size - 1);
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return bytes.size() == text.toUtf8().size();
}

QByteArray FixedText::cut(const QString& text, std::size_t maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (static_cast<std::size_t>(bytes.size()) <= maxBytes)
        return bytes;

    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // The byte at this index is the first to be dropped. "aé" has 3 bytes: with maxBytes 2, index
    // 2 continues the é, so length falls to 1 and "a" is left.
    int length = static_cast<int>(maxBytes);
    while (length > 0 && continuesCharacter(bytes.at(length)))
        --length;
    bytes.truncate(length);
    return bytes;
}
