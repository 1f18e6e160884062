// Finds the picture size in the first bytes of a compressed frame, for containers that carry none.
#pragma once

#include "base/ByteView.h"

namespace vidro {

// The size is written on success only, the rate as soon as it has been read.
struct StreamProperties {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t rate = 0;
};

// Tries each header in the data until one gives a size.
bool Stream_Analyse(ByteView data, StreamProperties& found);
// The data begins with 00 00 01 and the NAL header of a sequence parameter set.
bool H264_Analyse(ByteView data, StreamProperties& found);
// The data begins with 00 00 01 B0. The rate is the resolution of the time increments.
bool Mpeg4_Analyse(ByteView data, StreamProperties& found);

} // namespace vidro
