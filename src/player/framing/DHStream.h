// The older framing, in which 00 00 01 FD is the key frame. Only its key frames carry a time, a size and a rate.
#pragma once

#include "framing/StreamParser.h"

namespace vidro {

class DHStream final : public StreamParser {
public:
    enum : Code { Audio = 0x1F0, Predicted = 0x1FC, Key = 0x1FD, Still = 0x1FE };
    static constexpr std::size_t kShortHeaderSize = 8;
    static constexpr std::size_t kLongHeaderSize = 16;

    using StreamParser::StreamParser;

    // Of the long header of a key frame or still.
    static VideoFormat formatOf(ByteView header);

private:
    bool CheckSign(Code code) const override;
    Header ParseOneFrame(ByteView bytes, Frame& frame) override;
    bool CheckIfFrameValid(ByteView following) const override;
};

} // namespace vidro
