// Where a simulated stream gets its coded pictures: from an encoder that films the scene, or from a clip.
#pragma once

#include "Encoding.h"

#include <memory>

namespace halden::sim {

struct Shot;

class VideoSource {
public:
    virtual ~VideoSource() = default;

    virtual VideoCodec codec() const = 0;
    virtual int frameRate() const = 0;

    // One access unit, valid until the next call; empty after a failure.
    virtual Bytes next(const Shot& shot) = 0;
};

// Null when the encoder or the clip cannot be opened.
std::unique_ptr<VideoSource> openSceneEncoder(const Encoding& encoding);
std::unique_ptr<VideoSource> openClipLoop(const QString& path);

} // namespace halden::sim
