// Describes a compressed frame on its way to the decoder. Each carries its own format, so that a change of size or
// codec takes effect in its turn.
#pragma once

#include "pipeline/StreamTime.h"

namespace vidro {

struct VideoFrame {
    // A skipped frame is counted but not decoded, and neither it nor the end of the data has any bytes.
    enum Kind { Key, Predicted, Skipped, End };

    Kind kind = End;
    VideoCodec codec = VideoCodec::H264;
    PictureSize size;
    StreamTime time;
    bool dated = false;      // a key frame that brought its own time
    bool timeJumped = false; // and one that does not follow from the frames before
    // Decoded all the same, as the frames after it may be decoded from it, but its turn passes unseen.
    bool pictureDropped = false;

    bool hasData() const { return kind == Key || kind == Predicted; }
};

} // namespace vidro
