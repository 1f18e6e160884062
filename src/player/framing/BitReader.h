// Reads bits, the most significant first. Past the end it yields zeros, and remembers that it failed.
#pragma once

#include "base/ByteView.h"

namespace vidro {

// Walks through the bytes with a single bit position, on which all the reading methods build
// through flag(). A failure sticks, so a caller can read many fields and check failed() once at
// the end.
class BitReader {
public:
    explicit BitReader(ByteView bytes)
        : m_bytes(bytes)
    {
    }

    bool failed() const { return m_failed; }
    std::size_t bytesTouched() const { return (m_position + 7) / 8; }

    bool flag()
    {
        if (m_position >= m_bytes.size() * 8) {
            m_failed = true;
            return false;
        }
        const bool bit = m_bytes[m_position / 8] >> (7 - m_position % 8) & 1;
        ++m_position;
        return bit;
    }

    std::uint32_t bits(int count)
    {
        std::uint32_t value = 0;
        while (count-- > 0)
            value = value << 1 | static_cast<std::uint32_t>(flag());
        return value;
    }

    void skip(int count) { bits(count); }

    // Exp-Golomb codes
    std::uint32_t unsignedCode()
    {
        int zeros = 0;
        // The bits 00101 have two leading zeros, so the result is 3 + 1 = 4. Stopping at 32 zeros
        // keeps the shift below within range.
        while (!flag() && !m_failed)
            m_failed = ++zeros == 32;
        return m_failed ? 0 : (1U << zeros) - 1 + bits(zeros);
    }

    std::int64_t signedCode()
    {
        const std::int64_t code = unsignedCode();
        // Codes 1, 2, 3, 4 become 1, -1, 2, -2.
        return code % 2 != 0 ? (code + 1) / 2 : -code / 2;
    }

    void skipCodes(std::uint32_t count)
    {
        // Stopping on failure keeps a huge count in damaged data from looping on.
        while (count-- > 0 && !m_failed)
            unsignedCode();
    }

private:
    ByteView m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
};

} // namespace vidro
