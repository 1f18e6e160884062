// A live stream from a standard camera, on a thread of its own.
//
// When the pictures stop, the channel reports a video loss and keeps trying, and the camera stays connected for as
// long as its services answer: its events still come. A camera that is lost in the middle of a stream has its next
// login wait for the pictures.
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
