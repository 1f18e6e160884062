// Compressed frames that wait for their time, oldest first. Their memory is reused, so that steady play allocates none.
// A frame whose picture was dropped stays until it is decoded, at once, and takes room but counts as no picture.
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
    std::size_t frameCount() const { return m_frames.size(); }
    std::size_t getCount() const { return m_frames.size() - m_picturesDropped; } // the pictures to be shown
    Clock::time_point headTime() const { return m_frames.front().time; }
    bool headsPictureIsDropped() const { return !isEmpty() && m_frames.front().frame.pictureDropped; }

    void write(const VideoFrame& frame, ByteView data, Clock::time_point time);
    // The frame comes back through recycle() or putBack().
    DecVideoFrame read();
    void putBack(DecVideoFrame frame);
    void recycle(DecVideoFrame frame);

    void clean();
    // Returns how many pictures that were.
    std::size_t dropPictures();
    void flushTime(Clock::time_point first, Milliseconds interval);
    // Brings frames forward so that those between the picture shown before them and the frame after them share that
    // span evenly, and none comes less than its share before the frame after them. None is put back.
    void spreadBetween(Clock::time_point previous, Clock::time_point next);

private:
    std::size_t m_maxCount = 16;
    std::deque<DecVideoFrame> m_frames;
    std::size_t m_picturesDropped = 0; // of the frames queued
    std::vector<Bytes> m_spare;
    std::size_t m_spareBytes = 0;
};

} // namespace vidro
