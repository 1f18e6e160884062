#pragma once

#include "base/TaskQueue.h"
#include "connection/Session.h"

namespace halden {

class Connections;
class Dispatcher;
class Sound;

// Two-way talk with one device at a time: the microphone goes to its speaker, and its microphone to ours.
class Intercom final : private FrameSink {
public:
    Intercom(Connections& connections, Dispatcher& messages, Sound& sound);
    ~Intercom() override;

    // DEV_TALK_STARTED follows, or a notice.
    Status start(long deviceId);
    void stop(long deviceId);

private:
    // Shared with the microphone, which may speak once more after the talk has ended.
    struct Line {
        std::mutex mutex;
        std::unique_ptr<Talk> talk;
    };

    void onFrame(const Frame& frame) override;
    void onEnded(Error reason) override;

    void open(Session& session);
    void hangUp();

    Connections& m_connections;
    Dispatcher& m_messages;
    Sound& m_sound;

    // Of the queue.
    long m_deviceId = 0;
    std::shared_ptr<Line> m_line;

    std::atomic<unsigned> m_conversation{0};
    TaskQueue m_queue{"halden-talk"};
};

} // namespace halden
