// The bytes of a stream between the caller and the play thread. When it is full, further bytes are refused.
#pragma once

#include "base/ByteView.h"

#include <memory>
#include <mutex>

namespace vidro {

class RingBuffer {
public:
    // Drops what it holds. A capacity of 0 frees the memory.
    bool allocate(std::size_t capacity);
    void clear();

    bool write(ByteView bytes); // all or nothing
    std::size_t read(std::uint8_t* to, std::size_t length);

    std::size_t capacity() const;
    std::size_t unread() const;

private:
    mutable std::mutex m_mutex;
    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_capacity = 0;
    std::size_t m_start = 0;
    std::size_t m_unread = 0;
};

} // namespace vidro
