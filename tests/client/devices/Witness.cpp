/*
 * Checks a stream on its own terms: frames delivered from outside are parsed, decoded by
 * libavcodec and tallied, while a test waits on the tallies and compares brightness or pixels. The
 * callbacks write to one record under a mutex, and seen() hands out a copy of it. A key frame sets
 * up a new decoder, which the frames after it share until the next key frame. Waiting reads two
 * numbers of the record, so the callbacks are blocked just briefly.
 */
#include "Witness.h"

#include "devices/common/Ffmpeg.h"
#include "records/media/FxHeader.h"

#include <numeric>

namespace halden {

// The shares are cut down to whole rows: for 320x240, a band from 0.5 to 1 runs from pixel 38400
// up to 76800. The band must hold at least one row, as the sum is divided by its pixels. A smaller
// other picture throws from at().
double Decoded::distanceTo(const Decoded& other, double top, double bottom) const
{
    const int first = static_cast<int>(top * size.height()) * size.width();
    const int last = static_cast<int>(bottom * size.height()) * size.width();
    double sum = 0;
    for (int i = first; i < last; ++i)
        sum += std::abs(luma[i] - other.luma.at(i));
    return sum / (last - first);
}

// Needs a decoded picture, since an empty luma would divide zero by zero. The 0.0 makes the sum a
// double; an integer start value would make it an integer sum.
double Decoded::brightness() const
{
    return std::accumulate(luma.begin(), luma.end(), 0.0) / static_cast<double>(luma.size());
}

class Witness::Decoder {
public:
    explicit Decoder(bool h265)
        : m_context(avcodec_alloc_context3(avcodec_find_decoder(h265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264)))
    {
        // Makes damaged data an error rather than a concealed picture, so that decode() returns
        // false for it.
        m_context->err_recognition = AV_EF_EXPLODE;
        m_context->flags |= AV_CODEC_FLAG_LOW_DELAY;
        avcodec_open2(m_context.get(), nullptr, nullptr);
    }

    // Expects a picture from the same packet that it sends. On failure the picture keeps its
    // former contents.
    bool decode(const std::uint8_t* data, std::size_t size, Decoded& picture)
    {
        const av::Owned<AVPacket> packet(av_packet_alloc());
        const av::Owned<AVFrame> frame(av_frame_alloc());
        av_new_packet(packet.get(), static_cast<int>(size));
        std::copy_n(data, size, packet->data);
        if (avcodec_send_packet(m_context.get(), packet.get()) < 0
            || avcodec_receive_frame(m_context.get(), frame.get()) < 0)
            return false;
        picture.size = {frame->width, frame->height};
        picture.luma.resize(static_cast<std::size_t>(frame->width) * frame->height);
        // Goes row by row because linesize may exceed the width by padding, which must not get
        // into luma.
        for (std::ptrdiff_t row = 0; row < frame->height; ++row)
            std::copy_n(frame->data[0] + row * frame->linesize[0], frame->width, &picture.luma[row * frame->width]);
        return true;
    }

private:
    av::Owned<AVCodecContext> m_context;
};

Witness::Witness() = default;
Witness::~Witness() = default;

Witness::Seen Witness::seen() const
{
    const std::lock_guard lock(m_mutex);
    return m_seen;
}

bool Witness::waitForPictures(int more, std::chrono::milliseconds limit) const
{
    // Without a copy of the newest picture, which would hold up the stream while it is made.
    const auto progress = [this] {
        const std::lock_guard lock(m_mutex);
        return std::pair(m_seen.pictures, m_seen.end.has_value());
    };
    // Counts from the moment of the call: with 5 pictures seen and 3 more asked for, it waits for
    // 8.
    const int wanted = progress().first + more;
    const auto done = [&] {
        const auto [pictures, ended] = progress();
        return pictures >= wanted || ended;
    };
    // The wait also succeeds at the end of the stream, so the count is looked at again.
    return waitUntil(done, limit) && progress().first >= wanted;
}

void Witness::onConnectionLost()
{
    const std::lock_guard lock(m_mutex);
    ++m_seen.losses;
}

void Witness::onAlarm(const Alarm& alarm)
{
    const std::lock_guard lock(m_mutex);
    m_seen.alarms.emplace_back(alarm.kind, alarm.channel, alarm.active);
}

void Witness::onEnded(Error reason)
{
    const std::lock_guard lock(m_mutex);
    m_seen.end = reason;
}

void Witness::onFrame(const Frame& frame)
{
    const std::lock_guard lock(m_mutex);
    const auto header = media::readFxHeader(frame.data, frame.size);
    if (!header || header->frameSize() != frame.size || header->sequence != 0 || header->imageMode != 0) {
        ++m_seen.faults;
        return;
    }
    if (header->kind == media::FxKind::Audio) {
        m_seen.soundCodecs.push_back(header->audioCodec);
        return;
    }
    const bool isKey = header->kind == media::FxKind::Key;
    if (isKey) {
        m_seen.h265 = header->videoCodec == media::FxVideoCodec::H265;
        m_seen.frameRate = header->frameRate;
        m_seen.keyTimes.push_back(media::toSeconds(header->time));
        m_decoder = std::make_unique<Decoder>(m_seen.h265); // every key frame must stand on its own
    }
    // Frames that arrive before the first key frame find no decoder and count as faults.
    const bool decoded =
        m_decoder && m_decoder->decode(frame.data + header->size(), header->payloadLength, m_seen.newest);
    // Widths are compared in steps of 8, so 324 in the header matches a decoded 320, both giving
    // 40. This has to follow decode(), which fills in the size.
    const bool sized = !isKey || m_seen.newest.size.width() / 8 == header->width / 8;
    ++(decoded && sized ? m_seen.pictures : m_seen.faults);
}

} // namespace halden
