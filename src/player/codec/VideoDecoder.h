// H.264 or H.265 through libavcodec, on the caller's thread. Pictures come out in display order, which with B-frames
// is a few frames after their own went in.
#pragma once

#include "base/ByteView.h"
#include "base/Media.h"

#include <memory>

struct AVBufferRef;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace vidro {

class VideoDecoder {
public:
    // Null when there is no decoder for the codec.
    static std::unique_ptr<VideoDecoder> create(VideoCodec codec);

    // False on an error. Receive all pictures before sending again.
    bool send(ByteView frame);
    // Lets the pictures held back be received. Nothing can be sent afterwards until a reset.
    void finish();
    // True when a picture has become the current one.
    bool receive();
    // Forgets all pictures but the current one.
    void reset();

    // How many pictures the stream makes it hold back.
    std::size_t delay() const;

    // Crops the current picture to the target's size, or pads it with black.
    void CopyYUV(const Picture& target) const;

private:
    struct Deleter {
        void operator()(AVCodecContext* context) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
        void operator()(AVBufferRef* buffer) const;
    };

    VideoDecoder() = default;
    int sendPacket(ByteView frame);

    std::unique_ptr<AVCodecContext, Deleter> m_context;
    std::unique_ptr<AVPacket, Deleter> m_packet;
    std::unique_ptr<AVBufferRef, Deleter> m_packetBuffer; // reused while the decoder holds no reference to it
    std::unique_ptr<AVFrame, Deleter> m_received;
    std::unique_ptr<AVFrame, Deleter> m_current;
};

} // namespace vidro
