#pragma once

#include "connection/Session.h"
#include "live/PictureGroup.h"
#include "windows/Showing.h"

namespace halden {

class Preferences;

// Live video of one channel in one window. A stream that breaks off while its device stays is opened again.
class Preview final : public Showing, private FrameSink {
public:
    struct Context {
        Windows& windows;
        TaskQueue& events;
        const Preferences& preferences;
        std::function<void()> changed; // a preview has opened or closed; must not block
    };
    // Gets a copy of the stream, on the stream's thread; must not block.
    using Tap = std::function<void(const Frame&)>;

    // One that resumes what a lost device cut off waits for its stream, where a new one would fail: a recorder is back
    // before its cameras are, and nobody may be there to start the window and its recording again.
    Preview(const Context& context, std::shared_ptr<Session> session, int window, int channel, int streamType,
            bool isResuming);

    int streamType() const { return m_streamType; }
    Session& session() const { return *m_session; }
    bool isOpen() const { return m_isOpen; }

    // The tap starts with the last key frame, before this returns. Null removes it.
    void setTap(Tap tap);

private:
    Status start() override;
    void onClosed(Reason reason) override;
    void stopThreads() override;
    Sound::Voice voice() const override { return Sound::Voice::Live; }

    void onFrame(const Frame& frame) override;
    void onEnded(Error reason) override;

    Status openStream();
    void recover();
    void reopenLater();
    bool announceAndKeep(const Frame& frame);
    void decode(const Frame& frame);
    void input(const Frame& frame);
    int fluency() const;
    void startPlayerFor(const Frame& keyFrame);

    const Context& m_context;
    const std::shared_ptr<Session> m_session;
    const int m_streamType;
    const bool m_isResuming;
    std::atomic<bool> m_isOpen{false};
    std::atomic<bool> m_isClosed{false};

    // Of the stream's thread.
    Player* m_decoder = nullptr;
    bool m_isDecodingAll = true;
    bool m_awaitsKeyFrame = true;

    std::mutex m_streamMutex;
    std::unique_ptr<Stream> m_stream;
    bool m_isRetired = false;

    std::mutex m_mutex;
    Error m_failure = Error::Cancelled;
    PictureGroup m_group; // written by the stream's thread only, which may read it without the lock
    Tap m_tap;
};

} // namespace halden
