#pragma once

#include <QString>

#include <cstring>
#include <string>
#include <string_view>

// Texts at the library's boundary, where arrays may lack their terminator and pointers may be null.
namespace halden {

template <std::size_t Size>
std::string fieldText(const char (&field)[Size])
{
    return {field, strnlen(field, Size - 1)};
}

inline std::string argumentText(const char* text)
{
    return text ? text : "";
}

// Zero-fills the rest, and never cuts inside a UTF-8 character. False when the text did not fit.
bool setField(char* field, std::size_t size, std::string_view text);

template <std::size_t Size>
bool setField(char (&field)[Size], std::string_view text)
{
    return setField(field, Size, text);
}

inline QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace halden
