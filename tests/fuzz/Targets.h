// What is fuzzed: every entry point of outside input. A target may be given any bytes; it aborts when it sees a promise
// broken. The targets of Qt code expect a QCoreApplication.
#pragma once

#include "base/ByteView.h"

#include <array>

namespace fuzz {

using Seeds = std::vector<vidro::Bytes>;

// The player library. The first two bytes choose the chunk size and the parser; the rest is the stream.
void parser(vidro::ByteView input);
Seeds parserSeeds();

// A recorded file.
void indexWalk(vidro::ByteView input);
Seeds recordingSeeds();

void indexBlob(vidro::ByteView input);
Seeds blobSeeds();

// A camera.
void soap(vidro::ByteView input); // the first byte chooses the exchange; the rest is the camera's replies
Seeds soapSeeds();
void discovery(vidro::ByteView input); // the first byte chooses the sender; the rest is the datagram
Seeds discoverySeeds();
void rtsp(vidro::ByteView input); // the camera's side of the RTSP session
Seeds rtspSeeds();
void packer(vidro::ByteView input);
Seeds packerSeeds();

// A device's configuration.
void configuration(vidro::ByteView input); // libOstrel, given the device's answers
Seeds configurationSeeds();
void import(vidro::ByteView input); // an imported configuration file
Seeds importSeeds();
void site(vidro::ByteView input); // the site file of simulated devices
Seeds siteSeeds();

// Files that Talvo writes and reads back.
void map(vidro::ByteView input); // map.xml
Seeds mapSeeds();
void decoderSchemes(vidro::ByteView input); // DecoderXml.xml
Seeds decoderSchemeSeeds();

struct Target {
    const char* name;
    void (*run)(vidro::ByteView);
    Seeds (*seeds)();
    int replayRounds = 100; // fewer for those that talk over the network and wait
};

inline constexpr std::array<Target, 12> kTargets{{
    {"parser", parser, parserSeeds},
    {"index_walk", indexWalk, recordingSeeds},
    {"index_blob", indexBlob, blobSeeds},
    {"soap", soap, soapSeeds, 10},
    {"discovery", discovery, discoverySeeds},
    {"rtsp", rtsp, rtspSeeds, 10},
    {"packer", packer, packerSeeds},
    {"configuration", configuration, configurationSeeds},
    {"import", import, importSeeds},
    {"site", site, siteSeeds},
    {"map", map, mapSeeds},
    {"decoder_schemes", decoderSchemes, decoderSchemeSeeds},
}};

// A target's seeds: those made above, and the inputs that its fuzzing found and that are kept in kept/NAME/.
Seeds allSeeds(const Target& target);

} // namespace fuzz
