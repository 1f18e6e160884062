/*
 * Turns the headers of this framing into records, while the base parser finds the codes and joins
 * the payloads. A predicted frame carries neither date nor picture format, so those of the last
 * accepted key frame are kept and a counter dates it from there. Sound takes the time of the last
 * video frame. The base Reset does not touch this state, which lasts until another key frame
 * replaces it.
 */
#include "framing/QZStreamV2.h"

namespace vidro {

namespace {

constexpr std::size_t kShortHeaderSize = 12;
constexpr int kCounterPeriod = 60000;

int counterOf(ByteView header)
{
    return static_cast<int>(header.u16(6));
}

// The time is built in a local object, so a still leaves the clock of the video as it was.
void parseStill(ByteView header, H264_FRAME_INFO& record)
{
    FrameTime time;
    time.set(_DATETIME{header.u32(12)});
    time.writeTo(record);
    QZStreamV2::formatOf(header).writeTo(record, VIDRO_VIDEO_STILL);
    record.nEncodeType = VIDRO_ENCODE_STILL;
}

} // namespace

VideoFormat QZStreamV2::formatOf(ByteView header)
{
    // For example 0x1921CF0 holds 25, 135 and 240: the rate, and two sides of 135 * 8 = 1080 and
    // 240 * 8 = 1920. The mask drops the bits that parseKeyFrame stores as nRawCodec.
    const auto word = static_cast<int>(header.u32(8) & 0x03FFFFFF);
    return {encodeTypeOf(header[4] & 0x0F), word >> 20, (word & 0x3FF) * 8, (word >> 10 & 0x3FF) * 8};
}

bool QZStreamV2::CheckSign(Code code) const
{
    return code == Key || code == Predicted || code == Audio || code == Still || code == Information;
}

bool QZStreamV2::CheckIfFrameValid(ByteView following) const
{
    return following.mayStartWithAny({Predicted, Key, Audio, Still, Information});
}

StreamParser::Header QZStreamV2::ParseOneFrame(ByteView bytes, Frame& frame)
{
    H264_FRAME_INFO& record = frame.record;
    record.nStreamVersion = 1;

    const Code code = bytes.code();
    if (code == Information) {
        const auto header = media::readFxHeader(bytes.data(), bytes.size());
        if (!header)
            return Header::Incomplete;
        frame.setLengths(header->size(), header->payloadLength);
        record.nType = VIDRO_FRAME_INFORMATION;
        record.nSubType = header->subtype;
        return Header::Parsed;
    }

    const std::size_t headerSize = code == Key || code == Still ? kLongHeaderSize : kShortHeaderSize;
    if (bytes.size() < headerSize)
        return Header::Incomplete;
    // The length ends the header: at 16 in a long one, at 8 in a short one, and for sound just the
    // 16 bits at 10.
    const std::uint32_t length = code == Audio ? bytes.u16(10) : bytes.u32(headerSize - 4);
    if (length > INT32_MAX)
        return Header::Rejected;
    frame.setLengths(headerSize, length);

    if (code == Key) {
        if (!parseKeyFrame(bytes, record))
            return Header::Rejected;
    } else if (code == Predicted) {
        parsePredictedFrame(bytes, record);
    } else if (code == Still) {
        parseStill(bytes, record);
    } else {
        AudioInfoOpr(record, bytes[8], media::sampleRateOfCode(bytes[9]));
        m_videoTime.writeTo(record);
    }
    record.nHeaderByte1 = bytes[5];
    record.nTimeStamp = counterOf(bytes) % 1000;
    return Header::Parsed;
}

bool QZStreamV2::parseKeyFrame(ByteView header, H264_FRAME_INFO& record)
{
    const VideoFormat format = formatOf(header);
    // Checked before anything is stored, so a rejected header leaves the last good format and
    // times in force.
    if (format.frameRate < 1 || format.width < 1 || format.width > 4096 || format.height < 1 || format.height > 3000)
        return false;

    m_format = format;
    m_videoTime.set(_DATETIME{header.u32(12)});
    m_keyTime = m_videoTime.seconds();
    m_keyCounter = counterOf(header);

    m_format.writeTo(record, VIDRO_VIDEO_KEY);
    m_videoTime.writeTo(record);
    record.nRawCodec = header.u32(8) >> 26 & 3;
    return true;
}

void QZStreamV2::parsePredictedFrame(ByteView header, H264_FRAME_INFO& record)
{
    int counter = counterOf(header);
    // The counter has wrapped since the key frame: 59800 there and 200 here give 60200, so 60 - 59
    // = 1 second later.
    if (counter <= m_keyCounter)
        counter += kCounterPeriod;
    m_videoTime.set(m_keyTime + (counter / 1000 - m_keyCounter / 1000));

    m_format.writeTo(record, VIDRO_VIDEO_PREDICTED);
    m_videoTime.writeTo(record);
}

} // namespace vidro
