// Builds one AVI file from Fx frames. Any thread may add frames.
#pragma once

#include "VidroTypes.h"
#include "base/File.h"
#include "codec/AudioDecoder.h"
#include "records/media/FxHeader.h"

#include <mutex>
#include <string>

namespace vidro {

struct AviLimits {
    std::size_t entriesInMemory = 300000; // of the index; more go to a side file, "<path>.idx"
    std::uint64_t fileSize = 0xFFFFFFFF;
};

class AviWriter {
public:
    explicit AviWriter(AviLimits limits = {})
        : m_limits(limits)
    {
    }

    bool create(const std::string& path);
    // True when the frame was written, or held to go in front of the next predicted frame.
    bool addFrame(ByteView frame, const H264_FRAME_INFO& info);
    // Writes the index and the header. False without a key frame, on a failed write, and the second time.
    bool finish();
    // After finish(): whether frames are missing, because the file had reached its limit or a write failed.
    bool hasLostFrames() const;

private:
    bool addKeyFrame(const media::FxHeader& header, ByteView payload);
    bool addPredictedFrame(ByteView payload);
    bool addAudioFrame(const H264_FRAME_INFO& info, ByteView payload);
    void holdInformation(ByteView frame);

    bool writeChunk(Code tag, bool key, ByteView prefix, ByteView data);
    bool writeIndex();
    Bytes makeHeader() const;
    void writeVideoStream(ByteWriter& header) const;
    void writeAudioStream(ByteWriter& header) const;

    const AviLimits m_limits;

    mutable std::mutex m_mutex;
    OutputFile m_file;
    std::uint64_t m_length = 0; // up to the end of the chunks
    bool m_full = false;
    bool m_failed = false;

    std::optional<media::FxHeader> m_lastKey;
    std::uint32_t m_videoFrames = 0;
    Bytes m_information;

    AudioDecoder m_audioDecoder;
    int m_sampleRate = 0;
    std::uint32_t m_samples = 0;

    std::uint64_t m_indexSize = 0; // in bytes, the side file included
    Bytes m_index;
    std::string m_sidePath;
    OutputFile m_sideFile;
};

} // namespace vidro
