#include "pipeline/CDecVideoFrameList.h"

namespace vidro {

namespace {
constexpr std::size_t kMostSpareBytes = std::size_t{1000} * 1024;
}

void CDecVideoFrameList::write(const VideoFrame& frame, ByteView data, Clock::time_point time)
{
    Bytes buffer;
    if (!data.empty() && !m_spare.empty()) {
        buffer = std::move(m_spare.back());
        m_spare.pop_back();
        m_spareBytes -= buffer.capacity();
    }
    buffer.assign(data.begin(), data.end());
    m_frames.push_back({frame, std::move(buffer), time});
}

DecVideoFrame CDecVideoFrameList::read()
{
    DecVideoFrame head = std::move(m_frames.front());
    m_frames.pop_front();
    return head;
}

void CDecVideoFrameList::recycle(DecVideoFrame frame)
{
    const std::size_t capacity = frame.data.capacity();
    if (capacity > 0 && m_spareBytes + capacity <= kMostSpareBytes) {
        m_spareBytes += capacity;
        m_spare.push_back(std::move(frame.data));
    }
}

void CDecVideoFrameList::clean()
{
    while (!isEmpty())
        recycle(read());
}

void CDecVideoFrameList::flushTime(Clock::time_point first, Milliseconds interval)
{
    for (DecVideoFrame& frame : m_frames)
        frame.time = std::exchange(first, first + interval);
}

void CDecVideoFrameList::spreadBetween(Clock::time_point previous, Clock::time_point next)
{
    if (isEmpty() || next <= previous)
        return;
    const Clock::duration share = (next - previous) / (m_frames.size() + 1);
    Clock::time_point time = previous;
    for (DecVideoFrame& frame : m_frames)
        frame.time = std::min(frame.time, time += share);
}

} // namespace vidro
