#include "framing/DHStream.h"

namespace vidro {

namespace {

void parseKeyFrame(ByteView header, H264_FRAME_INFO& record)
{
    FrameTime time;
    time.set(_DATETIME{header.u32(8)});
    time.writeTo(record);
    DHStream::formatOf(header).writeTo(record, VIDRO_VIDEO_KEY);
    record.nRawCodec = header[4];
    record.nImageMode = header[5] >> 5;
}

void parseAudioFrame(ByteView header, H264_FRAME_INFO& record)
{
    AudioInfoOpr(record, header[4], media::sampleRateOfCode(header[5]));
    // The one stereo format goes by this pair of codes.
    if (record.nEncodeType == media::AudioCodec::Pcm8Unsigned && record.nSamplesPerSecond == 16000) {
        record.nChannels = 2;
        record.nBitsPerSample = 16;
    }
}

} // namespace

VideoFormat DHStream::formatOf(ByteView header)
{
    return {header.code() == Still ? VIDRO_ENCODE_STILL : VIDRO_ENCODE_H264, header[5] & 0x1F, header[6] * 8,
            header[7] * 8};
}

bool DHStream::CheckSign(Code code) const
{
    return code == Key || code == Still || code == Predicted || code == Audio;
}

bool DHStream::CheckIfFrameValid(ByteView following) const
{
    return following.mayStartWithAny({Predicted, Key, Audio, Still});
}

StreamParser::Header DHStream::ParseOneFrame(ByteView bytes, Frame& frame)
{
    const Code code = bytes.code();
    const std::size_t headerSize = code == Key || code == Still ? kLongHeaderSize : kShortHeaderSize;
    if (bytes.size() < headerSize)
        return Header::Incomplete;
    frame.setLengths(headerSize, code == Audio ? bytes.u16(6) : bytes.u24(headerSize - 4));

    if (code == Audio)
        parseAudioFrame(bytes, frame.record);
    else if (code == Predicted)
        VideoFormat{VIDRO_ENCODE_H264, 0, 0, 0}.writeTo(frame.record, VIDRO_VIDEO_PREDICTED);
    else
        parseKeyFrame(bytes, frame.record);
    return Header::Parsed;
}

} // namespace vidro
