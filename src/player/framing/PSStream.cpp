#include "framing/PSStream.h"

#include "framing/DHStream.h"
#include "framing/StreamAnalysis.h"

namespace vidro {

namespace {

enum : Code { Pack = 0x1BA, SystemHeader = 0x1BB, StreamMap = 0x1BC, Private = 0x1BD, Audio = 0x1C0, Video = 0x1E0 };

constexpr std::size_t kPacketHeaderSize = 9; // without its optional fields
constexpr std::size_t kPackSearchLimit = 1024;
constexpr std::size_t kVideoLimit = 511984;
constexpr std::size_t kAudioLimit = 4088;
constexpr std::size_t kAnalysedBytes = 100;
constexpr std::size_t kHeaderRoom = DHStream::kLongHeaderSize;

// Never 0, which is what marks a piece that continues a picture.
std::int64_t presentationMilliseconds(ByteView packetHeader)
{
    constexpr std::int64_t kInPlaceOfZero = 3600;
    const ByteView stamp = packetHeader.from(kPacketHeaderSize);
    if (stamp.size() < 5)
        return kInPlaceOfZero;
    const std::int64_t ticks =
        std::int64_t{stamp[0] >> 1 & 7} << 30 | stamp[1] << 22 | (stamp[2] >> 1) << 15 | stamp[3] << 7 | stamp[4] >> 1;
    return ticks >= 90 ? ticks / 90 : kInPlaceOfZero;
}

void makeEmptyInformation(H264_FRAME_INFO& record)
{
    record = {};
    record.nType = VIDRO_FRAME_INFORMATION;
}

void analyseKeyFrame(ByteView data, H264_FRAME_INFO& record)
{
    StreamProperties found{0, 0, static_cast<std::uint32_t>(record.nFrameRate)};
    Stream_Analyse(data.first(kAnalysedBytes), found);
    record.nWidth = static_cast<int>(found.width);
    record.nHeight = static_cast<int>(found.height);
    record.nFrameRate = static_cast<int>(found.rate);

    // Some cameras put the wall-clock time into a leading SEI unit.
    if (data.size() >= 13 && data.code() == 1 && data[4] == 6 && data.code(5) == codeOf("PLQZ")) {
        FrameTime time;
        time.set(std::time_t{data.u32(9)});
        time.writeTo(record);
    }
}

void writeHeaderBefore(const H264_FRAME_INFO& record, Code code, const ByteWriter& fields)
{
    std::uint8_t* at = record.pContent - fields.bytes().size();
    std::copy(fields.bytes().begin(), fields.bytes().end(), at);
    media::storeLittle<4>(at - sizeof(Code), __builtin_bswap32(code));
}

void pointAtPayload(H264_FRAME_INFO& record, Bytes& area)
{
    record.pHeader = nullptr;
    record.pContent = area.data() + kHeaderRoom;
    record.nFrameLength = static_cast<std::int64_t>(area.size() - kHeaderRoom);
    record.nLength = record.nFrameLength;
}

} // namespace

PSStream::PSStream(std::size_t bufferSize)
    : StreamParser(bufferSize)
{
    Reset();
}

void PSStream::Reset()
{
    StreamParser::Reset();
    m_joining.resize(kHeaderRoom);
    m_opening = {};
    VideoFormat{VIDRO_ENCODE_H264, 0, 0, 0}.writeTo(m_opening, VIDRO_VIDEO_PREDICTED);
}

bool PSStream::CheckSign(Code code) const
{
    return code == Pack || code == Video || code == Audio || code == Private;
}

bool PSStream::CheckIfFrameValid(ByteView following) const
{
    const bool anyVideoStream = following.size() >= sizeof(Code) && (following.code() & ~0xFU) == Video;
    return anyVideoStream || following.mayStartWithAny({Pack, StreamMap, Private, Audio});
}

StreamParser::Header PSStream::ParseOneFrame(ByteView bytes, Frame& frame)
{
    const bool opensPack = bytes.code() == Pack;
    bool describesStreams = false;
    std::size_t packetAt = 0;
    if (opensPack) {
        const ByteView found = bytes.first(kPackSearchLimit).findCode([&describesStreams](Code code) {
            describesStreams = describesStreams || code == SystemHeader || code == StreamMap;
            return code == Video || code == Audio;
        });
        if (found.empty())
            return bytes.size() < kPackSearchLimit ? Header::Incomplete : Header::Rejected;
        packetAt = found.data() - bytes.data();
    }

    const ByteView packet = bytes.from(packetAt);
    if (packet.size() < kPacketHeaderSize || packet.size() < kPacketHeaderSize + packet[8])
        return Header::Incomplete;
    const ByteView packetHeader = packet.first(kPacketHeaderSize + packet[8]);
    const std::size_t length = packet[4] << 8 | packet[5];
    const std::size_t countedHeader = packet[8] + 3;
    frame.setLengths(packetAt + packetHeader.size(), countedHeader > length ? length : length - countedHeader);

    if (packet.code() == Audio) {
        AudioInfoOpr(frame.record, media::AudioCodec::ALaw, 8000);
        return Header::Parsed;
    }
    VideoFormat{VIDRO_ENCODE_H264, 0, 0, 0}.writeTo(frame.record,
                                                    describesStreams ? VIDRO_VIDEO_KEY : VIDRO_VIDEO_PREDICTED);
    if (opensPack)
        frame.record.nTimeStamp = presentationMilliseconds(packetHeader);
    return Header::Parsed;
}

H264_FRAME_INFO* PSStream::GetNextFrame()
{
    const H264_FRAME_INFO* next = frames().peek();
    if (!next)
        return nullptr;
    const bool isAudio = next->nType == VIDRO_FRAME_AUDIO;
    if ((isAudio || next->nTimeStamp != 0) && m_joining.size() > kHeaderRoom)
        return buildVideoFrame();

    H264_FRAME_INFO* piece = frames().GetDataNote();
    if (isAudio)
        buildAudioFrame(*piece);
    else
        addVideoPiece(*piece);
    return piece;
}

H264_FRAME_INFO* PSStream::takeLastFrame()
{
    return m_joining.size() > kHeaderRoom ? buildVideoFrame() : nullptr;
}

void PSStream::addVideoPiece(H264_FRAME_INFO& piece)
{
    const ByteView payload = payloadOf(piece);
    if (m_joining.size() - kHeaderRoom + payload.size() < kVideoLimit)
        append(m_joining, payload);
    if (piece.nTimeStamp != 0)
        m_opening = piece;
    makeEmptyInformation(piece);
}

H264_FRAME_INFO* PSStream::buildVideoFrame()
{
    std::swap(m_video, m_joining);
    m_joining.resize(kHeaderRoom);

    H264_FRAME_INFO record = m_opening;
    pointAtPayload(record, m_video);
    record.nFrameRate = VideoFormat().frameRate;
    const ByteView data = payloadOf(record);

    if (isKeyFrame(record)) {
        analyseKeyFrame(data, record);
        ByteWriter fields;
        fields.u16((record.nFrameRate & 0xFF) << 8).u16((record.nWidth / 8 & 0xFF) | (record.nHeight / 8 & 0xFF) << 8);
        writeHeaderBefore(record, DHStream::Key, fields.u32(record.nTimeStamp).u32(data.size()));
    } else if (const bool onlyDelimiter = data.size() == 8 && data.code() == 1 && data[4] == 9; onlyDelimiter) {
        makeEmptyInformation(record);
    } else {
        writeHeaderBefore(record, DHStream::Predicted, ByteWriter().u32(data.size()));
    }
    return frames().lend(record);
}

void PSStream::buildAudioFrame(H264_FRAME_INFO& piece)
{
    m_audio.resize(kHeaderRoom);
    append(m_audio, payloadOf(piece).first(kAudioLimit));
    pointAtPayload(piece, m_audio);
    const int format = piece.nEncodeType | media::codeOfSampleRate(piece.nSamplesPerSecond) << 8;
    writeHeaderBefore(piece, DHStream::Audio, ByteWriter().u16(format).u16(piece.nFrameLength));
}

} // namespace vidro
