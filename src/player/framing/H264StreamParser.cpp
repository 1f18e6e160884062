#include "framing/H264StreamParser.h"

#include "framing/AVIStream.h"
#include "framing/DHStream.h"
#include "framing/DhStdStream.h"
#include "framing/NewStream.h"
#include "framing/PSStream.h"
#include "framing/QZStreamV2.h"

#include <cstdio>

namespace vidro {

namespace {

constexpr std::size_t MAXSCANLEN = 51200;
constexpr std::size_t kLongestSniffedHeader = DhavHeader::kSize;

constexpr bool within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

bool isPlausibleSize(int width, int height)
{
    return within(width, 160, 4096) && within(height, 120, 3000);
}

bool isAvi(ByteView bytes)
{
    return bytes.code() == codeOf("RIFF") && bytes.size() > 12 && bytes.code(8) == codeOf("AVI ");
}

bool isFxKeyFrame(ByteView bytes)
{
    const auto header = media::readFxHeader(bytes.data(), bytes.size());
    if (!header || !header->isLong())
        return false;
    // A predicted frame of the older framing has the same code, and its payload's start code in place of the date.
    const bool isOldPredictedFrame = bytes.code(8) == 1 || bytes.code(8) >> 8 == 1;
    return !isOldPredictedFrame && isPlausibleSize(header->width, header->height)
           && (header->frameRate > 0 || header->kind == media::FxKind::Picture);
}

bool isOldKeyFrame(ByteView bytes)
{
    if (bytes.code() != DHStream::Key || bytes.size() < DHStream::kLongHeaderSize)
        return false;
    const VideoFormat format = DHStream::formatOf(bytes);
    return within(format.width, 120, 1920) && within(format.height, 120, 1920) && format.frameRate > 0;
}

bool isDhav(ByteView bytes)
{
    return (bytes.code() == kDhavMagic || bytes.code() == kJfavMagic) && DhavHeader::read(bytes);
}

bool isEx(ByteView bytes)
{
    const Code code = bytes.code();
    if (bytes.size() < QZStreamV2::kLongHeaderSize)
        return false;
    if (code != QZStreamV2::Key)
        return code == QZStreamV2::Predicted || code == QZStreamV2::Audio || code == QZStreamV2::Still;
    const VideoFormat format = QZStreamV2::formatOf(bytes);
    return isPlausibleSize(format.width, format.height) && format.frameRate > 0;
}

template <Code Wanted>
bool isCode(ByteView bytes)
{
    return bytes.code() == Wanted;
}

template <typename Parser>
std::unique_ptr<StreamParser> make(std::size_t bufferSize)
{
    return std::make_unique<Parser>(bufferSize);
}

struct Framing {
    int streamType;
    bool (*beginsHere)(ByteView);
    std::unique_ptr<StreamParser> (*makeParser)(std::size_t);
};

// Where the marks of several framings are found, the earliest in this table wins.
constexpr Framing kFramings[]{
    {VIDRO_FRAMING_AVI, isAvi, make<AVIStream>},
    {VIDRO_FRAMING_FX, isFxKeyFrame, make<NewStream>},
    {VIDRO_FRAMING_OLD_FD, isOldKeyFrame, make<DHStream>},
    {VIDRO_FRAMING_DHAV, isDhav, make<DhStdStream>},
    {VIDRO_FRAMING_EX, isEx, make<QZStreamV2>},
    {VIDRO_FRAMING_PROGRAM_STREAM, isCode<0x1BA>, make<PSStream>},
    {VIDRO_FRAMING_FX_AUDIO, isCode<0x1FA>, make<NewStream>},
};

const Framing* framingOf(int streamType)
{
    const Framing* const framing = std::find_if(
        kFramings, std::end(kFramings), [streamType](const Framing& one) { return one.streamType == streamType; });
    return framing == std::end(kFramings) ? nullptr : framing;
}

bool isParsedAlike(int streamType, int otherType)
{
    const Framing* const framing = framingOf(streamType);
    const Framing* const other = framingOf(otherType);
    return framing && other && framing->makeParser == other->makeParser;
}

bool mayBeginHeader(Code code)
{
    return code >> 8 == 1 || code == codeOf("RIFF") || code == kDhavMagic || code == kJfavMagic;
}

} // namespace

int AutoScanStream(ByteView bytes)
{
    const Framing* const none = std::end(kFramings);
    const Framing* best = none;
    for (ByteView at = bytes.findCode(mayBeginHeader); !at.empty(); at = at.from(1).findCode(mayBeginHeader)) {
        const Framing* marked =
            std::find_if(kFramings, none, [at](const Framing& framing) { return framing.beginsHere(at); });
        best = std::min(best, marked);
        if (best == kFramings || (marked != none && bytes.size() - at.size() + sizeof(Code) > MAXSCANLEN))
            break;
    }
    return best == none ? VIDRO_FRAMING_UNKNOWN : best->streamType;
}

bool H264StreamParser::ParseData(std::uint8_t* chunk, std::size_t length)
{
    ByteView bytes(chunk, length);
    if (m_streamType == VIDRO_FRAMING_UNKNOWN || m_streamType == VIDRO_FRAMING_FX_AUDIO)
        bytes = sniff(bytes);
    if (!m_parser)
        return false;
    if (m_parser->ParseData(bytes))
        return true;
    std::fputs("stream parser exception\n", stdout);
    return false;
}

// Returns the bytes that the parser now in place has not seen.
ByteView H264StreamParser::sniff(ByteView chunk)
{
    const std::size_t kept = std::min(m_sniffed.size(), kLongestSniffedHeader - 1);
    m_sniffed.erase(m_sniffed.begin(), m_sniffed.end() - static_cast<std::ptrdiff_t>(kept));
    append(m_sniffed, chunk);

    const int found = AutoScanStream(m_sniffed);
    if (found == VIDRO_FRAMING_UNKNOWN || found == m_streamType)
        return chunk;
    // Audio-only frames are parsed by the parser of their framing, which may hold the start of a picture by now.
    if (m_parser && isParsedAlike(found, m_streamType)) {
        m_streamType = found;
        m_sniffed.clear();
        return chunk;
    }
    Bytes sniffed = std::move(m_sniffed);
    setStreamType(found);
    m_sniffed = std::move(sniffed);
    return kept > 0 ? m_sniffed : chunk;
}

H264_FRAME_INFO* H264StreamParser::settledBy(H264_FRAME_INFO* frame)
{
    if (frame && m_streamType == VIDRO_FRAMING_FX_AUDIO && isKeyFrame(*frame) && frame->nFrameLength > 0) {
        m_streamType = VIDRO_FRAMING_FX;
        m_sniffed.clear();
    }
    return frame;
}

void H264StreamParser::setStreamType(int streamType)
{
    m_streamType = streamType;
    m_parser.reset();
    m_sniffed.clear();
    if (const Framing* framing = framingOf(streamType))
        m_parser = framing->makeParser(m_bufferSize);
}

void H264StreamParser::Reset()
{
    m_sniffed.clear();
    if (m_parser)
        m_parser->Reset();
}

} // namespace vidro
