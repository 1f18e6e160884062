#include "base/Text.h"

namespace halden {

bool setField(char* field, std::size_t size, std::string_view text)
{
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t length = std::min(text.size(), size - 1);
    while (length > 0 && length < text.size() && continuesCharacter(text[length]))
        --length;
    std::fill(std::copy_n(text.begin(), length, field), field + size, '\0');
    return length == text.size();
}

} // namespace halden
