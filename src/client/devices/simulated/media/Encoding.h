// How one stream of a simulated channel is encoded.
#pragma once

#include "devices/common/FramePacker.h"
#include "records/media/FxHeader.h"

#include <QString>

#include <algorithm>
#include <tuple>

namespace halden::sim {

struct Encoding {
    VideoCodec codec = VideoCodec::H264;
    int width = 0;
    int height = 0;
    int frameRate = 0;
    int kilobits = 0; // a second at most; 0 for no limit
    int keySeconds = 2;
    bool hasAudio = true;
    QString clip = {}; // a file to loop in place of the scene; it brings its own format

    // With every value in the range that the encoders and the framing take.
    Encoding bounded() const
    {
        Encoding safe = *this;
        safe.width = std::clamp(width, 160, 4096) & ~1;
        safe.height = std::clamp(height, 120, 3072) & ~1;
        safe.frameRate = std::clamp(frameRate, 1, media::kFxMaxFrameRate);
        safe.keySeconds = std::max(keySeconds, 1);
        return safe;
    }

    auto videoKey() const { return std::tie(codec, width, height, frameRate, kilobits, keySeconds, clip); }
};

} // namespace halden::sim
