/*
 * Films the scene with a Camera and encodes each picture at once with x264 or x265.
 * openSceneEncoder bounds the encoding and calls open(), which must succeed before next() may run;
 * an encoder that fails to open is dropped. next() then takes a picture, copies it into the one
 * reused frame and returns the packet that comes out. Opening and closing go through one lock for
 * all encoders, while encoding itself runs without it.
 */
#include "VideoSource.h"
#include "devices/common/Ffmpeg.h"
#include "devices/simulated/scene/Camera.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
}

#include <mutex>

namespace halden::sim {

namespace {

// x265 fills tables that all its encoders share while one of them is opened or closed.
std::mutex g_codecLifeCycle;

class SceneEncoder final : public VideoSource {
public:
    explicit SceneEncoder(Encoding encoding)
        : m_encoding(std::move(encoding))
    {
    }

    ~SceneEncoder() override
    {
        // Reset by hand, because the members are destroyed after this body, when the lock is
        // already released.
        const std::lock_guard lock(g_codecLifeCycle);
        m_context.reset();
    }

    // The fastest settings, one thread and no delay: every picture comes out of the call that took it.
    bool open()
    {
        const bool h265 = m_encoding.codec == VideoCodec::H265;
        const AVCodec* codec = avcodec_find_encoder_by_name(h265 ? "libx265" : "libx264");
        m_context.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
        if (!m_context || !m_frame || !m_packet)
            return false;
        m_frame->width = m_context->width = m_encoding.width;
        m_frame->height = m_context->height = m_encoding.height;
        m_frame->format = m_context->pix_fmt = AV_PIX_FMT_YUV420P;
        m_frame->pts = 0;
        // One tick is one picture, which is why next() raises pts by one. At 25 pictures and 2 key
        // seconds, a key frame comes at least every 50 pictures.
        m_context->time_base = {1, m_encoding.frameRate};
        m_context->framerate = {m_encoding.frameRate, 1};
        m_context->gop_size = m_encoding.frameRate * m_encoding.keySeconds;
        m_context->rc_max_rate = std::int64_t{m_encoding.kilobits} * 1000;
        // Two seconds of the peak rate: 2000 kilobits give a buffer of 4,000,000 bits. With 0 both
        // values are 0, which sets no limit.
        m_context->rc_buffer_size = m_encoding.kilobits * 2000;
        m_context->thread_count = 1;
        m_context->log_level_offset = AV_LOG_DEBUG - AV_LOG_INFO;
        av_opt_set(m_context->priv_data, "preset", "ultrafast", 0);
        av_opt_set(m_context->priv_data, "tune", "zerolatency", 0);
        av_opt_set(m_context->priv_data, "crf", "24", 0);
        if (h265)
            av_opt_set(m_context->priv_data, "x265-params",
                       "log-level=none:pools=none:frame-threads=1:open-gop=0:info=0:aq-mode=0", 0);

        const std::lock_guard lock(g_codecLifeCycle);
        // av_frame_get_buffer sizes the planes from the width, height and format set above.
        return avcodec_open2(m_context.get(), codec, nullptr) == 0 && av_frame_get_buffer(m_frame.get(), 0) == 0;
    }

    VideoCodec codec() const override { return m_encoding.codec; }
    int frameRate() const override { return m_encoding.frameRate; }

    Bytes next(const Shot& shot) override
    {
        const Picture& picture = m_camera.take(shot, m_encoding.width, m_encoding.height);
        // The encoder may still hold a reference to the last picture's buffer; the frame then gets
        // a new one instead of being overwritten under it.
        if (av_frame_make_writable(m_frame.get()) < 0)
            return {};
        const std::uint8_t* luma = picture.bytes.data();
        // The planes lie one after another. At 640x480, U starts at 307200 and V at 384000, a
        // quarter of the luma size later.
        const std::uint8_t* planes[4] = {luma, luma + picture.lumaSize(), luma + picture.lumaSize() * 5 / 4};
        const int strides[4] = {picture.width, picture.width / 2, picture.width / 2};
        av_image_copy(m_frame->data, m_frame->linesize, planes, strides, AV_PIX_FMT_YUV420P, picture.width,
                      picture.height);
        ++m_frame->pts;
        if (avcodec_send_frame(m_context.get(), m_frame.get()) < 0
            || avcodec_receive_packet(m_context.get(), m_packet.get()) < 0)
            return {};
        return {m_packet->data, static_cast<std::size_t>(m_packet->size)};
    }

private:
    Encoding m_encoding;
    Camera m_camera;
    av::Owned<AVCodecContext> m_context;
    av::Owned<AVFrame> m_frame{av_frame_alloc()};
    av::Owned<AVPacket> m_packet{av_packet_alloc()};
};

} // namespace

std::unique_ptr<VideoSource> openSceneEncoder(const Encoding& encoding)
{
    // The size must be even for the half-size chroma planes: bounded() turns a width of 1919 into
    // 1918.
    auto encoder = std::make_unique<SceneEncoder>(encoding.bounded());
    return encoder->open() ? std::move(encoder) : nullptr;
}

} // namespace halden::sim
