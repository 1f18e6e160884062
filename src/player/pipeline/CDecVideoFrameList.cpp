/*
 * Keeps a queue of compressed frames with their due times, and a store of emptied buffers beside
 * it. write() takes a buffer from the store and recycle() gives it back. read(), putBack() and
 * dropPictures() keep m_picturesDropped equal to the number of marked frames queued, on which
 * getCount() rests. read() needs a queue that is not empty.
 */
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
        // Subtracted before assign(), which may enlarge the buffer beyond what was counted.
        m_spareBytes -= buffer.capacity();
    }
    buffer.assign(data.begin(), data.end());
    m_frames.push_back({frame, std::move(buffer), time});
}

DecVideoFrame CDecVideoFrameList::read()
{
    DecVideoFrame head = std::move(m_frames.front());
    m_frames.pop_front();
    if (head.frame.pictureDropped)
        --m_picturesDropped;
    return head;
}

void CDecVideoFrameList::putBack(DecVideoFrame frame)
{
    if (frame.frame.pictureDropped)
        ++m_picturesDropped;
    m_frames.push_front(std::move(frame));
}

void CDecVideoFrameList::recycle(DecVideoFrame frame)
{
    const std::size_t capacity = frame.data.capacity();
    // A buffer that would take the store over its limit is freed with the frame.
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

// Their time is long past, so that they are decoded before anything else is due.
std::size_t CDecVideoFrameList::dropPictures()
{
    // Counted first, as getCount() is 0 once all are marked.
    const std::size_t count = getCount();
    for (DecVideoFrame& frame : m_frames) {
        frame.frame.pictureDropped = true;
        frame.time = {};
    }
    m_picturesDropped = m_frames.size();
    return count;
}

void CDecVideoFrameList::flushTime(Clock::time_point first, Milliseconds interval)
{
    for (DecVideoFrame& frame : m_frames) {
        if (!frame.frame.pictureDropped)
            frame.time = std::exchange(first, first + interval);
    }
}

void CDecVideoFrameList::spreadBetween(Clock::time_point previous, Clock::time_point next)
{
    if (getCount() == 0 || next <= previous)
        return;
    // Three pictures between 0 and 400 ms get shares of 100 ms, so they are due at 100, 200 and
    // 300 ms at the latest; one that was due earlier keeps its time.
    const Clock::duration share = (next - previous) / (getCount() + 1);
    Clock::time_point time = previous;
    for (DecVideoFrame& frame : m_frames) {
        if (!frame.frame.pictureDropped)
            frame.time = std::min(frame.time, time += share);
    }
}

} // namespace vidro
