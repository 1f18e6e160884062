/*
 * Shows a channel's live stream in a window and brings it back when it breaks off. Frames arrive
 * in onFrame on the stream's thread: under m_mutex they are announced, kept in the picture group
 * and given to the tap, and after that they are decoded without the lock. The end of a stream is
 * handled on the event queue, which closes the window or tries to open the stream again.
 * m_isClosed and m_isRetired keep late frames and late attempts from reviving a preview that has
 * been shut down.
 */
#include "live/Preview.h"

#include "base/Dispatcher.h"
#include "store/Preferences.h"
#include "windows/Windows.h"

namespace halden {

namespace {

constexpr std::chrono::seconds kReopenDelay{2};

} // namespace

Preview::Preview(const Context& context, std::shared_ptr<Session> session, int window, int channel, int streamType,
                 bool isResuming)
    : Showing(context.windows, window, session->deviceId(), channel)
    , m_context(context)
    , m_session(std::move(session))
    , m_streamType(streamType)
    , m_isResuming(isResuming)
{
}

Status Preview::start()
{
    // Checked under the lock of the windows: the loss of the session will either find this preview or has been seen.
    if (m_session->isOver())
        return Error::Offline;
    // A resuming preview counts as started even though its stream failed to open, and goes on
    // trying.
    if (const Status status = openStream(); status || !m_isResuming)
        return status;
    reopenLater();
    return {};
}

Status Preview::openStream()
{
    const std::lock_guard lock(m_streamMutex);
    // Read under the same lock that stopThreads sets it under, so an attempt still waiting in the
    // event queue cannot open a stream after the shutdown.
    if (m_isRetired)
        return Error::Cancelled;
    // The old stream goes first, so that two streams do not feed this sink and its decoder state
    // at once.
    m_stream.reset();
    auto stream = m_session->device().openLive(channel(), static_cast<StreamKind>(m_streamType), *this);
    if (stream)
        m_stream = std::move(*stream);
    return stream.status();
}

void Preview::onClosed(Reason reason)
{
    // announceAndKeep checks m_isClosed under this lock, so no message of opening can follow those
    // of closing.
    const std::lock_guard lock(m_mutex);
    m_isClosed = true;
    m_tap = nullptr;

    Dispatcher& messages = m_windows.messages;
    if (reason == Reason::DeviceLost)
        messages.post(RP_CLOSED_BY_DISCONNECT, {deviceId(), channel(), window(), {}, {}, m_streamType});
    // A preview that never got a frame still owes its start result. It carries the reason of the
    // last stream that ended, or Cancelled if none did.
    if (m_isOpen.exchange(false))
        messages.post(RP_STOPPED, {deviceId(), channel()});
    else
        messages.post(RP_START_RESULT, {deviceId(), channel(), m_streamType, {}, {}, failureCode(m_failure)});
    messages.post(PLAY_CLOSE_RESULT, {deviceId(), channel(), window()});
    m_context.changed();
}

void Preview::stopThreads()
{
    const std::lock_guard lock(m_streamMutex);
    m_stream.reset();
    m_isRetired = true;
}

void Preview::setTap(Tap tap)
{
    // Held through the replay, so each frame reaches a new tap either from the group or live,
    // without a gap or a repeat.
    const std::lock_guard lock(m_mutex);
    m_tap = std::move(tap);
    if (m_tap)
        m_group.replay(m_tap);
}

void Preview::onFrame(const Frame& frame)
{
    if (announceAndKeep(frame))
        decode(frame);
}

bool Preview::announceAndKeep(const Frame& frame)
{
    const std::lock_guard lock(m_mutex);
    if (m_isClosed)
        return false;
    // True for the first frame of the preview only. A reopened stream finds the flag still set and
    // is not announced again.
    if (!m_isOpen.exchange(true)) {
        m_windows.messages.post(RP_START_RESULT, {deviceId(), channel(), m_streamType});
        m_windows.messages.post(PLAY_OPEN_RESULT, {deviceId(), channel(), window()});
        m_context.changed();
    }
    m_group.add(frame);
    if (m_tap)
        m_tap(frame);
    return true;
}

// A window that nobody sees or hears decodes its key frames only, which is enough for snapshots.
void Preview::decode(const Frame& frame)
{
    const bool isKey = frame.kind == Frame::Kind::Key;
    const bool wantsAll = isRendering() || isSounding();
    // The window has just come into use in the middle of a group of which only the key frame was
    // decoded. If it is shown at the third predicted frame, the key frame and all three are
    // replayed. The current frame is among them, as announceAndKeep has already added it.
    const bool mustCatchUp = wantsAll && !m_isDecodingAll && !isKey;
    m_isDecodingAll = wantsAll;
    if (isKey && (!m_decoder || !m_decoder->suits(frame)))
        startPlayerFor(frame);
    if (!m_decoder)
        return;

    // Catching up runs with the least delay; the next key frame sets the usual fluency again.
    if (isKey || mustCatchUp)
        m_decoder->setFluency(wantsAll && !mustCatchUp ? fluency() : Preferences::kLeastDelay);
    if (mustCatchUp) {
        // Makes input start from the group's key frame. If the group was given up for its size,
        // nothing is replayed and decoding waits for the next key frame.
        m_awaitsKeyFrame = true;
        m_group.replay([this](const Frame& missed) { input(missed); });
    } else if (wantsAll || frame.kind != Frame::Kind::Predicted) {
        input(frame);
    }
}

// When the decoder falls behind, the rest of the group is dropped: its pictures would be damaged.
void Preview::input(const Frame& frame)
{
    if (!m_awaitsKeyFrame || frame.kind == Frame::Kind::Key)
        m_awaitsKeyFrame = !m_decoder->input(frame);
}

// A device that prefers the least delay is buffered only when the operator has asked for more fluency than usual.
int Preview::fluency() const
{
    const int level = m_context.preferences.fluency();
    return level >= Preferences::kDefaultFluency && m_session->device().prefersLeastDelay() ? Preferences::kLeastDelay
                                                                                            : level;
}

void Preview::startPlayerFor(const Frame& keyFrame)
{
    const std::shared_ptr<Player> next = Player::forLive(keyFrame, fluency(), outputs());
    // A plain pointer for the stream's thread. It relies on the shared one given to setPlayer to
    // keep the player alive.
    m_decoder = next.get();
    setPlayer(next);
}

void Preview::onEnded(Error reason)
{
    {
        const std::lock_guard lock(m_mutex);
        // Frames of the next stream do not continue this group.
        m_group.clear();
        m_failure = reason;
    }
    // Not done here, because reopening destroys the very stream that is calling. The shared
    // pointer keeps the preview alive until the task has run.
    m_context.events.post([self = shared_from_this(), this] { recover(); });
}

void Preview::recover()
{
    if (m_session->isOver())
        return; // the loss closes the window, and says why
    // A new preview whose stream ends before its first frame has failed to start, so its window
    // closes and onClosed reports m_failure.
    if (!m_isOpen && !m_isResuming) {
        m_windows.close(*this, Reason::Ended);
        return;
    }
    blank();
    reopenLater();
}

void Preview::reopenLater()
{
    // Each failed attempt plans the next one, until a stream opens, the preview closes or its
    // session is over.
    m_context.events.postAfter(kReopenDelay, [self = shared_from_this(), this] {
        if (!m_isClosed && !m_session->isOver() && !openStream())
            reopenLater();
    });
}

} // namespace halden
