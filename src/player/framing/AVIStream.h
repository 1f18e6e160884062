// An AVI file read as a stream: the formats from its header, then its video and audio chunks, but not its index.
#pragma once

#include "framing/StreamParser.h"

namespace vidro {

class AVIStream final : public StreamParser {
public:
    using StreamParser::StreamParser;

    void Reset() override;

private:
    enum class Section { FileHeader, AudioHeader, Chunks, Index };

    bool CheckSign(Code code) const override;
    Header ParseOneFrame(ByteView bytes, Frame& frame) override;
    bool CheckIfFrameValid(ByteView following) const override;
    void inspectPayload(H264_FRAME_INFO& record) override;

    bool readStructure(ByteView bytes);
    ByteView takeInformationFrames(const H264_FRAME_INFO& record);
    bool holdsParameterSet(ByteView data) const;

    Section m_section = Section::FileHeader;
    VideoFormat m_format{VIDRO_ENCODE_H264, 0, 0, 0};
    int m_bitsPerSample = 8;
    int m_sampleRate = 8000;
};

} // namespace vidro
