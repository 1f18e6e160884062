/*
 * Drives the player library with arbitrary bytes. parser pushes them through the stream parser in
 * chunks and converts the frames that come out; indexWalk builds an index from them as a
 * recording; indexBlob takes them as an index for a fixed recording. Both index targets use
 * locateWith, which seeks and reads through CDataManager. Broken promises abort through require,
 * while touch lets the sanitizers see bad pointers.
 */
#include "Targets.h"

#include "Promises.h"

#include "export/AVIConver.h"
#include "framing/H264StreamParser.h"
#include "source/CDataManager.h"

#include <sys/mman.h>
#include <unistd.h>

using namespace vidro;

namespace fuzz {

namespace {

void inspect(const H264_FRAME_INFO& frame)
{
    require(frame.nType >= VIDRO_FRAME_VIDEO && frame.nType <= VIDRO_FRAME_INFORMATION);
    require(frame.nFrameLength <= frame.nLength);
    touch(frame.pContent, frame.nFrameLength);
    if (frame.pHeader && frame.nFrameLength > 0)
        touch(frame.pHeader, frame.nLength);
}

std::string fileHolding(ByteView bytes)
{
    // One file in memory serves every call and is emptied first, so a path stands for the latest
    // bytes only.
    static const int descriptor = memfd_create("recording", MFD_CLOEXEC);
    require(ftruncate(descriptor, 0) == 0
            && pwrite(descriptor, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
    return "/proc/self/fd/" + std::to_string(descriptor);
}

void lookUp(const KeyFrameIndex& index)
{
    const std::uint64_t total = index.totalFrames();
    // With no frames, total - 1 wraps to the largest 64-bit value, so lookups far past the end are
    // tried too.
    for (const std::uint64_t value : {std::uint64_t{0}, std::uint64_t{1500}, total / 2, total, total - 1}) {
        index.keyFrame(index.entryOfFrame(value));
        index.keyFrame(index.entryOfTime(value));
        index.secondsAtFrame(value);
    }
}

void locateWith(ByteView blob, const std::string& path)
{
    CDataManager source;
    if (!source.SetIndexInfo(blob))
        return;
    lookUp(*source.index());
    if (!source.Open(path.c_str(), [] {}))
        return;

    Bytes buffer(4096);
    source.ReOpen();
    for (const std::uint64_t frame : {std::uint64_t{0}, source.GetTotalFrames() / 2, source.GetTotalFrames() - 1}) {
        if (source.SetCurrentFrameNum(frame)) {
            while (source.ReadOneFrame(buffer) > 0) {
            }
        }
        require(source.Read(buffer) >= 0);
    }
}

} // namespace

void parser(ByteView input)
{
    if (input.size() < 2)
        return;
    // Squaring reaches from 1 byte for 0 to 65026 for 255.
    const std::size_t chunkSize = 1 + std::size_t{input[0]} * input[0];
    // In the second byte the low four bits give the stream type, 0x10 the small buffer, 0x20 a
    // reset and 0x40 leave to skip frames.
    H264StreamParser parser((input[1] & 0x10) != 0 ? 400 : H264StreamParser::kDefaultBufferSize);
    parser.setStreamType(input[1] & 0x0F);
    if (parser.GetStreamType() != VIDRO_FRAMING_UNKNOWN && (input[1] & 0x20) != 0)
        parser.Reset();
    AVIConver avi;
    avi.start("/dev/null");

    for (ByteView rest = input.from(2); !rest.empty(); rest = rest.from(chunkSize)) {
        // A buffer of its own for each chunk shows up any pointer kept into an earlier one.
        Bytes chunk(rest.begin(), rest.first(chunkSize).end());
        parser.ParseData(chunk.data(), chunk.size());
        // Skipping GetNextFrame makes the next ParseData meet frames not yet taken.
        const bool leavesFrames = (input[1] & 0x40) != 0 && chunk[0] % 4 == 1;
        while (const H264_FRAME_INFO* frame = leavesFrames ? nullptr : parser.GetNextFrame()) {
            inspect(*frame);
            avi.proc(*frame);
        }
    }
    if (const H264_FRAME_INFO* frame = parser.takeLastFrame())
        inspect(*frame);
    avi.stop();
}

void indexWalk(ByteView input)
{
    const std::string path = fileHolding(input);
    InputFile file;
    require(file.open(path.c_str()));
    FileSurvey survey{recogniseFile(file), file.size(), {}};
    const auto walker = IFileOperator::create(survey.header.nFileType, file);
    walker->GetFileInfo(survey.header);
    if (walker->CreateIndex(survey)) {
        require(survey.fileSize <= file.size());
        lookUp(KeyFrameIndex(survey.header, survey.entries));
        locateWith(KeyFrameIndex::toBlob(survey.header, survey.entries), path);
    }
}

void indexBlob(ByteView input)
{
    static const Bytes recording = recordingSeeds().front();
    // The blob need not describe this recording, so its positions may point anywhere in or beyond
    // it.
    locateWith(input, fileHolding(recording));
}

} // namespace fuzz
