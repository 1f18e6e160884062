// What a pipeline is set up with, and where its results go.
#pragma once

#include "VidroTypes.h"
#include "base/Media.h"

namespace vidro {

// Called on the pipeline's threads and on those that feed or step it; the picture calls never at the same time.
class PipelineOutput {
public:
    // The picture may be changed in place; it stays so for repeats and snapshots.
    virtual void onPicture(const Picture& picture) = 0;
    virtual void onPictureRepeated(const Picture& picture) = 0;
    // A frame has had its turn without giving a picture.
    virtual void onPictureMissed() = 0;
    // The picture has no data when none could be decoded. The frames are counted from the start of the locate.
    virtual void onLocated(const Picture& picture, std::uint64_t framesPassed) = 0;
    virtual void onSound(const PCMFrame& block) = 0;
    virtual void onFrameParsed(H264_FRAME_INFO& frame) = 0;

protected:
    ~PipelineOutput() = default;
};

enum class PipelineMode { File, PacedStream, RealTime };

constexpr int kNormalSpeed = 25;
constexpr int kDefaultFluency = 4;
constexpr int kUnpacedFluency = 1;

struct DecodeOption {
    std::size_t pictureBufferCount = 16;
    PipelineMode mode = PipelineMode::File;
    bool decodeOnly = false; // everything is handed out as soon as it is decoded
    bool talk = false;       // plays sound without waiting for video, and keeps its delay short
};

} // namespace vidro
