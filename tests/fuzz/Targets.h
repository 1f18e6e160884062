// What is fuzzed in the player library. A target may be given any bytes; it aborts when it sees a promise broken.
#pragma once

#include "base/ByteView.h"

#include <array>

namespace fuzz {

using Seeds = std::vector<vidro::Bytes>;

// The first two bytes choose the chunk size and the parser; the rest is the stream.
void parser(vidro::ByteView input);
Seeds parserSeeds();

// A recorded file.
void indexWalk(vidro::ByteView input);
Seeds recordingSeeds();

void indexBlob(vidro::ByteView input);
Seeds blobSeeds();

struct Target {
    const char* name;
    void (*run)(vidro::ByteView);
    Seeds (*seeds)();
};

inline constexpr std::array<Target, 3> kTargets{
    {{"parser", parser, parserSeeds}, {"index_walk", indexWalk, recordingSeeds}, {"index_blob", indexBlob, blobSeeds}}};

} // namespace fuzz
