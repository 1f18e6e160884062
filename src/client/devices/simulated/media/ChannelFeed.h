// Makes the frames of one simulated stream, live or recorded: a picture, then the sound that goes with it.
#pragma once

#include "Microphone.h"
#include "VideoSource.h"

namespace halden::sim {

// A returned frame is valid until the next call.
class ChannelFeed {
public:
    // Starts afresh, with a key frame, whenever the encoding differs from the last one.
    Result<Frame> picture(const Shot& shot, const Encoding& encoding);

    // One of the audio frames that have fallen due with the pictures so far.
    std::optional<Frame> sound();

    // Makes the next picture a key frame.
    void restart() { m_source.reset(); }

    // Of the last picture.
    std::chrono::microseconds pictureLength() const { return m_pictureLength; }

private:
    Encoding m_encoding;
    std::unique_ptr<VideoSource> m_source;
    FramePacker m_packer;
    Microphone m_microphone;
    std::time_t m_time = 0;
    std::chrono::microseconds m_pictureLength{0};
    std::chrono::microseconds m_soundDue{0};
};

} // namespace halden::sim
