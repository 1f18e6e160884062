// Recognises the framing of a stream from its bytes, and hands them to the parser of that framing.
#pragma once

#include "VidroParser.h"
#include "framing/StreamParser.h"

#include <memory>

namespace vidro {

// One of VIDRO_FRAMING_*, by the headers that lie whole in the bytes.
int AutoScanStream(ByteView bytes);

class H264StreamParser {
public:
    static constexpr std::size_t kDefaultBufferSize = std::size_t{1024} * 1024;
    // Key frames of large pictures outgrow the default. Only what the frames need is ever allocated.
    static constexpr std::size_t kRecordingBufferSize = 2 * kDefaultBufferSize;

    explicit H264StreamParser(std::size_t bufferSize = kDefaultBufferSize)
        : m_bufferSize(bufferSize)
    {
    }

    // False while the framing is unknown, and on a fault in the data. The parser may write to the chunk.
    bool ParseData(std::uint8_t* chunk, std::size_t length);
    H264_FRAME_INFO* GetNextFrame() { return settledBy(m_parser ? m_parser->GetNextFrame() : nullptr); }
    H264_FRAME_INFO* GetNextKeyFrame() { return settledBy(m_parser ? m_parser->GetNextKeyFrame() : nullptr); }
    H264_FRAME_INFO* takeLastFrame() { return m_parser ? m_parser->takeLastFrame() : nullptr; }

    int GetStreamType() const { return m_streamType; }
    // Starts over. With VIDRO_FRAMING_UNKNOWN the framing is recognised anew.
    void setStreamType(int streamType);
    // Forgets the bytes held, and keeps the framing.
    void Reset();

private:
    ByteView sniff(ByteView chunk);
    // A key frame that the sniffer did not see, deep in a long chunk, still shows that there is video.
    H264_FRAME_INFO* settledBy(H264_FRAME_INFO* frame);

    const std::size_t m_bufferSize;
    int m_streamType = VIDRO_FRAMING_UNKNOWN;
    std::unique_ptr<StreamParser> m_parser;
    Bytes m_sniffed; // the last chunk behind the end of the one before, so that no header is missed between them
};

} // namespace vidro
