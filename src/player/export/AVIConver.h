// Turns parsed Fx frames into an AVI file: those being played, or on a thread of its own those of a recorded file.
#pragma once

#include "base/Threading.h"
#include "export/AviWriter.h"

#include <atomic>

namespace vidro {

class AVIConver {
public:
    bool start(const char* path) { return m_writer.create(path); }
    // Takes every frame in stream order. After a damaged one nothing is written until the next key frame.
    void proc(const H264_FRAME_INFO& frame);
    // True when the file is complete.
    bool stop() { return m_writer.finish() && !hasLostFrames(); }
    bool hasLostFrames() const { return m_writer.hasLostFrames(); }

private:
    AviWriter m_writer;
    bool m_synced = false;
};

// Converts one file at a time.
class FileConverter {
public:
    ~FileConverter();

    // First waits for the conversion before it. The destination is not touched unless the source is an Fx recording.
    bool StartConvert(const char* source, const char* destination, ConvertProgressCallBack progress,
                      unsigned long user);

private:
    struct Job;
    void ConvertFileThreadFunc(Job& job) const;

    std::atomic<bool> m_abandoned{false};
    std::mutex m_mutex;
    COSThread m_thread;
};

} // namespace vidro
