/*
 * Tells the kind of a recorded file from the codes near its start, creates the matching operator,
 * and gives the operators what they share: a walk that finds where a frame ends, and two coarse
 * searches near the ends of the file. The walk relies on the stepAt of the derived class to say
 * what begins at an offset.
 */
#include "source/IFileOperator.h"

#include "framing/DhavHeader.h"
#include "source/AviStreamOperation.h"
#include "source/NewStreamFileOpr.h"
#include "source/StdStreamFileOpr.h"

namespace vidro {

namespace {

constexpr std::int64_t kMebibyte = std::int64_t{1024} * 1024;

FileType typeMarkedBy(Code code)
{
    constexpr Code kAsfHeader = 0x3026B275;
    if (code >= 0x1FA && code <= 0x1FD)
        return FxFile;
    switch (code) {
    case 0x1F2:
        return F2File;
    case kAsfHeader:
        return AsfFile;
    case kDhavMagic:
    case kJfavMagic:
        return DhavFile;
    case codeOf("RIFF"):
        return AviFile;
    default:
        return UnknownFile;
    }
}

} // namespace

REF_VALUE_HEADER recogniseFile(const InputFile& file)
{
    constexpr Code kOldAudioFrame = 0x1F0;
    constexpr Code kMpeg4Picture = 0x1B6;

    BlockReader reader(file);
    std::optional<std::int64_t> oldAudioAt;
    bool mpeg4Seen = false;
    REF_VALUE_HEADER header;
    for (std::int64_t offset = 0; offset + 4 <= 2 * kMebibyte && header.nFileType == UnknownFile; ++offset) {
        const ByteView bytes = reader.read(offset, sizeof(Code));
        if (bytes.size() < sizeof(Code))
            break;
        if (bytes.code() == kOldAudioFrame && !oldAudioAt)
            oldAudioAt = offset;
        mpeg4Seen = mpeg4Seen || bytes.code() == kMpeg4Picture;
        header.nFileType = typeMarkedBy(bytes.code());
        if (header.nFileType != UnknownFile && header.nFileType != AviFile)
            header.nDataStart = offset;
    }

    // The scan stops at the mark, so old audio that was seen lies in front of it and would
    // otherwise be skipped: audio at 0 and a mark at 200 give a start of 0.
    if (header.nFileType == UnknownFile && mpeg4Seen)
        header.nFileType = AsfFile;
    else if (oldAudioAt)
        header.nDataStart = *oldAudioAt;
    return header;
}

std::unique_ptr<IFileOperator> IFileOperator::create(std::uint64_t fileType, const InputFile& file)
{
    if (fileType == AviFile)
        return std::make_unique<AviStreamOperation>(file);
    if (fileType == DhavFile)
        return std::make_unique<StdStreamFileOpr>(file);
    return std::make_unique<NewStreamFileOpr>(file);
}

std::optional<std::int64_t> IFileOperator::GetFrameEndPos(const FRAME_POS& from, std::uint64_t frame) const
{
    BlockReader reader(m_file);
    auto offset = static_cast<std::int64_t>(from.nFilePos);
    // For frame 52 from a key frame numbered 50, three video steps take the counter to 53 and the
    // offset just past frame 52. Other steps, such as audio or single unknown bytes, move the
    // offset and leave the counter.
    for (std::uint64_t counter = from.nFrameNum; counter <= frame;) {
        const auto step = stepAt(reader, offset);
        if (!step || !m_running)
            return std::nullopt;
        offset += step->size;
        counter += step->isVideoFrame ? 1 : 0;
    }
    return offset;
}

bool IFileOperator::searchFromStart(std::int64_t stride, const Visitor& visit) const
{
    BlockReader reader(m_file);
    // A stride below kLookSize makes neighbouring blocks overlap. With 4096 they share 20 bytes,
    // so a short header cut off by the end of one block is whole in the next.
    for (std::int64_t offset = 0; offset < 4 * kMebibyte; offset += stride) {
        const ByteView block = reader.read(offset, kLookSize);
        if (block.size() < kLookSize)
            break;
        if (visit(block))
            return true;
    }
    return false;
}

bool IFileOperator::searchFromEnd(std::int64_t stride, const Visitor& visit) const
{
    BlockReader reader(m_file);
    const std::int64_t size = m_file.size();
    // Going back from size - 4117, the search stops before the first 4116 bytes. A file under 8233
    // bytes is therefore not searched at all.
    for (std::int64_t offset = size - kLookSize - 1; offset >= kLookSize && size - offset < 2 * kMebibyte;
         offset -= stride) {
        const ByteView block = reader.read(offset, kLookSize);
        if (block.size() == kLookSize && visit(block))
            return true;
    }
    return false;
}

} // namespace vidro
