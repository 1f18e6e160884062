/*
 * Makes short H.264 or H.265 clips from a test pattern with the ffmpeg program, and computes sums
 * by which decoded pictures can be compared. encode() builds the arguments, runs ffmpeg(), cuts
 * its output into frames and adds the decode times from a listing written in the same run.
 * pictureSumsOf() has a file decoded and returns one MD5 per picture. Intermediate files live in a
 * Folder, which removes itself, and a failing ffmpeg run ends in an exception.
 */
#include "clips/Clip.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

extern "C" {
#include <libavutil/md5.h>
}

namespace clips {

namespace {

// The encoded frames go to standard output, and their time stamps to the listing.
std::string encoderArguments(const Options& options, const std::string& listing)
{
    // The result passes through a shell, so the filter must be a single shell word and the
    // listing's path must hold no single quote.
    std::ostringstream words;
    words << "-f lavfi -i testsrc2=size=" << options.width << 'x' << options.height << ":rate=" << options.frameRate;
    if (!options.filter.empty())
        words << ',' << options.filter;
    // Noise that changes from frame to frame is hard to compress; the plain pattern could stay far
    // below the bit rate asked for.
    if (options.kilobitsPerSecond > 0)
        words << ",noise=alls=6:allf=t -b:v " << options.kilobitsPerSecond << 'k';
    words << " -frames:v " << options.frames << " -pix_fmt " << (options.fullRange ? "yuvj420p" : "yuv420p");
    words << (options.h265 ? " -c:v libx265 -x265-params log-level=none:info=0:pools=2:"
                           : " -c:v libx264 -threads 2 -x264-params ");
    // splitFrames() depends on these: aud=1 puts a delimiter before each frame, and
    // repeat-headers=1 a parameter set before each key frame. With scene cuts off and both
    // intervals equal, key frames come at fixed distances.
    words << "aud=1:repeat-headers=1:scenecut=0:open-gop=0:b-adapt=0:bframes=" << options.bFrames
          << ":keyint=" << options.keyInterval << ":min-keyint=" << options.keyInterval << " -preset veryfast";
    words << " -map 0:v -f tee '[f=" << (options.h265 ? "hevc" : "h264") << "]pipe:1|[f=framecrc]" << listing << "'";
    return words.str();
}

// Cuts at the access unit delimiters.
std::vector<Clip::Frame> splitFrames(const Bytes& stream, bool h265)
{
    std::vector<Clip::Frame> frames;
    // The start code is matched from its second byte on, so the cut falls before the leading zero
    // of 00 00 00 01. In H.265 the type sits one bit higher: 0x46 gives 35, a delimiter, and 0x42
    // gives 33, a sequence parameter set. In H.264, 0x09 gives 9 and 0x67 gives 7. Bytes before
    // the first delimiter are dropped; the others all land in a frame.
    for (std::size_t at = 0; at < stream.size(); ++at) {
        if (at + 4 < stream.size() && stream[at + 1] == 0 && stream[at + 2] == 0 && stream[at + 3] == 1) {
            const int type = h265 ? stream[at + 4] >> 1 & 0x3F : stream[at + 4] & 0x1F;
            if (type == (h265 ? 35 : 9))
                frames.emplace_back();
            else if (type == (h265 ? 33 : 7) && !frames.empty())
                frames.back().key = true;
        }
        if (!frames.empty())
            frames.back().data.push_back(stream[at]);
    }
    return frames;
}

// The second column of each frame's line, in units of one frame.
std::vector<long> decodeTimesIn(const Bytes& listing)
{
    std::istringstream lines(std::string(listing.begin(), listing.end()));
    std::vector<long> times;
    for (std::string line; std::getline(lines, line);) {
        // From "0, -1, 0, ..." the text after the first comma is " -1, 0, ...", of which stol()
        // reads -1. Times can be negative when there are B frames.
        if (!line.empty() && line[0] != '#')
            times.push_back(std::stol(line.substr(line.find(',') + 1)));
    }
    return times;
}

} // namespace

Clip encode(const Options& options)
{
    const Folder folder;
    Clip clip;
    clip.options = options;
    clip.frames = splitFrames(ffmpeg(encoderArguments(options, folder.path("frames"))), options.h265);
    const std::vector<long> decodeTimes = decodeTimesIn(readFile(folder.path("frames")));
    // Frames and times are paired by position, so both counts must match before they are joined.
    if (clip.frames.size() != static_cast<std::size_t>(options.frames) || decodeTimes.size() != clip.frames.size())
        throw std::runtime_error("the encoder gave " + std::to_string(clip.frames.size()) + " frames");
    for (std::size_t frame = 0; frame < clip.frames.size(); ++frame)
        clip.frames[frame].decodeTime = decodeTimes[frame];
    return clip;
}

Bytes Clip::elementaryStream() const
{
    Bytes stream;
    for (const Frame& frame : frames)
        stream.insert(stream.end(), frame.data.begin(), frame.data.end());
    return stream;
}

// Gives the numbers of the sounds due from this frame's decode time up to the next one's. With
// decode times -1, 0, 1, 2 the four frames get none, 0, 1, and 2 with 3: the last frame takes what
// is left. The frame must exist.
std::vector<std::size_t> Clip::soundsAfter(std::size_t frame) const
{
    const long count = static_cast<long>(frames.size());
    const long end = frame + 1 < frames.size() ? std::min(frames[frame + 1].decodeTime, count) : count;
    std::vector<std::size_t> sounds;
    for (long time = std::max(frames[frame].decodeTime, 0L); time < end; ++time)
        sounds.push_back(static_cast<std::size_t>(time));
    return sounds;
}

std::vector<std::string> Clip::pictureSums() const
{
    // The temporary Folder lives until the whole expression is done, so the file is there while
    // ffmpeg reads it.
    return pictureSumsOf(Folder().write(options.h265 ? "clip.hevc" : "clip.h264", elementaryStream()));
}

// Byte i is frame + 7 * i modulo 256: sound 3 begins 3, 10, 17. Sounds 256 apart are equal.
Bytes soundOf(std::size_t frame)
{
    Bytes sound(320);
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] = static_cast<std::uint8_t>(frame + 7 * i);
    return sound;
}

