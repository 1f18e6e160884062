// A live stream from a standard camera, on a thread of its own.
//
// When the pictures stop, the channel reports a video loss and keeps trying, and the camera stays connected for as
// long as its services answer: its events still come. A loss outlasts a lost camera: the next login's streams of the
// channel keep trying from the start, and end the loss when the pictures are back or when they are closed. A loss that
// the camera itself reports is not theirs: it stands until the camera says that it is over.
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
    bool m_reportedLoss; // or took up one carried over from the last login
    StopSignal m_stop;
    std::thread m_thread;
};

} // namespace halden::onvif
