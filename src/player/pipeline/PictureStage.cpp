/*
 * Turns compressed frames into output callbacks, pairing the decoder's pictures with a queue of
 * turns. Each frame goes through process() to take(), which either drains one older turn and
 * leaves the frame to be offered again, or queues its turn and decodes it. Turns end in
 * passOldest(), which shows the picture, reports a miss, passes it unseen or counts it towards a
 * locate.
 */
#include "pipeline/PictureStage.h"

#include <cstdio>

namespace vidro {

PictureStage::Progress PictureStage::process(const VideoFrame& frame, ByteView data)
{
    m_passedUnseen = false;
    m_turnsPassed = 0;
    Progress progress = take(frame, data);
    if (!progress.consumed) {
        // The turns drained before a frame of the new format come with no frame, and the sound that goes with them
        // comes behind the first frames taken after them, which have no turn yet.
        m_drainedUnseen.push_back(m_passedUnseen);
        m_passedUnseen = false;
    } else if (m_turnsPassed > 0 || frame.kind == VideoFrame::End) {
        // A turn has passed with a frame again, so what is left from the drain no longer stands in
        // for one.
        m_drainedUnseen.clear();
    } else if (!m_drainedUnseen.empty()) {
        m_passedUnseen = m_drainedUnseen.front();
        m_drainedUnseen.pop_front();
    }
    progress.passedUnseen = m_passedUnseen;
    return progress;
}

PictureStage::Progress PictureStage::take(const VideoFrame& frame, ByteView data)
{
    if (mustDrainBefore(frame))
        return {false, drainOne()};

    if (frame.kind == VideoFrame::End) {
        if (m_locate)
            endLocate();
        return {true, false};
    }

    if (frame.kind == VideoFrame::Key) {
        if (frame.codec != m_codec) {
            m_decoder = VideoDecoder::create(frame.codec);
            m_codec = frame.codec;
        }
        if (m_locate)
            m_locate->decoded = false; // the pictures before it may have another format
        m_size = frame.size;
    }
    // A skipped frame breaks the chain of references, so predicted frames pass as misses until a
    // key frame. Nothing older waits while this is set, so the turn passed below is this frame's
    // own.
    m_needsKey = !m_decoder || frame.kind == VideoFrame::Skipped || (m_needsKey && frame.kind != VideoFrame::Key);
    m_waiting.push_back({frame.time, !frame.pictureDropped});
    return {true, m_needsKey ? passOldest(false) : decodeVideo(data)};
}

void PictureStage::reset()
{
    if (m_decoder)
        m_decoder->reset();
    m_waiting.clear();
    m_drainedUnseen.clear();
    m_needsKey = true;
    m_draining = false;
    m_locate.reset();
}

bool PictureStage::mustDrainBefore(const VideoFrame& frame) const
{
    const bool newFormat = frame.kind == VideoFrame::Key && (frame.codec != m_codec || frame.size != m_size);
    return !m_waiting.empty() && (m_draining || newFormat || !frame.hasData());
}

bool PictureStage::drainOne()
{
    // The decoder is told once that no more data comes; later calls take one turn each, as a miss
    // if it has no picture left, so the drain always ends.
    if (!std::exchange(m_draining, true))
        m_decoder->finish();
    const bool shown = passOldest(m_decoder->receive());
    if (m_waiting.empty()) {
        m_decoder->reset();
        m_needsKey = true;
        m_draining = false;
    }
    return shown;
}

bool PictureStage::decodeVideo(ByteView data)
{
    if (!m_decoder->send(data)) {
        passAllAsMissed();
        m_decoder->reset();
        m_needsKey = true;
        return false;
    }

    bool shown = false;
    // passOldest() stands first in the || because it must run for each picture, even when one was
    // already shown.
    while (m_decoder->receive())
        shown = passOldest(true) || shown;

    // Frames beyond those that the stream needs held back will never give a picture.
    while (m_waiting.size() > m_decoder->delay()) {
        std::puts(" got_picture fail");
        shown = passOldest(false) || shown;
    }
    return shown;
}

void PictureStage::passAllAsMissed()
{
    while (!m_waiting.empty())
        passOldest(false);
}

// Returns whether a picture was shown in the ordinary way.
bool PictureStage::passOldest(bool decoded)
{
    ++m_turnsPassed;
    Turn turn;
    // A picture beyond the queued turns is still handed out, and the time stays as it was.
    if (!m_waiting.empty()) {
        turn = m_waiting.front();
        m_time.set(turn.time);
        m_waiting.pop_front();
    }

    if (m_locate) {
        ++m_locate->framesPassed;
        m_locate->decoded = m_locate->decoded || decoded;
        endLocateIfDue();
        return false;
    }
    if (!turn.shown) {
        m_passedUnseen = true;
        return false;
    }
    if (decoded)
        m_output.onPicture(copyPicture());
    else
        m_output.onPictureMissed();
    return decoded;
}

void PictureStage::beginLocate()
{
    reset();
    m_locate = Locate();
}

void PictureStage::finishLocate()
{
    // With 10 frames passed and 2 held back, the locate ends at the 12th, or later if no picture
    // has been decoded by then.
    if (m_locate)
        m_locate->lastFrame = m_locate->framesPassed + m_waiting.size();
    endLocateIfDue();
}

void PictureStage::endLocateIfDue()
{
    if (m_locate && m_locate->decoded && m_locate->lastFrame && m_locate->framesPassed >= *m_locate->lastFrame)
        endLocate();
}

void PictureStage::endLocate()
{
    // Cleared before the callback, so that isLocating() is already false during it.
    const Locate locate = std::exchange(m_locate, std::nullopt).value_or(Locate());
    m_output.onLocated(locate.decoded ? copyPicture() : Picture(), locate.framesPassed);
}

void PictureStage::freshVideo()
{
    if (!m_picture.empty() && !m_locate)
        m_output.onPictureRepeated(lastPicture());
}

Picture PictureStage::copyPicture()
{
    // Kept apart from m_size, which a key frame changes while the old picture can still be
    // repeated.
    m_pictureSize = m_size;
    m_picture.resize(m_size.bytes());
    m_decoder->CopyYUV(lastPicture());
    return lastPicture();
}

} // namespace vidro
