// A run of bytes that belongs to someone else, and the words that formats are made of.
#pragma once

#include "records/media/LittleEndian.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace vidro {

using Bytes = std::vector<std::uint8_t>;

// Four bytes in stream order, the first in the high bits: 00 00 01 FC is 0x1FC.
using Code = std::uint32_t;

constexpr Code codeOf(std::string_view tag)
{
    Code code = 0;
    for (const char letter : tag)
        code = code << 8 | static_cast<std::uint8_t>(letter);
    return code;
}

class ByteView {
public:
    constexpr ByteView() = default;
    constexpr ByteView(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    ByteView(const Bytes& bytes)
        : ByteView(bytes.data(), bytes.size())
    {
    }

    const std::uint8_t* data() const { return m_data; }
    const std::uint8_t* begin() const { return m_data; }
    const std::uint8_t* end() const { return m_data + m_size; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // These three never reach past the ends.
    ByteView first(std::size_t count) const { return {m_data, std::min(count, m_size)}; }
    ByteView last(std::size_t count) const { return from(m_size - std::min(count, m_size)); }
    ByteView from(std::size_t offset) const
    {
        offset = std::min(offset, m_size);
        return {m_data + offset, m_size - offset};
    }

    // The caller has checked the size.
    std::uint8_t operator[](std::size_t offset) const { return m_data[offset]; }
    std::uint32_t u16(std::size_t offset) const { return media::loadLittle<2>(m_data + offset); }
    std::uint32_t u24(std::size_t offset) const { return media::loadLittle<3>(m_data + offset); }
    std::uint32_t u32(std::size_t offset) const { return media::loadLittle<4>(m_data + offset); }
    std::uint64_t u64(std::size_t offset) const { return media::loadLittle<8>(m_data + offset); }
    Code code(std::size_t offset = 0) const { return __builtin_bswap32(u32(offset)); }

    bool startsWith(Code wanted) const { return m_size >= sizeof(Code) && code() == wanted; }

    // True also when the bytes end before they can differ from the code.
    bool mayStartWith(Code wanted) const
    {
        for (std::size_t i = 0; i < std::min(m_size, sizeof(Code)); ++i) {
            if (m_data[i] != (wanted >> (24 - 8 * i) & 0xFF))
                return false;
        }
        return true;
    }

    bool mayStartWithAny(std::initializer_list<Code> codes) const
    {
        return std::any_of(codes.begin(), codes.end(), [this](Code wanted) { return mayStartWith(wanted); });
    }

    // The bytes from the first code that is accepted; empty when there is none.
    template <typename Predicate>
    ByteView findCode(Predicate&& accepts) const
    {
        for (std::size_t offset = 0; offset + sizeof(Code) <= m_size; ++offset) {
            if (accepts(code(offset)))
                return from(offset);
        }
        return from(m_size);
    }

private:
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};

inline void append(Bytes& to, ByteView bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// Builds a little-endian header, field after field.
class ByteWriter {
public:
    ByteWriter& u16(std::uint64_t value) { return put<2>(value); }
    ByteWriter& u32(std::uint64_t value) { return put<4>(value); }
    ByteWriter& u64(std::uint64_t value) { return put<8>(value); }
    ByteWriter& tag(std::string_view letters)
    {
        for (const char letter : letters)
            put<1>(static_cast<std::uint8_t>(letter));
        return *this;
    }
    ByteWriter& zeros(std::size_t count)
    {
        m_bytes.resize(m_bytes.size() + count);
        return *this;
    }

    const Bytes& bytes() const { return m_bytes; }

private:
    template <std::size_t Width>
    ByteWriter& put(std::uint64_t value)
    {
        zeros(Width);
        media::storeLittle<Width>(&m_bytes[m_bytes.size() - Width], value);
        return *this;
    }

    Bytes m_bytes;
};

} // namespace vidro
