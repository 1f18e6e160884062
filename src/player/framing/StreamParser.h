// The base of all framings: finds start codes in chunks of any size and joins the frames that span them.
// A frame that lies whole in a chunk is not copied.
#pragma once

#include "framing/CFrameList.h"
#include "framing/FrameRecord.h"

#include <optional>

namespace vidro {

class StreamParser {
public:
    explicit StreamParser(std::size_t bufferSize)
        : m_payloadLimit(bufferSize * 3 / 4)
    {
    }
    virtual ~StreamParser() = default;

    // False after a header that no time can be computed for; the rest of the chunk is then dropped.
    bool ParseData(ByteView chunk);
    virtual H264_FRAME_INFO* GetNextFrame() { return m_frames.GetDataNote(); }
    H264_FRAME_INFO* GetNextKeyFrame();
    // At the end of the data: a frame that was waiting for its successor to begin.
    virtual H264_FRAME_INFO* takeLastFrame() { return nullptr; }
    virtual void Reset();

protected:
    enum class Header { Parsed, Incomplete, Rejected, Fault };

    struct Frame {
        H264_FRAME_INFO record{};
        std::size_t headerSize = 0;
        std::size_t size = 0; // from this start code to the next

        void setLengths(std::size_t header, std::size_t payload);
    };

    virtual bool CheckSign(Code code) const = 0;
    // The bytes begin with a code that CheckSign accepted. An incomplete header is offered again with more bytes.
    virtual Header ParseOneFrame(ByteView bytes, Frame& frame) = 0;
    // Whether the bytes behind a frame, which may be few or none, can begin another.
    virtual bool CheckIfFrameValid(ByteView following) const = 0;
    // Sees every undamaged frame once its payload is there.
    virtual void inspectPayload(H264_FRAME_INFO&) {}

    CFrameList<H264_FRAME_INFO>& frames() { return m_frames; }

private:
    bool continuePending(Frame frame, ByteView chunk);
    bool scan(ByteView window);
    bool deliver(Frame& frame, const std::uint8_t* start, ByteView following);
    ByteView takeCarry();

    const std::size_t m_payloadLimit;
    CFrameList<H264_FRAME_INFO> m_frames;
    std::optional<Frame> m_pending; // its bytes so far are the carry
    Bytes m_carry;                  // kept for the next chunk
    Bytes m_joined;                 // an earlier carry, which ready frames point into
};

} // namespace vidro
