#include "framing/NewStream.h"

#include <utility>

namespace vidro {

using media::FxKind;

void NewStream::Reset()
{
    StreamParser::Reset();
    m_sequence = 0;
}

bool NewStream::CheckSign(Code code) const
{
    return code >> 8 == 1 && media::isFxKind(code & 0xFF);
}

bool NewStream::CheckIfFrameValid(ByteView following) const
{
    return following.mayStartWithAny({0x1FD, 0x1FC, 0x1FA, 0x1FE, 0x1F9, 0x1FB, 0x1F1, 0x1F0});
}

StreamParser::Header NewStream::ParseOneFrame(ByteView bytes, Frame& frame)
{
    const auto header = media::readFxHeader(bytes.data(), bytes.size());
    if (!header)
        return Header::Incomplete;
    frame.setLengths(header->size(), header->payloadLength);

    switch (header->kind) {
    case FxKind::Key:
    case FxKind::Picture:
        parseKeyFrame(*header, frame.record);
        return Header::Parsed;
    case FxKind::Information:
        frame.record.nType = VIDRO_FRAME_INFORMATION;
        frame.record.nSubType = header->subtype;
        return Header::Parsed;
    case FxKind::Predicted:
        ++m_framesSinceKey;
        m_format.writeTo(frame.record, VIDRO_VIDEO_PREDICTED);
        // A frame after a gap is made to end a byte early, so that it counts as damaged.
        if (!followsInSequence(header->sequence) && header->payloadLength > 0)
            frame.setLengths(header->size(), header->payloadLength - 1);
        break;
    case FxKind::Audio:
        AudioInfoOpr(frame.record, header->audioCodec, header->sampleRate);
        break;
    }

    if (m_format.frameRate == 0)
        return Header::Fault;
    m_time.set(m_keyTime + m_framesSinceKey / m_format.frameRate);
    m_time.writeTo(frame.record);
    return Header::Parsed;
}

void NewStream::parseKeyFrame(const media::FxHeader& header, H264_FRAME_INFO& record)
{
    const int encodeType = header.kind == FxKind::Picture ? VIDRO_ENCODE_STILL : encodeTypeOf(header.videoCodec);
    m_format = {encodeType, header.frameRate, header.width, header.height};
    m_time.set(header.time);
    m_keyTime = m_time.seconds();
    m_framesSinceKey = 0;
    m_sequence = header.sequence;

    m_format.writeTo(record, VIDRO_VIDEO_KEY);
    m_time.writeTo(record);
    record.nImageMode = header.imageMode;
    record.nRawCodec = header.videoCodec;
}

bool NewStream::followsInSequence(std::uint8_t sequence)
{
    const std::uint8_t last = std::exchange(m_sequence, sequence);
    return last == 0 || static_cast<std::uint8_t>(sequence - last) <= 1;
}

} // namespace vidro
