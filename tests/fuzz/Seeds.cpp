/*
 * Makes the inputs that fuzzing and the replay test start from. One short clip is framed in
 * several recording formats; parserSeeds reuses those recordings, with two more streams, behind
 * the two bytes that the parser target takes for its settings. allSeeds puts the kept inputs
 * behind what the target's own function returns.
 */
#include "Targets.h"

#include "clips/Framings.h"
#include "export/AVIConver.h"
#include "framing/H264StreamParser.h"
#include "source/KeyFrameIndex.h"

#include <algorithm>
#include <filesystem>

using namespace vidro;
using clips::operator+; // NOLINT(misc-unused-using-decls)

namespace fuzz {

namespace {

// Nothing is decoded, so the frames are cut down to their parameter sets and a little more.
clips::Clip smallClip()
{
    clips::Clip clip = clips::encode({false, 176, 144, 25, 24, 6});
    clip.withSound = true;
    for (clips::Clip::Frame& frame : clip.frames)
        frame.data.resize(frame.key ? 90 : 30, 0x55);
    return clip;
}

// The frames go through the stream parser to the converter, whose file is read back while the
// folder object still lives.
Bytes asAvi(Bytes recording)
{
    const clips::Folder folder;
    AVIConver avi;
    avi.start(folder.path("avi").c_str());
    H264StreamParser parser;
    parser.ParseData(recording.data(), recording.size());
    while (const H264_FRAME_INFO* frame = parser.GetNextFrame())
        avi.proc(*frame);
    avi.stop();
    return clips::readFile(folder.path("avi"));
}

} // namespace

Seeds recordingSeeds()
{
    clips::Clip clip = smallClip();
    Seeds seeds;
    for (const auto& [name, framing] : clips::kFramings)
        seeds.push_back(framed(clip, framing));
    clip.frames.resize(8);
    seeds.push_back(asAvi(framed(clip)));
    return seeds;
}

Seeds parserSeeds()
{
    clips::Clip mpeg4 = smallClip();
    mpeg4.frames = {{clips::ffmpeg("-f lavfi -i color=size=32x32 -frames:v 1 -f m4v -"), true}};
    const Bytes text = Bytes{'T', 'E', 'X', 'T', 0, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'};

    Seeds streams = recordingSeeds();
    streams.push_back(framed(mpeg4, clips::Framing::ProgramStream));
    streams.push_back(clips::dhavFrame(0xF1, 6, 0, 0, {}, text));
    Seeds seeds;
    for (const Bytes& stream : streams) {
        // The parser target squares this code and adds 1, so 3 gives chunks of 10 bytes and 200
        // gives chunks of 40001. The 0 after it selects stream type 0 and the default buffer.
        for (const std::uint8_t chunkCode : {3, 200})
            seeds.push_back(Bytes{chunkCode, 0} + stream);
    }
    return seeds;
}

Seeds blobSeeds()
{
    const _DATETIME start = media::pack({2017, 5, 25, 12, 0, 0});
    const _DATETIME end = indexDateAfter(start, 2);
    return {KeyFrameIndex::toBlob({start, end, 24, 0, 1},
                                  {{0, 106, 0, 25, start}, {2264, 106, 6, 25, start}, {9056, 0, 24, 0, end}})};
}

Seeds allSeeds(const Target& target)
{
    Seeds seeds = target.seeds();
    const std::filesystem::path folder = std::filesystem::path(TALVO_FUZZ_KEPT) / target.name;
    std::vector<std::filesystem::path> kept;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            kept.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the seeds in the same order from run to run.
    std::sort(kept.begin(), kept.end());
    for (const std::filesystem::path& path : kept)
        seeds.push_back(clips::readFile(path.string()));
    return seeds;
}

} // namespace fuzz
