// The 00 00 01 Ex framing, with 32-bit lengths and a millisecond counter. Its time stamps hold only the milliseconds.
#pragma once

#include "framing/StreamParser.h"

namespace vidro {

class QZStreamV2 final : public StreamParser {
public:
    enum : Code { Audio = 0x1EA, Key = 0x1EC, Predicted = 0x1ED, Still = 0x1EE, Information = 0x1F9 };
    static constexpr std::size_t kLongHeaderSize = 20;

    using StreamParser::StreamParser;

    // Of the long header of a key frame or still.
    static VideoFormat formatOf(ByteView header);

private:
    bool CheckSign(Code code) const override;
    Header ParseOneFrame(ByteView bytes, Frame& frame) override;
    bool CheckIfFrameValid(ByteView following) const override;

    bool parseKeyFrame(ByteView header, H264_FRAME_INFO& record);
    void parsePredictedFrame(ByteView header, H264_FRAME_INFO& record);

    VideoFormat m_format;
    FrameTime m_videoTime;
    std::time_t m_keyTime = 0;
    int m_keyCounter = 0;
};

} // namespace vidro
