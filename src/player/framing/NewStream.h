// The 00 00 01 Fx framing: that of our own streams and recordings.
#pragma once

#include "framing/StreamParser.h"

namespace vidro {

class NewStream final : public StreamParser {
public:
    using StreamParser::StreamParser;

    void Reset() override;

private:
    bool CheckSign(Code code) const override;
    Header ParseOneFrame(ByteView bytes, Frame& frame) override;
    bool CheckIfFrameValid(ByteView following) const override;

    void parseKeyFrame(const media::FxHeader& header, H264_FRAME_INFO& record);
    bool followsInSequence(std::uint8_t sequence);

    VideoFormat m_format;
    FrameTime m_time;
    std::time_t m_keyTime = 0;
    std::uint32_t m_framesSinceKey = 0;
    std::uint8_t m_sequence = 0;
};

} // namespace vidro
