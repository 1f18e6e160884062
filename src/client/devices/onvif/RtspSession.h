// Plays one of a camera's profiles over RTSP and TCP, and frames what arrives.
#pragma once

#include "Description.h"
#include "RtspRelay.h"
#include "devices/common/Ffmpeg.h"
#include "devices/common/FramePacker.h"

namespace halden::onvif {

// Of the address that a camera advertises for a stream, only the port and the path are kept: the stream is played
// from the camera's own host.
struct StreamAddress {
    quint16 port = 554; // RTSP's own, when the camera names none
    QByteArray path;    // as the camera wrote it, of visible characters: it goes into request lines
};

// NotSupported for an address that is not RTSP, or names a port that cannot be.
Result<StreamAddress> streamAddress(const QString& advertised);

// With the credentials: never to be logged.
QByteArray streamUrl(const QHostAddress& host, quint16 port, const QByteArray& path, const Credentials& credentials);

// Learns a stream's real frame rate from its time stamps, and passes over those that jump.
class FrameRateMeter {
public:
    explicit FrameRateMeter(int expected)
        : m_rate(expected > 0 ? expected : 25)
    {
    }

    int rate() const { return m_rate; }
    void count(std::optional<double> timeStamp, bool isKey); // in seconds

private:
    int m_rate;
    std::optional<double> m_start; // of a key frame
    double m_last = 0;
    int m_frames = 0;
};

// For one thread. A call gives Timeout when the camera is silent for too long, and Failed when it sends what no
// RTSP message may be.
class RtspSession {
public:
    // Says whether the reason why what the camera sent was refused is yet to be warned of, and takes it as warned of:
    // a camera that keeps sending it would fill the log. Without it, every refusal is warned of.
    using IsNews = std::function<bool(const QString& refusal)>;

    RtspSession(std::function<bool()> cancelled, const Timeouts& timeouts, IsNews isNews = {})
        : m_cancelled(std::move(cancelled))
        , m_timeouts(timeouts)
        , m_isNews(std::move(isNews))
    {
    }
    ~RtspSession();

    Status open(SoapClient& soap, const Service& media, const MediaProfile& profile);

    // Starts with a key frame. Valid until the next call.
    Result<Frame> read();

private:
    using Clock = std::chrono::steady_clock;

    static int shouldStop(void* session);
    void allowNoOtherConnection();
    bool isFlooded();
    Status connect(const SoapClient& soap, const StreamAddress& address);
    Status selectStreams();
    Error errorOf(int code) const;
    std::optional<Frame> takeVideo();

    const std::function<bool()> m_cancelled;
    const Timeouts m_timeouts;
    const IsNews m_isNews;
    Clock::time_point m_deadline;
    Clock::time_point m_keyFrameDeadline;
    bool m_closing = false;
    bool m_flooded = false;
    bool m_othersRefused = false;
    AVFormatContext* m_opening = nullptr; // the input, while it is being opened
    QString m_camera;                     // its host and port, as the log names it
    std::unique_ptr<RtspRelay> m_relay;   // outlives the input, which says goodbye through it
    av::Owned<AVFormatContext> m_input;
    av::Owned<AVPacket> m_packet{av_packet_alloc()};

    int m_video = -1;
    int m_audio = -1;
    AudioCodec m_audioCodec = AudioCodec::ALaw;
    Bytes m_soundLeft; // of the packet
    FramePacker m_packer;
    FrameRateMeter m_meter{0};
    bool m_started = false;
};

} // namespace halden::onvif
