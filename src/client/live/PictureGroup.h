#pragma once

#include "devices/Stream.h"

#include <vector>

namespace halden {

// A stream's frames since its last key frame: all it takes to start decoding or recording without waiting for the
// next. A group that outgrows the limit is given up until then.
class PictureGroup {
public:
    void add(const Frame& frame)
    {
        if (frame.kind == Frame::Kind::Key)
            clear();
        else if (m_frames.empty() || m_bytes.size() > kMaxBytes)
            return clear();
        m_frames.push_back(frame);
        m_bytes.insert(m_bytes.end(), frame.data, frame.data + frame.size);
    }

    void clear()
    {
        m_frames.clear();
        m_bytes.clear();
    }

    template <typename Receiver>
    void replay(const Receiver& receive) const
    {
        const std::uint8_t* next = m_bytes.data();
        for (Frame frame : m_frames) {
            frame.data = next;
            next += frame.size;
            receive(frame);
        }
    }

private:
    static constexpr std::size_t kMaxBytes = std::size_t{8} * 1024 * 1024;

    std::vector<Frame> m_frames;
    std::vector<std::uint8_t> m_bytes;
};

} // namespace halden
