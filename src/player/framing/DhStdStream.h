// The DHAV framing: a header with a checksum, extension blocks, the payload and a trailer.
#pragma once

#include "framing/DhavHeader.h"
#include "framing/StreamParser.h"

namespace vidro {

class DhStdStream : public StreamParser {
public:
    explicit DhStdStream(std::size_t bufferSize, Code magic = kDhavMagic)
        : StreamParser(bufferSize)
        , m_magic(magic)
    {
    }

    void Reset() override;

protected:
    // Nothing for a header that is not valid.
    virtual std::optional<DhavHeader> readHeader(ByteView bytes) const { return DhavHeader::read(bytes); }

private:
    bool CheckSign(Code code) const override { return code == m_magic; }
    Header ParseOneFrame(ByteView bytes, Frame& frame) override;
    bool CheckIfFrameValid(ByteView following) const override { return following.mayStartWith(m_magic); }
    void inspectPayload(H264_FRAME_INFO& record) override;

    void parsePredictedFrame(const DhavHeader& header, Frame& frame);

    const Code m_magic;
    FrameTime m_time;
    std::uint32_t m_sequence = 0;
    int m_encodeType = VIDRO_ENCODE_H264;
};

// The JFAV framing, which differs in its magic and its type codes. The sniffer never chooses it.
class StdStream final : public DhStdStream {
public:
    explicit StdStream(std::size_t bufferSize)
        : DhStdStream(bufferSize, kJfavMagic)
    {
    }

private:
    std::optional<DhavHeader> readHeader(ByteView bytes) const override;
};

} // namespace vidro
