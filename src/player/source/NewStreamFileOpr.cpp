/*
 * Indexes recordings by walking from header to header, and estimates their length from dated
 * headers near both ends. Where no usable header begins, the walk moves on by one byte until it
 * meets the next. indexFrame stores key frames and keeps the running count in the survey, then
 * closeIndex adds the times and the closing entry. stepAt judges a single offset without a survey,
 * for finding the end of a frame.
 */
#include "source/NewStreamFileOpr.h"

#include "records/media/FxHeader.h"

namespace vidro {

using media::FxHeader;
using media::FxKind;
using media::kFxLongHeaderSize;

namespace {

constexpr std::int64_t kLookStride = 4096;
constexpr std::int64_t kLargestKeyFrame = 1048576;
constexpr std::int64_t kLargestPredictedFrame = 819200;

// In files the sequence byte counts as the top of the length, and the image mode as the top of the rate.
std::int64_t storedSize(const FxHeader& header)
{
    return static_cast<std::int64_t>(header.frameSize()) + (std::int64_t{header.sequence} << 24);
}

std::uint64_t storedRate(const FxHeader& header)
{
    return header.frameRate | header.imageMode << 5;
}

// The first header in the block that carries a date and a rate.
ByteView findDatedHeader(ByteView block)
{
    const ByteView found = block.findCode([](Code code) { return code == 0x1FC || code == 0x1FB; });
    // A hit in the last 20 bytes is dropped. The date ends 12 bytes into a header and might be cut
    // off here, while the overlapping block holds it whole.
    return found.data() - block.data() < kLookStride ? found : ByteView();
}

// Returns how far to move on.
std::int64_t indexFrame(const FxHeader& header, std::int64_t offset, FileSurvey& survey)
{
    std::uint64_t& count = survey.header.nTotalFrames;
    const std::int64_t size = storedSize(header);
    const bool whole = offset + size <= survey.fileSize;

    switch (header.kind) {
    case FxKind::Audio:
        return size;
    case FxKind::Predicted:
        if (size > kLargestPredictedFrame)
            return 1;
        // A predicted frame counts only when it is whole and a key frame has been stored before
        // it, from which it can be reached.
        count += whole && !survey.entries.empty() ? 1 : 0;
        return size;
    case FxKind::Key:
        if (whole && size <= kLargestKeyFrame) {
            // The count is taken before this frame is added: a key frame, 24 predicted ones and
            // another key frame give the numbers 0 and 25.
            survey.entries.push_back({static_cast<std::uint64_t>(offset), static_cast<std::uint64_t>(size), count,
                                      storedRate(header), header.time});
        }
        ++count;
        return size <= kLargestKeyFrame ? size : 1;
    default:
        return 1;
    }
}

bool closeIndex(FileSurvey& survey)
{
    // The rate is a divisor below, so 0 has to end here.
    if (survey.entries.empty() || survey.entries.back().nFrameRate == 0)
        return false;
    const _INDEX_INFO last = survey.entries.back();
    REF_VALUE_HEADER& header = survey.header;
    header.nStartTime = survey.entries.front().nDateTime;
    // With 100 frames, the last key frame at 75 and a rate of 25, the end is one second after that
    // key frame.
    header.nEndTime = indexDateAfter(last.nDateTime, (header.nTotalFrames - last.nFrameNum) / last.nFrameRate);
    // Gives the last real key frame a successor, which lets secondsAtFrame interpolate behind it
    // too.
    survey.entries.push_back({static_cast<std::uint64_t>(survey.fileSize), 0, header.nTotalFrames, 0, header.nEndTime});
    return true;
}

} // namespace

void NewStreamFileOpr::GetFileInfo(REF_VALUE_HEADER& header) const
{
    _DATETIME date;
    std::uint64_t rate = 0;
    const auto takeDate = [&](ByteView block) {
        const ByteView found = findDatedHeader(block);
        if (!found.empty()) {
            date = {found.u32(8)};
            rate = found[5];
        }
        return !found.empty();
    };

    if (!searchFromStart(kLookStride, takeDate))
        return;
    const _DATETIME start = date;
    if (!searchFromEnd(kLookStride, takeDate))
        return;

    media::CalendarTime end = media::unpack(date);
    // The last second counts in full. 59 becomes 60, so nothing has to carry into the minute:
    // 10:00:00 to 10:00:60 at a rate of 25 makes 1500 frames.
    end.second = std::min(end.second + 1, 60);
    header.nStartTime = start;
    header.nEndTime = media::pack(end);
    header.nTotalFrames = GetTimeInterVal(header.nEndTime, start) * rate;
}

bool NewStreamFileOpr::CreateIndex(FileSurvey& survey) const
{
    BlockReader reader(file());
    survey.header.nTotalFrames = 0;
    auto offset = static_cast<std::int64_t>(survey.header.nDataStart);
    while (survey.fileSize - offset >= static_cast<std::int64_t>(kFxLongHeaderSize)) {
        const ByteView bytes = reader.read(offset, kFxLongHeaderSize);
        if (!mayGoOn(survey) || bytes.size() < kFxLongHeaderSize)
            return false;
        const auto header = media::readFxHeader(bytes.data(), bytes.size());
        if (bytes.code() >> 8 != 1 && survey.fileSize - offset < kTailSize)
            break;
        // An information frame near the end must not be taken for the tail, with the pictures behind it.
        const bool isInformation = header && header->kind == FxKind::Information;
        if (isInformation && reader.read(offset + storedSize(*header), 3).mayStartWith(0x100))
            offset += storedSize(*header);
        else
            offset += header ? indexFrame(*header, offset, survey) : 1;
    }
    // The size in the last header can carry the offset past the end, while a dropped tail leaves
    // it short of the end. The smaller value covers both.
    survey.fileSize = std::min(survey.fileSize, offset);
    return closeIndex(survey);
}

std::optional<IFileOperator::Step> NewStreamFileOpr::stepAt(BlockReader& reader, std::int64_t offset) const
{
    constexpr Code kKeyFrameExtension = 0x1F1;

    const ByteView bytes = reader.read(offset, kFxLongHeaderSize);
    if (bytes.size() < kFxLongHeaderSize)
        return std::nullopt;
    if (bytes.code() == kKeyFrameExtension && bytes.u32(12) <= kLargestKeyFrame)
        return Step{static_cast<std::int64_t>(kFxLongHeaderSize + bytes.u32(12)), false};

    const auto header = media::readFxHeader(bytes.data(), bytes.size());
    // A sequence byte above 0 means a size of 16 MiB or more, so such a header is passed by one
    // byte.
    if (!header || header->kind == FxKind::Information || header->kind == FxKind::Picture || header->sequence != 0)
        return Step();
    return Step{storedSize(*header), header->kind != FxKind::Audio};
}

} // namespace vidro
