// Compressed frames that wait for their time, oldest first. Their memory is reused, so that steady play allocates none.
// Its owner locks it.
#pragma once

#include "base/ByteView.h"
#include "base/Threading.h"
#include "pipeline/VideoFrame.h"

#include <deque>

namespace vidro {

struct DecVideoFrame {
    VideoFrame frame;
    Bytes data;
    Clock::time_point time;
};

class CDecVideoFrameList {
public:
    void setMaxCount(std::size_t count) { m_maxCount = count; }
    bool isFull() const { return m_frames.size() >= m_maxCount; }
    bool isEmpty() const { return m_frames.empty(); }
    std::size_t getCount() const { return m_frames.size(); }
    Clock::time_point headTime() const { return m_frames.front().time; }

    void write(const VideoFrame& frame, ByteView data, Clock::time_point time);
    // The frame comes back through recycle() or putBack().
    DecVideoFrame read();
    void putBack(DecVideoFrame frame) { m_frames.push_front(std::move(frame)); }
    void recycle(DecVideoFrame frame);

    void clean();
    void flushTime(Clock::time_point first, Milliseconds interval);
    // Brings frames forward so that those between the picture shown before them and the frame after them share that
    // span evenly, and none comes less than its share before the frame after them. None is put back.
    void spreadBetween(Clock::time_point previous, Clock::time_point next);

private:
    std::size_t m_maxCount = 16;
    std::deque<DecVideoFrame> m_frames;
    std::vector<Bytes> m_spare;
    std::size_t m_spareBytes = 0;
};

} // namespace vidro
