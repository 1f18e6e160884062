// Hands out the sound of a stream on a thread of its own, so that a slow listener does not hold up the pictures.
// The thread starts with the first block.
#pragma once

#include "base/ByteView.h"
#include "base/Threading.h"
#include "pipeline/PipelineOutput.h"

#include <array>

namespace vidro {

class AudioRender {
public:
    explicit AudioRender(PipelineOutput& output)
        : m_output(output)
    {
    }
    ~AudioRender() { stop(); }

    void init();
    void stop(); // joins the thread
    void SetPause(bool paused);
    void reset();

    // The block is dropped if there is no room within the limit.
    void write(const PCMFrame& block, Milliseconds limit);
    std::size_t chunkCount() const;

private:
    struct Chunk {
        Bytes pcm;
        PCMFrame format;
    };

    void run();

    PipelineOutput& m_output;
    std::condition_variable m_changed;
    mutable std::mutex m_mutex;
    std::array<Chunk, 50> m_chunks; // a ring, whose buffers are reused
    std::size_t m_first = 0;
    std::size_t m_count = 0;
    bool m_paused = false;
    bool m_stopped = true;
    COSThread m_thread;
};

} // namespace vidro
