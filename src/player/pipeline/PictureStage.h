// Decodes frames and hands out their pictures. Every frame gets exactly one turn in the output, in display order, as a
// picture or as a miss, or unseen when its picture was dropped; that is what keeps frame numbers right when the
// decoder holds pictures back.
// Its owner locks it.
#pragma once

#include "base/Threading.h"
#include "codec/VideoDecoder.h"
#include "pipeline/PipelineOutput.h"
#include "pipeline/VideoFrame.h"

#include <deque>
#include <optional>

namespace vidro {

class PictureStage {
public:
    struct Progress {
        bool consumed = false; // if not, an earlier picture had to come out first: offer the frame again
        bool shown = false;
        // The turn of a frame whose picture was dropped, or, for a frame taken after a drain before any turn, the
        // turn drained in its place.
        bool passedUnseen = false;
    };

    explicit PictureStage(PipelineOutput& output)
        : m_output(output)
    {
    }

    Progress process(const VideoFrame& frame, ByteView data);
    // Forgets the frames so far, and waits for a key frame.
    void reset();

    // Pictures stay hidden until that of the last frame before finishLocate() has come out, which can take further
    // frames.
    void beginLocate();
    void finishLocate();
    bool isLocating() const { return m_locate.has_value(); }

    void freshVideo();
    // Without data before the first one.
    Picture lastPicture() { return {m_picture.empty() ? nullptr : m_picture.data(), m_pictureSize}; }
    // Of the latest turn. Needs no lock.
    StreamTime time() const { return m_time.get(); }

private:
    struct Turn {
        StreamTime time;
        bool shown = true;
    };

    struct Locate {
        std::uint64_t framesPassed = 0;
        std::optional<std::uint64_t> lastFrame;
        bool decoded = false;
    };

    Progress take(const VideoFrame& frame, ByteView data);
    bool mustDrainBefore(const VideoFrame& frame) const;
    bool drainOne();
    bool decodeVideo(ByteView data);
    bool passOldest(bool decoded);
    void passAllAsMissed();
    void endLocateIfDue();
    void endLocate();
    Picture copyPicture();

    PipelineOutput& m_output;
    std::unique_ptr<VideoDecoder> m_decoder;
    VideoCodec m_codec = VideoCodec::None;
    PictureSize m_size;         // of the frames in the decoder
    std::deque<Turn> m_waiting; // one for each frame that has not had its turn
    bool m_needsKey = true;
    bool m_draining = false;
    // Whether each turn drained before the frame taken last was unseen, for the frames taken after it until a turn
    // passes again: as many at most as the decoder held pictures back.
    std::deque<bool> m_drainedUnseen;
    bool m_passedUnseen = false;   // in the current call
    std::size_t m_turnsPassed = 0; // in the current call
    std::optional<Locate> m_locate;

    Bytes m_picture;
    PictureSize m_pictureSize;
    Guarded<StreamTime> m_time;
};

} // namespace vidro
