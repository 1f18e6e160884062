// Little-endian numbers of one to eight bytes, at any alignment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace media {

template <std::size_t Bytes>
constexpr auto loadLittle(const std::uint8_t* from)
{
    std::conditional_t<(Bytes > 4), std::uint64_t, std::uint32_t> value = 0;
    for (std::size_t i = Bytes; i-- > 0;)
        value = value << 8 | from[i];
    return value;
}

template <std::size_t Bytes>
constexpr void storeLittle(std::uint8_t* to, std::uint64_t value)
{
    for (std::size_t i = 0; i < Bytes; ++i, value >>= 8)
        to[i] = static_cast<std::uint8_t>(value);
}

} // namespace media
