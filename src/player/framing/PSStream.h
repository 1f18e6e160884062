// MPEG-2 program streams as cameras send them: one pack for each H.264 picture, and A-law sound.
// Packets are parsed as pieces and joined while they are fetched, so a picture comes out when the next one begins.
// A header of the older FD framing stands in front of each payload handed out.
#pragma once

#include "framing/StreamParser.h"

namespace vidro {

class PSStream final : public StreamParser {
public:
    explicit PSStream(std::size_t bufferSize);

    H264_FRAME_INFO* GetNextFrame() override;
    H264_FRAME_INFO* takeLastFrame() override;
    void Reset() override;

private:
    bool CheckSign(Code code) const override;
    Header ParseOneFrame(ByteView bytes, Frame& frame) override;
    bool CheckIfFrameValid(ByteView following) const override;

    void addVideoPiece(H264_FRAME_INFO& piece);
    H264_FRAME_INFO* buildVideoFrame();
    void buildAudioFrame(H264_FRAME_INFO& piece);

    H264_FRAME_INFO m_opening{}; // the piece that opened the picture being joined
    Bytes m_joining;             // room for a header, then that picture so far
    Bytes m_video;               // the picture handed out last
    Bytes m_audio;
};

} // namespace vidro
