#include "framing/DhStdStream.h"

#include <utility>

namespace vidro {

namespace {

enum Block : std::uint8_t { ImageBlock = 0x80, CodecBlock = 0x81, LargeImageBlock = 0x82 };

// The header and the record number the kinds of information differently.
constexpr std::uint8_t kHeaderSubtypeData = 5;
constexpr std::uint8_t kHeaderSubtypeText = 6;
constexpr int kRecordSubtypeText = 5;
constexpr int kRecordSubtypeData = 6;
constexpr std::size_t kTextHeaderSize = 12;

void readImageBlock(ByteView block, H264_FRAME_INFO& record)
{
    const bool large = block[0] == LargeImageBlock;
    const int mode = large ? 0 : block[1];
    record.nImageMode = mode <= 2 ? 2 - mode : 0;
    record.nWidth = large ? static_cast<int>(block.u16(4)) : block[2] * 8;
    record.nHeight = large ? static_cast<int>(block.u16(6)) : block[3] * 8;
}

bool readCodecBlock(ByteView block, H264_FRAME_INFO& record)
{
    const int codec = block[2];
    record.nFrameRate = block[3];
    record.nEncodeType = codec == 1 ? VIDRO_ENCODE_OTHER : VIDRO_ENCODE_H264;
    if (codec != 1)
        record.nRawCodec = codec == 8 ? 1 : 2;
    return codec == 1 || codec == 2 || codec == 8;
}

bool parseKeyFrame(ByteView extensions, H264_FRAME_INFO& record)
{
    struct Layout {
        Block imageBlock;
        std::size_t imageAt;
        std::size_t codecAt;
        std::size_t size;
    };
    constexpr Layout layouts[]{{ImageBlock, 0, 4, 8}, {ImageBlock, 4, 0, 8}, {LargeImageBlock, 0, 8, 12}};

    record.nType = VIDRO_FRAME_VIDEO;
    record.nSubType = VIDRO_VIDEO_KEY;
    for (const Layout& layout : layouts) {
        if (extensions.size() >= layout.size && extensions[layout.imageAt] == layout.imageBlock
            && extensions[layout.codecAt] == CodecBlock) {
            readImageBlock(extensions.from(layout.imageAt), record);
            return readCodecBlock(extensions.from(layout.codecAt), record);
        }
    }
    return false;
}

bool parseAudioFrame(ByteView extensions, H264_FRAME_INFO& record)
{
    if (extensions.size() < 4)
        return false;
    const int codec = extensions[2];
    AudioInfoOpr(record, codec == media::AudioCodec::MuLaw ? +media::AudioCodec::MuLawAlternative : codec,
                 media::sampleRateOfCode(extensions[3]));
    record.nChannels = extensions[1];
    return true;
}

} // namespace

void DhStdStream::Reset()
{
    StreamParser::Reset();
    m_sequence = 0;
}

StreamParser::Header DhStdStream::ParseOneFrame(ByteView bytes, Frame& frame)
{
    if (bytes.size() < DhavHeader::kSize)
        return Header::Incomplete;
    const auto header = readHeader(bytes);
    if (!header)
        return Header::Rejected;
    const std::size_t headerSize = DhavHeader::kSize + header->extensionSize;
    if (header->frameSize < headerSize + DhavHeader::kTrailerSize || header->frameSize > INT32_MAX)
        return Header::Rejected;
    if (bytes.size() < headerSize)
        return Header::Incomplete;

    H264_FRAME_INFO& record = frame.record;
    frame.setLengths(headerSize, header->frameSize - headerSize);
    record.nFrameLength -= DhavHeader::kTrailerSize;
    m_time.set(header->time);
    m_time.writeTo(record);

    const ByteView extensions = bytes.first(headerSize).from(DhavHeader::kSize);
    switch (header->type) {
    case DhavHeader::Key:
        if (!parseKeyFrame(extensions, record))
            return Header::Rejected;
        m_sequence = header->sequence;
        m_encodeType = record.nEncodeType;
        break;
    case DhavHeader::Predicted:
    case DhavHeader::PredictedOther:
        parsePredictedFrame(*header, frame);
        break;
    case DhavHeader::Audio:
        return parseAudioFrame(extensions, record) ? Header::Parsed : Header::Rejected;
    default:
        record.nType = VIDRO_FRAME_INFORMATION;
    }
    return Header::Parsed;
}

void DhStdStream::parsePredictedFrame(const DhavHeader& header, Frame& frame)
{
    frame.record.nType = VIDRO_FRAME_VIDEO;
    frame.record.nSubType = header.type == DhavHeader::Predicted ? VIDRO_VIDEO_PREDICTED : VIDRO_VIDEO_PREDICTED_OTHER;
    frame.record.nEncodeType = m_encodeType;

    // A frame after a gap is made to end a byte early, so that it counts as damaged. Its record ends there too: the
    // byte given up may be the last of the chunk, and whoever reads the record reads its whole length.
    const std::uint32_t last = std::exchange(m_sequence, header.sequence);
    if (last != 0 && header.sequence - last > 1 && frame.record.nFrameLength > 0) {
        --frame.size;
        --frame.record.nLength;
        --frame.record.nFrameLength;
    }
}

void DhStdStream::inspectPayload(H264_FRAME_INFO& record)
{
    const DhavHeader header = DhavHeader::fieldsOf({record.pHeader, DhavHeader::kSize});
    if (header.type != DhavHeader::Information)
        return;

    const ByteView payload = payloadOf(record);
    if (header.subtype == kHeaderSubtypeData) {
        record.nSubType = kRecordSubtypeData;
    } else if (header.subtype == kHeaderSubtypeText && payload.size() >= kTextHeaderSize
               && payload.startsWith(codeOf("TEXT")) && payload.u32(8) <= payload.size() - kTextHeaderSize) {
        record.nSubType = kRecordSubtypeText;
        record.nFrameLength = payload.u32(8);
        record.pContent += kTextHeaderSize;
        record.pContent[record.nFrameLength] = 0; // at the latest the first byte of the trailer
    }
}

std::optional<DhavHeader> StdStream::readHeader(ByteView bytes) const
{
    auto header = DhavHeader::read(bytes);
    if (!header || bytes[7] != 0)
        return std::nullopt;
    if (header->type == 0xFC)
        header->type = DhavHeader::Key;
    else if (header->type == 0xFD)
        header->type = DhavHeader::Predicted;
    else if (header->type == 0xFA)
        header->type = DhavHeader::Audio;
    return header;
}

} // namespace vidro
