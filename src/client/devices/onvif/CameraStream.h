// A live stream from a standard camera, on a thread of its own.
//
// When the pictures stop, a camera counts as lost, and its next login waits for them. A device with several
// channels stays connected instead: the channel reports a video loss and keeps trying.
#pragma once

#include "Connection.h"

#include <thread>

namespace halden::onvif {

class CameraStream final : public Stream {
public:
    CameraStream(std::shared_ptr<Connection> connection, int channel, StreamKind kind, FrameSink& sink);
    ~CameraStream() override;

private:
    void run();
    Error play();

    const std::shared_ptr<Connection> m_connection;
    const int m_channel;
    const StreamKind m_kind;
    FrameSink& m_sink;
    bool m_hasPlayed = false;
    bool m_reportedLoss = false;
    StopSignal m_stop;
    std::thread m_thread;
};

} // namespace halden::onvif
