/*
 * Passes bytes from a writer to a reader through a circular array under one mutex. Unread bytes
 * begin at m_start and may wrap round the end; m_unread tells a full buffer from an empty one.
 */
#include "source/RingBuffer.h"

namespace vidro {

bool RingBuffer::allocate(std::size_t capacity)
{
    const std::lock_guard lock(m_mutex);
    // A failed allocation leaves a capacity of 0, which differs from what was asked and so returns
    // false. Asking for 0 succeeds.
    m_bytes.reset(capacity > 0 ? new (std::nothrow) std::uint8_t[capacity] : nullptr);
    m_capacity = m_bytes ? capacity : 0;
    m_start = 0;
    m_unread = 0;
    return m_capacity == capacity;
}

void RingBuffer::clear()
{
    const std::lock_guard lock(m_mutex);
    m_start = 0;
    m_unread = 0;
}

bool RingBuffer::write(ByteView bytes)
{
    const std::lock_guard lock(m_mutex);
    if (!m_bytes || bytes.size() > m_capacity - m_unread)
        return false;
    // With capacity 10, start 7 and 2 unread, a write of 4 puts 1 byte at 9 and 3 from 0 on.
    const std::size_t end = (m_start + m_unread) % m_capacity;
    const ByteView beforeWrap = bytes.first(m_capacity - end);
    std::copy(beforeWrap.begin(), beforeWrap.end(), m_bytes.get() + end);
    std::copy(beforeWrap.end(), bytes.end(), m_bytes.get());
    m_unread += bytes.size();
    return true;
}

std::size_t RingBuffer::read(std::uint8_t* to, std::size_t length)
{
    const std::lock_guard lock(m_mutex);
    const std::size_t count = std::min(length, m_unread);
    const std::size_t beforeWrap = std::min(count, m_capacity - m_start);
    to = std::copy_n(m_bytes.get() + m_start, beforeWrap, to);
    std::copy_n(m_bytes.get(), count - beforeWrap, to);
    m_unread -= count;
    // Starting over whenever it is empty, a reader that keeps up never touches most of the memory.
    m_start = m_unread == 0 ? 0 : (m_start + count) % m_capacity;
    return count;
}

std::size_t RingBuffer::capacity() const
{
    const std::lock_guard lock(m_mutex);
    return m_capacity;
}

std::size_t RingBuffer::unread() const
{
    const std::lock_guard lock(m_mutex);
    return m_unread;
}

} // namespace vidro
