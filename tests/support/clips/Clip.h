// Video made by ffmpeg at test time, and ffmpeg as the witness of what is in a file. Failures throw.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace clips {

using Bytes = std::vector<std::uint8_t>;

struct Options {
    bool h265 = false;
    int width = 176;
    int height = 144;
    int frameRate = 25;
    int frames = 50;
    int keyInterval = 25;
    int bFrames = 0;
    int kilobitsPerSecond = 0; // 0: a fixed quality; otherwise grain is added, to give the bits something to do
    bool fullRange = false;
    std::string filter = {}; // of ffmpeg, to change the pictures
};

// No two of its pictures are alike. Groups of pictures are closed, and every key frame has its parameter sets.
struct Clip {
    struct Frame {
        Bytes data;
        bool key = false;
        // In frames from the first picture, as the encoder gives it: with B-frames the first frames are decoded
        // before the first picture is due, so that their time is below 0.
        long decodeTime = 0;
    };

    Options options;
    std::vector<Frame> frames;      // in decoding order
    std::time_t start = 1495713600; // of the first frame, for the framings
    bool withSound = false;         // the framings put soundOf(n) behind the frames, as soundsAfter() says
    std::uint8_t soundCodec = 14;   // A-law

    std::time_t timeOf(std::size_t frame) const { return start + static_cast<std::time_t>(frame) / options.frameRate; }
    Bytes elementaryStream() const;
    // The blocks of sound, by the picture they belong to, that a muxer puts behind a frame: those from its decode time
    // up to that of the next frame, and after the last frame all that are left. Sound n lasts as long as picture n.
    std::vector<std::size_t> soundsAfter(std::size_t frame) const;
    // By ffmpeg, in display order.
    std::vector<std::string> pictureSums() const;
};

Clip encode(const Options& options = {});

// 320 bytes that hold every G.711 code and no start code.
Bytes soundOf(std::size_t frame);

// The MD5 sum of each picture that ffmpeg decodes from a file.
std::vector<std::string> pictureSumsOf(const std::string& path);
std::string md5(const void* data, std::size_t size);
// Runs ffmpeg with these shell words, and returns its standard output.
Bytes ffmpeg(const std::string& arguments);

Bytes readFile(const std::string& path);
void writeFile(const std::string& path, const Bytes& bytes);

// A folder that is removed with the object.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string path(const std::string& name) const { return m_path + '/' + name; }
    // Returns the file's path.
    std::string write(const std::string& name, const Bytes& bytes) const;

private:
    std::string m_path;
};

} // namespace clips
