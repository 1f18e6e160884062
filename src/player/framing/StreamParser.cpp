/*
 * Cuts chunks into frames and queues a record for each. ParseData first completes what the last
 * chunk left over: either a pending frame of known size, or a few bytes that may begin a code or
 * header. Then scan goes through the rest, asking the derived class to recognise codes and read
 * headers. Records point into the chunk or into m_joined, so they must be used before the next
 * ParseData, which empties the queue.
 */
#include "framing/StreamParser.h"

#include <utility>

namespace vidro {

void StreamParser::Frame::setLengths(std::size_t header, std::size_t payload)
{
    headerSize = header;
    size = header + payload;
    record.nLength = static_cast<std::int64_t>(size);
    record.nFrameLength = static_cast<std::int64_t>(payload);
}

bool StreamParser::ParseData(ByteView chunk)
{
    m_frames.Reset();
    if (m_pending)
        return continuePending(*m_pending, chunk);
    if (m_carry.empty())
        return scan(chunk);
    append(m_carry, chunk);
    return scan(takeCarry());
}

H264_FRAME_INFO* StreamParser::GetNextKeyFrame()
{
    H264_FRAME_INFO* frame = GetNextFrame();
    while (frame && !isKeyFrame(*frame))
        frame = GetNextFrame();
    return frame;
}

void StreamParser::Reset()
{
    m_frames.Reset();
    m_pending.reset();
    m_carry.clear();
}

bool StreamParser::continuePending(Frame frame, ByteView chunk)
{
    // Never 0, since a frame is left pending only when bytes are missing. With a size of 5000 and
    // 3000 carried, a chunk of 1000 leaves it pending.
    const std::size_t need = frame.size - m_carry.size();
    append(m_carry, chunk.first(need));
    if (chunk.size() < need)
        return true;

    m_pending.reset();
    const ByteView rest = chunk.from(need);
    // If the frame proves damaged, its successor may begin inside the bytes just taken as payload,
    // so the whole chunk is searched.
    return scan(deliver(frame, takeCarry().data(), rest) ? rest : chunk);
}

bool StreamParser::scan(ByteView window)
{
    while (true) {
        const ByteView bytes = window.findCode([this](Code code) { return CheckSign(code); });
        if (bytes.empty()) {
            // A code may be split between chunks, so the last three bytes are kept. The carry is
            // empty whenever scan starts.
            append(m_carry, window.last(sizeof(Code) - 1));
            return true;
        }

        Frame frame;
        switch (ParseOneFrame(bytes, frame)) {
        case Header::Parsed:
            break;
        case Header::Incomplete:
            append(m_carry, bytes);
            return true;
        case Header::Rejected:
            window = bytes.from(sizeof(Code));
            continue;
        case Header::Fault:
            return false;
        }

        // The length of a damaged frame cannot be trusted, so the search goes on inside its payload.
        window = bytes.from(frame.headerSize);
        if (frame.size <= bytes.size()) {
            if (deliver(frame, bytes.data(), bytes.from(frame.size)))
                window = bytes.from(frame.size);
        } else if (frame.size - frame.headerSize < m_payloadLimit) {
            append(m_carry, bytes);
            m_pending = frame;
            return true;
        } else {
            // Too large to collect: the record is queued with both lengths 0, and the search goes
            // on behind the header.
            frame.record.nLength = 0;
            frame.record.nFrameLength = 0;
            m_frames.AddToDataList(frame.record);
        }
    }
}

bool StreamParser::deliver(Frame& frame, const std::uint8_t* start, ByteView following)
{
    // Every chunk comes in as writable memory, and the records hand it back so.
    frame.record.pHeader = const_cast<std::uint8_t*>(start);
    frame.record.pContent = frame.record.pHeader + frame.headerSize;

    // A damaged frame is still queued, but with a payload length of 0 and without inspectPayload.
    const bool intact = CheckIfFrameValid(following);
    if (intact)
        inspectPayload(frame.record);
    else
        frame.record.nFrameLength = 0;
    m_frames.AddToDataList(frame.record);
    return intact;
}

ByteView StreamParser::takeCarry()
{
    // Swapping leaves the joined bytes in place while scan fills a new carry, so the window and
    // the records stay valid.
    std::swap(m_joined, m_carry);
    m_carry.clear();
    return m_joined;
}

} // namespace vidro
