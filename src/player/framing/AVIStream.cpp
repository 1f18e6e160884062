/*
 * Reads an AVI file as a state machine over its tags. m_section determines which tags CheckSign()
 * accepts, and readStructure() moves it on while collecting the formats. ParseOneFrame() copies
 * those formats into the record of each chunk, and inspectPayload() then refines video records
 * from the data itself: date, information frames and key frames.
 */
#include "framing/AVIStream.h"

#include "framing/AviFormat.h"

namespace vidro {

namespace {

constexpr Code kFile = codeOf("RIFF");
constexpr Code kMainHeader = codeOf("avih");
constexpr Code kVideoStream = codeOf("vids");
constexpr Code kAudioStream = codeOf("auds");
constexpr Code kStreamFormat = codeOf("strf");

constexpr std::size_t kParameterSetSearchLimit = 200;

// How many bytes are read from a tag of the file's structure on.
std::size_t sizeOfStructure(Code code)
{
    // Each size reaches the end of the last field that readStructure() uses: the height ends at 44
    // + 4 = 48, the codec at 8, and the sample layout at 20 + 2 = 22.
    switch (code) {
    case kMainHeader:
        return 48;
    case kVideoStream:
        return 8;
    case kStreamFormat:
        return 22;
    default:
        return sizeof(Code);
    }
}

} // namespace

void AVIStream::Reset()
{
    StreamParser::Reset();
    // Lets reading resume in the middle of a file, where no header comes first. The formats
    // already read are kept for the chunks that follow.
    m_section = Section::Chunks;
}

// Chunk tags also occur in the header and in the index, where they begin no chunk.
bool AVIStream::CheckSign(Code code) const
{
    switch (m_section) {
    case Section::FileHeader:
        return code == kMainHeader || code == kVideoStream || code == kAudioStream || code == avi::kChunkList;
    case Section::AudioHeader:
        // The format tag is accepted only here, after an audio stream header, so that the video
        // stream's own format is not read as audio.
        return code == kStreamFormat || code == avi::kChunkList;
    case Section::Chunks:
        return code == avi::kVideoChunk || code == avi::kAudioChunk || code == avi::kIndexChunk || code == kFile;
    case Section::Index:
        return code == kFile;
    }
    return false;
}

bool AVIStream::CheckIfFrameValid(ByteView following) const
{
    const auto beginsChunk = [](ByteView bytes) {
        return bytes.mayStartWithAny({avi::kVideoChunk, avi::kAudioChunk, avi::kIndexChunk});
    };
    // One padding byte may stand before the next tag, either zero or the character '0' that
    // AviWriter puts before the index. As tags begin with '0' too, the unpadded reading is tried
    // first.
    return beginsChunk(following) || ((following[0] == '0' || following[0] == 0) && beginsChunk(following.from(1)));
}

StreamParser::Header AVIStream::ParseOneFrame(ByteView bytes, Frame& frame)
{
    const Code code = bytes.code();
    // Structure never yields a frame: it is rejected once it has been read, or left until enough
    // bytes are there.
    if (code != avi::kVideoChunk && code != avi::kAudioChunk)
        return readStructure(bytes) ? Header::Rejected : Header::Incomplete;
    if (bytes.size() < avi::kChunkHeaderSize)
        return Header::Incomplete;

    if (code == avi::kVideoChunk) {
        frame.setLengths(avi::kChunkHeaderSize, bytes.u24(4));
        // Video counts as predicted until inspectPayload() finds a parameter set.
        m_format.writeTo(frame.record, VIDRO_VIDEO_PREDICTED);
    } else {
        frame.setLengths(avi::kChunkHeaderSize, bytes.u16(4));
        AudioInfoOpr(frame.record, media::AudioCodec::PcmPlain, m_sampleRate);
        frame.record.nBitsPerSample = m_bitsPerSample;
    }
    return Header::Parsed;
}

bool AVIStream::readStructure(ByteView bytes)
{
    if (bytes.size() < sizeOfStructure(bytes.code()))
        return false;

    switch (bytes.code()) {
    case kFile:
        m_section = Section::FileHeader;
        break;
    case kMainHeader:
        // The field holds microseconds per frame: 40000 gives 25 and 33333 gives 30. Zero would
        // divide by zero and yields a rate of 0.
        m_format.frameRate = bytes.u32(8) == 0 ? 0 : static_cast<int>(1000000 / bytes.u32(8));
        m_format.width = static_cast<int>(bytes.u32(40));
        m_format.height = static_cast<int>(bytes.u32(44));
        break;
    case kVideoStream:
        m_format.encodeType = bytes.code(4) == codeOf("HEVC") ? VIDRO_ENCODE_H265 : VIDRO_ENCODE_H264;
        break;
    case kAudioStream:
        m_section = Section::AudioHeader;
        break;
    case kStreamFormat:
        // Offsets count from the tag, with eight bytes of chunk header before the format. Rates
        // outside 4000..48000 fall back to 8000.
        m_sampleRate = bytes.u32(12) >= 4000 && bytes.u32(12) <= 48000 ? static_cast<int>(bytes.u32(12)) : 8000;
        // This field is the size of a sample block: two bytes mean 16 bits, and any other value is
        // taken as 8.
        m_bitsPerSample = bytes.u16(20) == 2 ? 16 : 8;
        m_section = Section::FileHeader;
        break;
    case avi::kChunkList:
        m_section = Section::Chunks;
        break;
    default:
        // Only the index tag gets here. From then on nothing but the start of another file is
        // accepted, because index entries repeat the chunk tags.
        m_section = Section::Index;
    }
    return true;
}

void AVIStream::inspectPayload(H264_FRAME_INFO& record)
{
    if (record.nType != VIDRO_FRAME_VIDEO)
        return;

    const auto date = avi::dateOfKeyFrame(payloadOf(record));
    if (date) {
        FrameTime time;
        time.set(*date);
        time.writeTo(record);
    }
    // The call also queues the information frames, so it is needed for more than the key frame
    // test.
    if (holdsParameterSet(takeInformationFrames(record)))
        record.nSubType = VIDRO_VIDEO_KEY;
}

// Queues those that stand in front of the video data, and returns that data.
ByteView AVIStream::takeInformationFrames(const H264_FRAME_INFO& record)
{
    ByteView rest = payloadOf(record);
    while (true) {
        const auto header = media::readFxHeader(rest.data(), rest.size());
        // A frame that claims more bytes than are left is treated as video data, which keeps the
        // pointers below inside the chunk.
        if (!header || header->kind != media::FxKind::Information || header->frameSize() > rest.size())
            return rest;

        Frame information;
        information.setLengths(header->size(), header->payloadLength);
        information.record.nType = VIDRO_FRAME_INFORMATION;
        information.record.nSubType = header->subtype;
        // Points into the chunk's own data; nothing is copied here.
        information.record.pHeader = record.pContent + (rest.data() - record.pContent);
        information.record.pContent = information.record.pHeader + header->size();
        frames().AddToDataList(information.record);
        rest = rest.from(header->frameSize());
    }
}

bool AVIStream::holdsParameterSet(ByteView data) const
{
    const bool h265 = m_format.encodeType == VIDRO_ENCODE_H265;
    const auto beginsSequenceSet = [h265](Code code) {
        // Matches 00 00 01 and a sequence parameter set: 0x67 & 0x1F is 7 in H.264, and 0x42 >> 1
        // is 33 in H.265.
        return code >> 8 == 1 && (h265 ? (code >> 1 & 0x3F) == 33 : (code & 0x1F) == 7);
    };
    return !data.first(kParameterSetSearchLimit).findCode(beginsSequenceSet).empty();
}

} // namespace vidro
