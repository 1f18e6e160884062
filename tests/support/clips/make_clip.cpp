// Writes a generated clip to a file, and its bare video to FILE.raw.
#include "clips/Framings.h"

#include <iostream>
#include <map>

namespace {

constexpr const char* kUsage =
    "Usage: make_clip FILE [fx|ex|fd|dhav|ps] [h265] [sound] [NAME=NUMBER]...\n"
    "Names: width, height, rate, frames, keys (frames from one key frame to the next), bframes, kbps\n";

// Words are taken in order, so a later one overrides an earlier one. An unknown name or framing
// makes at() throw std::out_of_range, and a value that is no number makes stoi() throw
// std::invalid_argument; both are logic errors, for which main() prints the usage.
void makeClip(const std::string& path, const std::vector<std::string>& words)
{
    clips::Options options;
    // The map points into options, so the loop below sets its fields directly.
    const std::map<std::string, int*> numbers{{"width", &options.width},           {"height", &options.height},
                                              {"rate", &options.frameRate},        {"frames", &options.frames},
                                              {"keys", &options.keyInterval},      {"bframes", &options.bFrames},
                                              {"kbps", &options.kilobitsPerSecond}};
    const std::map<std::string, clips::Framing> framings(clips::kFramings.begin(), clips::kFramings.end());
    auto framing = clips::Framing::Fx;
    bool withSound = false;

    for (const std::string& word : words) {
        if (const std::size_t sign = word.find('='); sign != std::string::npos)
            *numbers.at(word.substr(0, sign)) = std::stoi(word.substr(sign + 1));
        else if (word == "h265")
            options.h265 = true;
        else if (word == "sound")
            withSound = true;
        else
            framing = framings.at(word);
    }

    clips::Clip clip = clips::encode(options);
    // Sound is no option of the encoder: it only changes what framed() writes, and the .raw file
    // stays video alone.
    clip.withSound = withSound;
    clips::writeFile(path, clips::framed(clip, framing));
    clips::writeFile(path + ".raw", clip.elementaryStream());
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        if (argc < 2)
            throw std::invalid_argument("no file");
        // With argc of at least 2 the range is valid, and empty when only the file is named.
        makeClip(argv[1], {argv + 2, argv + argc});
        // Both handlers fall through to the return of 1 below.
        return 0;
    } catch (const std::logic_error&) {
        std::cerr << kUsage;
    } catch (const std::exception& error) {
        std::cerr << "make_clip: " << error.what() << '\n';
    }
    return 1;
}
