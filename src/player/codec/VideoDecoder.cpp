/*
 * Wraps one FFmpeg decoder for H.264 or H.265. A caller sends a frame, calls receive() until it
 * returns false, and copies each picture out with CopyYUV() before the next receive() replaces it.
 * At the end of the input, finish() lets the pictures still held back come out through receive();
 * reset() makes the decoder ready for new input. The packet block and both frames are reused from
 * call to call.
 */
#include "codec/VideoDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace vidro {

namespace {

// Bounds the memory that a hostile stream can ask for.
constexpr std::int64_t kMaxPixels = std::int64_t{8192} * 4352;
constexpr std::uint8_t kBlackLuma = 16;
constexpr std::uint8_t kNeutralChroma = 128;
constexpr std::size_t kPacketSlack = 4096;

void copyPlane(const std::uint8_t* from, int stride, PictureSize have, std::uint8_t* to, PictureSize want,
               std::uint8_t padding)
{
    // The padding goes in first and the rows then cover it from the top left corner. A picture
    // larger than the target is cropped. Rows are copied singly because the decoder's stride may
    // exceed the width.
    if (have.width < want.width || have.height < want.height)
        std::memset(to, padding, want.lumaBytes());
    const int width = std::min(have.width, want.width);
    for (int rows = std::min(have.height, want.height); rows > 0; --rows, from += stride, to += want.width)
        std::memcpy(to, from, width);
}

PictureSize halved(PictureSize size)
{
    return {size.width / 2, size.height / 2};
}

// The H.264 decoder takes in parameter sets and messages that come without a slice, but calls that an error.
bool holdsOnlySideUnits(ByteView frame)
{
    const auto beginsUnit = [](Code code) { return code >> 8 == 1; };
    // The low five bits are the H.264 unit type: 00 00 01 67 gives 7, a parameter set, while 00 00
    // 01 65 gives 5, a slice.
    const auto beginsSlice = [](Code code) { return code >> 8 == 1 && (code & 0x1F) <= 5; };
    return !frame.findCode(beginsUnit).empty() && frame.findCode(beginsSlice).empty();
}

} // namespace

void VideoDecoder::Deleter::operator()(AVCodecContext* context) const
{
    avcodec_free_context(&context);
}

void VideoDecoder::Deleter::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

void VideoDecoder::Deleter::operator()(AVPacket* packet) const
{
    av_packet_free(&packet);
}

void VideoDecoder::Deleter::operator()(AVBufferRef* buffer) const
{
    av_buffer_unref(&buffer);
}

std::unique_ptr<VideoDecoder> VideoDecoder::create(VideoCodec codec)
{
    if (codec == VideoCodec::None)
        return nullptr;
    const AVCodec* found = avcodec_find_decoder(codec == VideoCodec::H265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264);
    if (!found)
        return nullptr;

    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder);
    decoder->m_context.reset(avcodec_alloc_context3(found));
    decoder->m_packet.reset(av_packet_alloc());
    decoder->m_received.reset(av_frame_alloc());
    decoder->m_current.reset(av_frame_alloc());
    AVCodecContext* context = decoder->m_context.get();
    if (!context || !decoder->m_packet || !decoder->m_received || !decoder->m_current)
        return nullptr;

    // Frame threading would hold back more pictures, which delay() does not count.
    context->thread_count = 1;
    context->max_pixels = kMaxPixels;
    // FFmpeg adds this offset to a message's level, which lifts errors above the default threshold
    // for printing.
    context->log_level_offset = AV_LOG_TRACE; // a damaged stream would otherwise fill the terminal
    return avcodec_open2(context, found, nullptr) == 0 ? std::move(decoder) : nullptr;
}

bool VideoDecoder::send(ByteView frame)
{
    const int result = frame.empty() ? AVERROR(EINVAL) : sendPacket(frame);
    if (result >= 0 || (m_context->codec_id == AV_CODEC_ID_H264 && holdsOnlySideUnits(frame)))
        return true;
    std::printf("len=%d\n", result);
    return false;
}

// The decoder would copy a packet that owns no buffer into a padded block of its own, allocated and freed for every
// frame. This one block serves frame after frame instead, unless the decoder still holds it.
int VideoDecoder::sendPacket(ByteView frame)
{
    const std::size_t needed = frame.size() + AV_INPUT_BUFFER_PADDING_SIZE;
    // A key frame makes it grow, and the smaller frames after it let it shrink back.
    const bool suits =
        m_packetBuffer && m_packetBuffer->size >= needed && m_packetBuffer->size <= 4 * needed + kPacketSlack;
    // A needed size of 10000 allocates 10000 + 2500 + 4096 = 16596 bytes, which then serve needs
    // from 3125 to 16596. A block that the decoder still references is not writable; it is
    // replaced here and freed once the decoder lets go.
    if (!suits || !av_buffer_is_writable(m_packetBuffer.get())) {
        m_packetBuffer.reset(av_buffer_alloc(needed + needed / 4 + kPacketSlack));
        if (!m_packetBuffer)
            return AVERROR(ENOMEM);
    }
    std::memcpy(m_packetBuffer->data, frame.data(), frame.size());
    // The decoder may read past the end of the data, so the padding must be there and zeroed.
    std::memset(m_packetBuffer->data + frame.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);

    m_packet->buf = av_buffer_ref(m_packetBuffer.get());
    if (!m_packet->buf)
        return AVERROR(ENOMEM);
    m_packet->data = m_packet->buf->data;
    m_packet->size = static_cast<int>(frame.size());
    const int result = avcodec_send_packet(m_context.get(), m_packet.get());
    // Drops the packet's own reference whether or not sending worked; otherwise the block would
    // never count as writable again.
    av_packet_unref(m_packet.get());
    return result;
}

void VideoDecoder::finish()
{
    avcodec_send_packet(m_context.get(), nullptr);
}

bool VideoDecoder::receive()
{
    while (avcodec_receive_frame(m_context.get(), m_received.get()) == 0) {
        if (m_received->format == AV_PIX_FMT_YUV420P || m_received->format == AV_PIX_FMT_YUVJ420P) {
            // The swap happens only for a planar 4:2:0 picture, so m_current keeps the last usable
            // one when others are skipped or nothing arrives.
            std::swap(m_current, m_received);
            av_frame_unref(m_received.get());
            return true;
        }
    }
    return false;
}

void VideoDecoder::reset()
{
    avcodec_flush_buffers(m_context.get());
}

std::size_t VideoDecoder::delay() const
{
    return static_cast<std::size_t>(m_context->has_b_frames);
}

// Before the first picture the frame is 0 by 0, so the target is filled with black.
void VideoDecoder::CopyYUV(const Picture& target) const
{
    const AVFrame& frame = *m_current;
    const PictureSize size{frame.width, frame.height};
    copyPlane(frame.data[0], frame.linesize[0], size, target.data, target.size, kBlackLuma);
    copyPlane(frame.data[1], frame.linesize[1], halved(size), target.u(), halved(target.size), kNeutralChroma);
    copyPlane(frame.data[2], frame.linesize[2], halved(size), target.v(), halved(target.size), kNeutralChroma);
}

} // namespace vidro