std::vector<std::string> pictureSumsOf(const std::string& path)
{
    // With passthrough, pictures are neither dropped nor repeated to even out the frame rate, so
    // the sums match the decoded pictures one to one.
    const Bytes listing = ffmpeg("-threads 1 -i '" + path + "' -an -fps_mode passthrough -f framemd5 -");
    std::istringstream lines(std::string(listing.begin(), listing.end()));
    std::vector<std::string> sums;
    for (std::string line; std::getline(lines, line);) {
        if (line[0] != '#')
            sums.push_back(line.substr(line.rfind(' ') + 1));
    }
    return sums;
}

std::string md5(const void* data, std::size_t size)
{
    std::array<std::uint8_t, 16> sum{};
    av_md5_sum(sum.data(), static_cast<const std::uint8_t*>(data), size);
    std::string text;
    // High half first, in lower case: 0xA7 becomes "a7", the form that framemd5 prints too.
    for (const std::uint8_t byte : sum)
        text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return text;
}

Bytes ffmpeg(const std::string& arguments)
{
    const std::string command = "ffmpeg -nostdin -v error " + arguments;
    std::FILE* pipe = popen(command.c_str(), "re");
    Bytes output;
    std::array<std::uint8_t, 65536> block{};
    while (const std::size_t count = pipe ? std::fread(block.data(), 1, block.size(), pipe) : 0)
        output.insert(output.end(), block.begin(), block.begin() + count);
    // pclose() waits for the program to end, so files that it wrote are complete once this
    // function returns.
    if (!pipe || pclose(pipe) != 0)
        throw std::runtime_error("failed: " + command);
    return output;
}

Bytes readFile(const std::string& path)
{
    Bytes bytes(std::filesystem::file_size(path));
    std::ifstream(path, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    // Flushed here, as an error that shows only when the destructor closes the file would go
    // unnoticed.
    if (!file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())).flush())
        throw std::runtime_error("cannot write " + path);
}

Folder::Folder()
    : m_path(std::filesystem::temp_directory_path() / "talvo-clips-XXXXXX")
{
    // mkdtemp() replaces the X's within m_path itself, which then holds the real path.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("cannot create " + m_path);
}

Folder::~Folder()
{
    // With an error code remove_all() reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// The returned path is good only as long as this Folder lives.
std::string Folder::write(const std::string& name, const Bytes& bytes) const
{
    writeFile(path(name), bytes);
    return path(name);
}

} // namespace clips
