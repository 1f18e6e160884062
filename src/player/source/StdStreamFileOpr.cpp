/*
 * Indexes DHAV recordings by their key frames, and estimates times and frame count from video
 * headers near both ends. The walk goes from one valid header to the next, or on by a byte where
 * there is none, and numbers the entries relative to the first key frame. It adds entries and
 * trims the file size, but leaves the times and the frame count in the survey as it received them.
 */
#include "source/StdStreamFileOpr.h"

#include "framing/DhavHeader.h"

namespace vidro {

namespace {

constexpr std::int64_t kLookStride = 4086;
constexpr std::uint32_t kLargestIndexedFrame = 819200;
constexpr std::uint32_t kLargestLocatedFrame = 512000;

std::optional<DhavHeader> readValidHeader(ByteView bytes, std::uint32_t largest)
{
    const auto header = bytes.startsWith(kDhavMagic) ? DhavHeader::read(bytes) : std::nullopt;
    // The lower bound also keeps the walks moving, since a size of 0 would hold them at the same
    // offset.
    return header && header->frameSize >= 5 && header->frameSize <= largest ? header : std::nullopt;
}

// The video headers that begin in a block of the quick look, going by their magic alone.
std::vector<DhavHeader> videoHeadersIn(ByteView block)
{
    std::vector<DhavHeader> headers;
    // Stops 30 bytes before the end of the block, to leave room for the fields of a header found
    // last. The following block begins at the stride and covers the rest.
    for (std::int64_t offset = 0; offset < kLookStride; ++offset) {
        if (block.code(offset) != kDhavMagic)
            continue;
        const DhavHeader header = DhavHeader::fieldsOf(block.from(offset));
        if (header.type >= DhavHeader::Predicted && header.type <= DhavHeader::PredictedOther)
            headers.push_back(header);
    }
    return headers;
}

} // namespace

void StdStreamFileOpr::GetFileInfo(REF_VALUE_HEADER& header) const
{
    DhavHeader first;
    const auto takeFirstKey = [&first](ByteView block) {
        for (const DhavHeader& found : videoHeadersIn(block)) {
            // Each video header replaces the one before, until a key frame ends the search and
            // stays in first for takeLast.
            first = found;
            if (found.type == DhavHeader::Key)
                return true;
        }
        return false;
    };
    const auto takeLast = [&](ByteView block) {
        const std::vector<DhavHeader> found = videoHeadersIn(block);
        if (!found.empty()) {
            header.nStartTime = first.time;
            header.nEndTime = found.back().time;
            // Sequence 100 at the first key frame and 1600 at the last header give 1500 frames.
            header.nTotalFrames = found.back().sequence - first.sequence;
        }
        return !found.empty();
    };

    if (searchFromStart(kLookStride, takeFirstKey))
        searchFromEnd(kLookStride, takeLast);
}

bool StdStreamFileOpr::CreateIndex(FileSurvey& survey) const
{
    BlockReader reader(file());
    std::uint32_t base = 0;
    auto offset = static_cast<std::int64_t>(survey.header.nDataStart);
    while (survey.fileSize - offset >= static_cast<std::int64_t>(DhavHeader::kSize)) {
        const ByteView bytes = reader.read(offset, DhavHeader::kSize);
        if (!mayGoOn(survey) || bytes.size() < DhavHeader::kSize)
            return false;
        if (!bytes.startsWith(kDhavMagic) && survey.fileSize - offset < kTailSize)
            break;

        const auto header = readValidHeader(bytes, kLargestIndexedFrame);
        if (header && header->type == DhavHeader::Key) {
            // Key frames with sequences 100 and 150 are stored as 0 and 50.
            if (survey.entries.empty())
                base = header->sequence;
            survey.entries.push_back({static_cast<std::uint64_t>(offset), 0, header->sequence - base, 0, header->time});
        }
        offset += header ? header->frameSize : 1;
    }
    // The last frame may claim more bytes than are left, which would put the offset past the end.
    survey.fileSize = std::min(survey.fileSize, offset);
    return !survey.entries.empty();
}

std::optional<IFileOperator::Step> StdStreamFileOpr::stepAt(BlockReader& reader, std::int64_t offset) const
{
    const ByteView bytes = reader.read(offset, DhavHeader::kSize);
    if (bytes.size() < DhavHeader::kSize)
        return std::nullopt;
    const auto header = readValidHeader(bytes, kLargestLocatedFrame);
    if (!header)
        return Step();
    // Other valid headers are stepped over whole without being counted.
    return Step{header->frameSize, header->type == DhavHeader::Key || header->type == DhavHeader::Predicted};
}

} // namespace vidro
