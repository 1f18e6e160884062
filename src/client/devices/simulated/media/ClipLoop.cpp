/*
 * Reads the video packets of a file into memory, converts them to start codes and hands them out
 * round and round. openClipLoop gets the clip through sharedClip, which calls load when nobody
 * holds that path's clip any more. Each ClipLoop keeps a position of its own, while the units
 * themselves are shared and constant.
 */
#include "VideoSource.h"
#include "devices/common/Ffmpeg.h"

#include <QFile>

#include <cmath>
#include <mutex>

namespace halden::sim {

namespace {

// The pictures of a file, in memory and with start codes.
struct Clip {
    VideoCodec codec = VideoCodec::H264;
    int frameRate = 25;
    std::vector<std::vector<std::uint8_t>> units;
};

av::Owned<AVBSFContext> startCodeFilter(const AVCodecParameters& video)
{
    const char* name = video.codec_id == AV_CODEC_ID_HEVC ? "hevc_mp4toannexb" : "h264_mp4toannexb";
    AVBSFContext* raw = nullptr;
    if (av_bsf_alloc(av_bsf_get_by_name(name), &raw) < 0)
        return nullptr;
    av::Owned<AVBSFContext> filter(raw);
    if (avcodec_parameters_copy(raw->par_in, &video) < 0 || av_bsf_init(raw) < 0)
        return nullptr;
    return filter;
}

std::shared_ptr<const Clip> load(const QString& path)
{
    AVFormatContext* raw = nullptr;
    // The prefix makes FFmpeg take the path as a local file, even if a colon in it looks like a
    // protocol.
    if (avformat_open_input(&raw, QFile::encodeName("file:" + path), nullptr, nullptr) < 0)
        return nullptr;
    const av::Owned<AVFormatContext> input(raw);
    const int index = avformat_find_stream_info(raw, nullptr) < 0
                          ? -1
                          : av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return nullptr;
    AVStream* stream = raw->streams[index];
    const av::Owned<AVBSFContext> filter = startCodeFilter(*stream->codecpar); // refuses other codecs
    const av::Owned<AVPacket> packet(av_packet_alloc());
    if (!filter || !packet)
        return nullptr;

    auto clip = std::make_shared<Clip>();
    clip->codec = stream->codecpar->codec_id == AV_CODEC_ID_HEVC ? VideoCodec::H265 : VideoCodec::H264;
    // 29.97 becomes 30; a file that gives no usable rate keeps the default of 25.
    if (const AVRational rate = av_guess_frame_rate(raw, stream, nullptr); rate.num > 0 && rate.den > 0)
        clip->frameRate = std::clamp(static_cast<int>(std::lround(av_q2d(rate))), 1, media::kFxMaxFrameRate);
    for (; av_read_frame(raw, packet.get()) >= 0; av_packet_unref(packet.get())) {
        // Sending hands the packet's data to the filter and leaves the packet blank, so the same
        // one can take the result. A packet that the filter rejects is left out, and the loop's
        // unref frees it.
        if (packet->stream_index == index && av_bsf_send_packet(filter.get(), packet.get()) >= 0
            && av_bsf_receive_packet(filter.get(), packet.get()) >= 0)
            clip->units.emplace_back(packet->data, packet->data + packet->size);
    }
    return clip->units.empty() ? nullptr : clip;
}

// However many channels loop a clip, it is in memory once.
std::shared_ptr<const Clip> sharedClip(const QString& path)
{
    static std::mutex mutex;
    // Weak, so that a clip leaves memory with its last loop. The lock is held while loading, so
    // two channels that start together read the file once. A failed load stores null and is tried
    // again at the next request.
    static std::map<QString, std::weak_ptr<const Clip>> clips;
    const std::lock_guard lock(mutex);
    std::shared_ptr<const Clip> clip = clips[path].lock();
    if (!clip)
        clips[path] = clip = load(path);
    return clip;
}

class ClipLoop final : public VideoSource {
public:
    explicit ClipLoop(std::shared_ptr<const Clip> clip)
        : m_clip(std::move(clip))
    {
    }

    VideoCodec codec() const override { return m_clip->codec; }
    int frameRate() const override { return m_clip->frameRate; }

    Bytes next(const Shot&) override
    {
        // load() gives null rather than a clip without units, so the divisor is not zero. Three
        // units play as 0, 1, 2, 0, 1.
        const auto& unit = m_clip->units[m_position++ % m_clip->units.size()];
        return {unit.data(), unit.size()};
    }

private:
    std::shared_ptr<const Clip> m_clip;
    std::size_t m_position = 0;
};

} // namespace

std::unique_ptr<VideoSource> openClipLoop(const QString& path)
{
    std::shared_ptr<const Clip> clip = sharedClip(path);
    return clip ? std::make_unique<ClipLoop>(std::move(clip)) : nullptr;
}

} // namespace halden::sim
