/*
 * Builds a key-frame index for an AVI file from the index that follows its chunks, and measures
 * single chunks for stepping through them. CreateIndex first works out the layout, then turns
 * flagged video entries into survey entries while counting all video chunks, and dates them last,
 * since that needs the finished list. A failure can leave the survey partly filled.
 */
#include "source/AviStreamOperation.h"

#include "framing/AviFormat.h"

namespace vidro {

namespace {

struct AviLayout {
    std::size_t headerLength = 0; // up to the first chunk
    std::uint32_t frameRate = 0;
    std::int64_t indexSizeAt = 0;
};

std::optional<AviLayout> readLayout(const InputFile& file, std::int64_t dataStart)
{
    BlockReader reader(file);
    const ByteView header = reader.read(dataStart, avi::kHeaderSize);
    const ByteView list = header.from(sizeof(Code)).findCode([](Code code) { return code == avi::kChunkList; });
    if (list.empty())
        return std::nullopt;

    AviLayout layout;
    layout.headerLength = list.data() - header.data() + sizeof(Code);
    // The list's size stands just before its code and counts from that code. With the code at 2040
    // and a size of 10000, headerLength is 2044, the chunks end at 12040, and past the index's own
    // 4-byte code its size is at 12044.
    layout.indexSizeAt = static_cast<std::int64_t>(layout.headerLength + header.u32(layout.headerLength - 8));
    const ByteView stream =
        header.first(layout.headerLength).findCode([](Code code) { return code == codeOf("vids"); });
    // Rate over scale: 25000 / 1000 gives 25, and 30000 / 1001 is cut to 29. A missing or zero
    // scale leaves 0, which CreateIndex refuses.
    if (stream.size() >= 28 && stream.u32(20) != 0)
        layout.frameRate = stream.u32(24) / stream.u32(20);
    return layout;
}

bool isVideoChunk(Code tag)
{
    return tag == avi::kVideoChunk || tag == avi::kPlainVideoChunk;
}

void indexChunk(ByteView entry, const AviLayout& layout, FileSurvey& survey)
{
    if (!isVideoChunk(entry.code()))
        return;
    // Offsets of this kind of chunk count from the list's code, those of the plain kind from 0.
    const std::uint64_t origin = entry.code() == avi::kVideoChunk ? layout.headerLength - sizeof(Code) : 0;
    if (entry.u32(4) != 0 && origin + entry.u32(8) < static_cast<std::uint64_t>(layout.indexSizeAt))
        survey.entries.push_back({origin + entry.u32(8), entry.u32(12), survey.header.nTotalFrames, 0, {}});
    // Counts the other video chunks too, so a key frame's number is its place among all frames.
    ++survey.header.nTotalFrames;
}

// Only the first key frame's date is read. A file without one is timed from now.
void assignDates(BlockReader& reader, std::uint32_t frameRate, FileSurvey& survey)
{
    // Needs at least one entry, which CreateIndex checks before the call.
    const auto firstChunk = static_cast<std::int64_t>(survey.entries.front().nFilePos);
    const ByteView data = reader.read(firstChunk, 32).from(avi::kChunkHeaderSize);
    const _DATETIME base = avi::dateOfKeyFrame(data).value_or(media::toDateTime(std::time(nullptr)));
    // At 25 frames a second, frame 250 is dated 10 seconds after the base.
    for (_INDEX_INFO& entry : survey.entries)
        entry.nDateTime = indexDateAfter(base, entry.nFrameNum / frameRate);
    survey.header.nStartTime = survey.entries.front().nDateTime;
    survey.header.nEndTime = survey.entries.back().nDateTime;
}

} // namespace

std::size_t AviStreamOperation::GetAVIHeaderLen() const
{
    return readLayout(file(), 0).value_or(AviLayout()).headerLength;
}

bool AviStreamOperation::CreateIndex(FileSurvey& survey) const
{
    const auto layout = readLayout(file(), static_cast<std::int64_t>(survey.header.nDataStart));
    if (!layout || layout->frameRate == 0)
        return false;
    BlockReader reader(file());
    const ByteView indexSize = reader.read(layout->indexSizeAt, 4);
    if (indexSize.size() < 4)
        return false;

    survey.fileSize = layout->indexSizeAt;
    survey.header.nTotalFrames = 0;
    std::int64_t offset = layout->indexSizeAt + 4;
    for (auto left = indexSize.u32(0) / avi::kIndexEntrySize; left > 0; --left, offset += avi::kIndexEntrySize) {
        const ByteView entry = reader.read(offset, avi::kIndexEntrySize);
        // A cut-off index fails as a whole instead of passing for a shorter one.
        if (!mayGoOn(survey) || entry.size() < avi::kIndexEntrySize)
            return false;
        indexChunk(entry, *layout, survey);
    }
    if (survey.entries.empty())
        return false;
    assignDates(reader, layout->frameRate, survey);
    return true;
}

std::optional<IFileOperator::Step> AviStreamOperation::stepAt(BlockReader& reader, std::int64_t offset) const
{
    const ByteView chunk = reader.read(offset, avi::kChunkHeaderSize);
    // Too few bytes for a chunk header give no step at all, unlike an unfamiliar chunk, which
    // gives a default one.
    if (chunk.size() < avi::kChunkHeaderSize)
        return std::nullopt;
    if (!isVideoChunk(chunk.code()) && chunk.code() != avi::kAudioChunk)
        return Step();
    return Step{static_cast<std::int64_t>(avi::kChunkHeaderSize + chunk.u32(4)), isVideoChunk(chunk.code())};
}

} // namespace vidro
