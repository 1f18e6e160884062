#pragma once

#include <QString>

#include <cstddef>

// Texts in the fixed-size character arrays of records: UTF-8, and never cut inside a character.
namespace FixedText {

// Reads up to the first zero byte, or the whole field when it has none.
QString read(const char* field, std::size_t size);

// Fills the field with as much of the text as leaves room for a zero byte, and zeroes the rest.
// False when the text had to be cut.
bool write(char* field, std::size_t size, const QString& text);

// The longest start of the text whose UTF-8 form has at most that many bytes.
QByteArray cut(const QString& text, std::size_t maxBytes);

template <std::size_t Size>
QString read(const char (&field)[Size])
{
    return read(field, Size);
}

template <std::size_t Size>
bool write(char (&field)[Size], const QString& text)
{
    return write(field, Size, text);
}

} // namespace FixedText
