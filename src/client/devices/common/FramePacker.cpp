#include "FramePacker.h"

#include "Ffmpeg.h"
#include "records/media/FxHeader.h"

#include <algorithm>

namespace halden {

namespace {

constexpr std::uint8_t kStartCode[] = {0, 0, 0, 1};
constexpr std::size_t kLargestParameterSet = 4096;
constexpr int kLargestSide = 8184;

enum class Role { Slice, KeySlice, ParameterSet, PictureParameterSet, Delimiter, Other };

int typeOf(VideoCodec codec, std::uint8_t header)
{
    return codec == VideoCodec::H264 ? header & 0x1f : header >> 1 & 0x3f;
}

Role roleOf(VideoCodec codec, int type)
{
    struct Range {
        VideoCodec codec;
        int first;
        int last;
        Role role;
    };
    constexpr Range kRanges[] = {
        {VideoCodec::H264, 1, 4, Role::Slice},
        {VideoCodec::H264, 5, 5, Role::KeySlice},
        {VideoCodec::H264, 7, 7, Role::ParameterSet},
        {VideoCodec::H264, 8, 8, Role::PictureParameterSet},
        {VideoCodec::H264, 9, 9, Role::Delimiter},
        {VideoCodec::H265, 0, 15, Role::Slice},
        {VideoCodec::H265, 16, 21, Role::KeySlice},
        {VideoCodec::H265, 32, 33, Role::ParameterSet},
        {VideoCodec::H265, 34, 34, Role::PictureParameterSet},
        {VideoCodec::H265, 35, 35, Role::Delimiter},
    };
    for (const Range& range : kRanges) {
        if (range.codec == codec && type >= range.first && type <= range.last)
            return range.role;
    }
    return Role::Other;
}

// The exp-Golomb number that a picture parameter set starts with; 0 to 255.
int leadingId(Bytes nal, std::size_t headerSize)
{
    std::uint32_t bits = 0;
    for (std::size_t i = headerSize; i < headerSize + 4; ++i)
        bits = bits << 8 | (i < nal.size ? nal.data[i] : 0xff);
    const int zeros = __builtin_clz(bits | 1U << 23);
    return static_cast<int>((bits >> (31 - 2 * zeros)) - 1) & 0xff;
}

// The first byte behind the next start code, or the end.
const std::uint8_t* nextNal(const std::uint8_t* from, const std::uint8_t* end)
{
    const std::uint8_t* code = std::search(from, end, kStartCode + 1, std::end(kStartCode));
    return code == end ? end : code + 3;
}

void appendNal(std::vector<std::uint8_t>& to, Bytes nal)
{
    to.insert(to.end(), std::begin(kStartCode), std::end(kStartCode));
    to.insert(to.end(), nal.data, nal.data + nal.size);
}

} // namespace

std::optional<Frame> FramePacker::video(Bytes unit, std::time_t time, int frameRate, bool isKey)
{
    const std::uint8_t* end = unit.data + unit.size;
    std::vector<Bytes> parts;
    for (const std::uint8_t* nal = nextNal(unit.data, end); nal != end;) {
        const int type = typeOf(m_codec, *nal);
        const Role role = roleOf(m_codec, type);
        if (role == Role::Slice || role == Role::KeySlice) {
            parts.push_back({nal, static_cast<std::size_t>(end - nal)}); // with the slices that follow it
            return isKey || role == Role::KeySlice ? keyFrame(parts, time, frameRate) : predictedFrame(unit, time);
        }
        const std::uint8_t* next = nextNal(nal + 1, end);
        const std::uint8_t* last = next == end ? end : next - 3;
        while (last > nal + 1 && last[-1] == 0)
            --last;
        const Bytes whole{nal, static_cast<std::size_t>(last - nal)};
        if (role == Role::Other)
            parts.push_back(whole);
        else if (role != Role::Delimiter)
            remember(type, whole);
        nal = next;
    }
    return std::nullopt;
}

void FramePacker::remember(int type, Bytes nal)
{
    if (nal.size > kLargestParameterSet)
        return;
    const bool numbered = roleOf(m_codec, type) == Role::PictureParameterSet;
    auto& kept = m_parameterSets[{type, numbered ? leadingId(nal, m_codec == VideoCodec::H264 ? 1 : 2) : 0}];
    if (!std::equal(kept.begin(), kept.end(), nal.data, nal.data + nal.size)) {
        kept.assign(nal.data, nal.data + nal.size);
        m_measured = false;
    }
}

std::optional<Frame> FramePacker::keyFrame(const std::vector<Bytes>& parts, std::time_t time, int frameRate)
{
    m_buffer.assign(media::kFxLongHeaderSize, 0);
    for (const auto& [key, set] : m_parameterSets)
        appendNal(m_buffer, {set.data(), set.size()});
    for (const Bytes part : parts)
        appendNal(m_buffer, part);
    const std::size_t size = m_buffer.size();
    const std::size_t length = size - media::kFxLongHeaderSize;
    m_buffer.resize(size + AV_INPUT_BUFFER_PADDING_SIZE);

    m_started =
        length <= media::kFxMaxVideoPayload && (m_measured || measure({&m_buffer[media::kFxLongHeaderSize], length}));
    if (!m_started)
        return std::nullopt;
    media::FxHeader header;
    header.kind = media::FxKind::Key;
    header.payloadLength = static_cast<std::uint32_t>(length);
    header.videoCodec = m_codec == VideoCodec::H265 ? media::FxVideoCodec::H265 : media::FxVideoCodec::H264;
    header.frameRate = std::clamp(frameRate, 1, media::kFxMaxFrameRate);
    header.width = m_width;
    header.height = m_height;
    header.time = media::toDateTime(time);
    media::writeFxHeader(header, m_buffer.data());
    return Frame{Frame::Kind::Key, m_buffer.data(), size, time};
}

std::optional<Frame> FramePacker::predictedFrame(Bytes unit, std::time_t time)
{
    m_started = m_started && unit.size <= media::kFxMaxVideoPayload;
    if (!m_started)
        return std::nullopt;
    m_buffer.clear();
    media::appendFxFrame(m_buffer, {}, unit.data, unit.size);
    return Frame{Frame::Kind::Predicted, m_buffer.data(), m_buffer.size(), time};
}

// Reads the picture's size from a key frame and its parameter sets.
bool FramePacker::measure(Bytes payload)
{
    const av::Owned<AVCodecParserContext> parser(
        av_parser_init(m_codec == VideoCodec::H264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_HEVC));
    const av::Owned<AVCodecContext> context(avcodec_alloc_context3(nullptr));
    if (!parser || !context)
        return false;
    context->codec_id = static_cast<AVCodecID>(parser->parser->codec_ids[0]);
    context->log_level_offset = AV_LOG_DEBUG;
    parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
    std::uint8_t* output = nullptr;
    int outputSize = 0;
    av_parser_parse2(parser.get(), context.get(), &output, &outputSize, payload.data, static_cast<int>(payload.size),
                     AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
    m_width = parser->width;
    m_height = parser->height;
    m_measured = std::min(m_width, m_height) >= 8 && std::max(m_width, m_height) <= kLargestSide;
    return m_measured;
}

Frame FramePacker::audio(AudioCodec codec, Bytes samples, std::time_t time)
{
    media::FxHeader header;
    header.kind = media::FxKind::Audio;
    header.audioCodec = codec == AudioCodec::ALaw ? media::AudioCodec::ALaw : media::AudioCodec::MuLaw;
    m_buffer.clear();
    media::appendFxFrame(m_buffer, header, samples.data, samples.size);
    return {Frame::Kind::Audio, m_buffer.data(), m_buffer.size(), time};
}

} // namespace halden
