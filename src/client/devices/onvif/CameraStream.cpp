#include "CameraStream.h"

#include "RtspSession.h"

namespace halden::onvif {

CameraStream::CameraStream(std::shared_ptr<Connection> connection, int channel, StreamKind kind, FrameSink& sink)
    : m_connection(std::move(connection))
    , m_channel(channel)
    , m_kind(kind)
    , m_sink(sink)
    , m_reportedLoss(m_connection->hasLostPictures(channel))
    , m_thread(&CameraStream::run, this)
{
}

CameraStream::~CameraStream()
{
    m_stop.raise();
    m_thread.join();
}

void CameraStream::run()
{
    Error reason = play();
    while ((m_hasPlayed || m_reportedLoss) && reason != Error::Cancelled && m_connection->isOpen()) {
        // A password that has been changed is for the next login to report, once. A camera that refuses the profile
        // that it has played has changed its profiles, and its next login learns them; a recorder may refuse a channel
        // while its camera is away, and the others must go on.
        const bool refused = reason == Error::InvalidParam || reason == Error::NotSupported;
        if (reason == Error::WrongPassword || (refused && m_connection->description().channels.size() == 1)) {
            m_connection->lose();
            break;
        }
        // Whether the camera itself is still there is for the event watcher to find out.
        m_reportedLoss = true;
        m_connection->reportLostPictures(m_channel, true);
        reason = m_stop.sleepFor(m_connection->timeouts().streamRetry) ? play() : Error::Cancelled;
    }

    if (m_reportedLoss)
        m_connection->reportLostPictures(m_channel, false);
    if (!m_stop.raised())
        m_sink.onEnded(m_connection->isOpen() ? reason : Error::Offline);
}

// One RTSP session, to its end.
Error CameraStream::play()
{
    const Description& camera = m_connection->description();
    RtspSession session(
        [this] { return m_stop.raised() || m_connection->over().raised(); }, m_connection->timeouts(),
        [this](const QString& refusal) { return m_connection->isNewRefusal(m_channel, m_kind, refusal); });
    const Status opened = session.open(m_connection->soap(), camera.media, camera.channels[m_channel].profile(m_kind));
    if (!opened)
        return opened.error();
    for (bool isFirst = true;; isFirst = false) {
        const Result<Frame> frame = session.read();
        if (!frame)
            return frame.error();
        if (isFirst)
            m_connection->forgetRefusal(m_channel, m_kind);
        m_hasPlayed = true;
        if (std::exchange(m_reportedLoss, false))
            m_connection->reportLostPictures(m_channel, false);
        m_connection->noteFrame();
        m_sink.onFrame(*frame);
    }
}

} // namespace halden::onvif
