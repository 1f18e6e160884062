/*
 * Asks the camera over SOAP for a stream's address, plays that stream with libavformat through a
 * loopback relay, and turns its packets into frames. Control runs from open through connect to
 * selectStreams, and read may follow only once open has succeeded. The session and libavformat
 * meet in shouldStop, the interrupt callback, which weighs the shared deadline, the cancellation
 * and the bytes gathered so far. Opening sets that deadline, arriving video moves it on and
 * closing shortens it. When a libavformat call fails or is stopped, errorOf turns the state left
 * behind into the error the caller gets.
 */
#include "RtspSession.h"

#include "records/media/FxHeader.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <QDebug>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace halden::onvif {

namespace {

using namespace std::chrono_literals;

// Bounds the closing of the input, which may otherwise wait on the network for as long as the last
// deadline allowed.
constexpr auto kGoodbyeLimit = 200ms;

Request uriRequest(const Service& media, const MediaProfile& profile)
{
    const Element transport("Transport", std::vector<Element>{{"Protocol", "RTSP"}});
    // The second version of the media service takes the protocol as a plain element, the first a
    // typed structure with the transport nested in it.
    const Element setup = media.nameSpace == ns::kMedia2
                              ? Element("Protocol", "RTSP")
                              : Element::typed("StreamSetup", {{"Stream", "RTP-Unicast"}, transport});
    return {media, "GetStreamUri", {setup, {"ProfileToken", profile.token}}};
}

} // namespace

Result<StreamAddress> streamAddress(const QString& advertised)
{
    static const QRegularExpression pattern(R"(\Artsp://[^/?#\s]*?(?::(\d+))?([/?][!-~]{0,1000})?\z)",
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch parts = pattern.match(advertised);
    const bool hasPort = parts.capturedLength(1) > 0;
    // toInt gives 0 for a number too large for it, so such a port fails the lower bound.
    if (!parts.hasMatch() || (hasPort && (parts.captured(1).toInt() < 1 || parts.captured(1).toInt() > 65535)))
        return Error::NotSupported;
    return StreamAddress{quint16(hasPort ? parts.captured(1).toInt() : 554), parts.captured(2).toUtf8()};
}

QByteArray streamUrl(const QHostAddress& host, quint16 port, const QByteArray& path, const Credentials& credentials)
{
    // Encoding keeps the separators unambiguous: user "a:b" with password "p@s=1" becomes
    // "a%3Ab:p%40s=1@". Without a user, the password is left out as well. The path goes in as it
    // is, so it must already be fit for a URL, as streamAddress ensures.
    QByteArray url = "rtsp://";
    if (!credentials.user.isEmpty())
        url += QUrl::toPercentEncoding(credentials.user) + ':'
               + QUrl::toPercentEncoding(credentials.password, "!$&'()*,;=") + '@';
    return url + urlHost(host).toUtf8() + ':' + QByteArray::number(port) + path;
}

void FrameRateMeter::count(std::optional<double> timeStamp, bool isKey)
{
    // Frames without a time stamp count too, since they are part of the interval being measured.
    ++m_frames;
    if (!timeStamp)
        return;
    const double seconds = *timeStamp;
    // A step of more than two seconds either way voids the interval, and measuring starts again at
    // the next key frame.
    if (std::abs(seconds - std::exchange(m_last, seconds)) > 2)
        m_start.reset();
    // Key frames less than a second apart are passed over and the interval grows, so that the
    // divisor is never tiny.
    if (!isKey || (m_start && seconds - *m_start < 1))
        return;
    // With key frames at 10 s and 12 s and 49 frames between them, m_frames is 50 and the rate 50
    // / 2 = 25.
    if (m_start)
        m_rate = std::max(1, static_cast<int>(std::lround(m_frames / (seconds - *m_start))));
    m_start = seconds;
    m_frames = 0;
}

RtspSession::~RtspSession()
{
    // From here on shouldStop ignores the cancellation, so that a cancelled session can still say
    // goodbye. The input must go while the relay and the members the callback reads are alive.
    m_closing = true;
    m_deadline = Clock::now() + kGoodbyeLimit;
    m_input.reset();
}

int RtspSession::shouldStop(void* session)
{
    auto& self = *static_cast<RtspSession*>(session);
    self.allowNoOtherConnection();
    return Clock::now() > self.m_deadline || (!self.m_closing && self.m_cancelled()) || self.isFlooded();
}

// libavformat gathers a picture until the next one begins, however large it grows.
bool RtspSession::isFlooded()
{
    // Sums what the parsers hold beyond the last finished picture, over all streams. During
    // opening m_input is still empty and the sum is 0. Once set, m_flooded stays set.
    std::int64_t gathered = 0;
    for (unsigned index = 0; m_input && index < m_input->nb_streams; ++index) {
        if (const AVCodecParserContext* parser = av_stream_get_parser(m_input->streams[index]))
            gathered += parser->cur_offset - parser->next_frame_offset;
    }
    m_flooded = m_flooded || gathered > media::kFxMaxVideoPayload;
    return m_flooded;
}

// libavformat follows a redirection wherever it points, takes the credentials along, and first looks up a host name,
// which nothing interrupts. A session over TCP needs no connection but its first, which has passed the list of
// protocols by the time this is first asked: emptying the list refuses any other before its host is looked up.
void RtspSession::allowNoOtherConnection()
{
    // The flag is set only when the option was taken, so a failed attempt is repeated at the next
    // callback.
    if (m_opening && !m_othersRefused)
        m_othersRefused = av_opt_set(m_opening, "protocol_whitelist", "", 0) == 0;
}

Error RtspSession::errorOf(int code) const
{
    // The order matters: an interrupted call returns the same code whatever stopped it, so the
    // causes known here are asked before the code is.
    if (m_cancelled())
        return Error::Cancelled;
    if (const QString refusal = m_relay ? m_relay->refusal() : QString(); !refusal.isEmpty()) {
        if (!m_isNews || m_isNews(refusal))
            qWarning().noquote() << "Camera" << m_camera << "had its RTSP stream refused for" << refusal;
        return Error::Failed;
    }
    if (Clock::now() > m_deadline)
        return Error::Timeout;
    switch (code) {
    case AVERROR_HTTP_UNAUTHORIZED:
        return Error::WrongPassword;
    case AVERROR_HTTP_FORBIDDEN:
        return Error::NoRight;
    default:
        return Error::ConnectFailed;
    }
}

Status RtspSession::open(SoapClient& soap, const Service& media, const MediaProfile& profile)
{
    const Result<Node> reply = soap.call(uriRequest(media, profile), {m_cancelled, m_timeouts.request});
    if (!reply)
        return reply.error();
    // One version of the service wraps the address in MediaUri, the other puts Uri directly in the
    // reply.
    const Node holder = (*reply)["MediaUri"].exists() ? (*reply)["MediaUri"] : *reply;
    const Result<StreamAddress> address = streamAddress(holder["Uri"].text());
    if (!address)
        return address.error();
    m_meter = FrameRateMeter(profile.frameRate);
    const Status connected = connect(soap, *address);
    return connected ? selectStreams() : connected;
}

// libavformat is given the relay's address in place of the camera's.
Status RtspSession::connect(const SoapClient& soap, const StreamAddress& address)
{
    m_camera = urlHost(soap.host()) + ':' + QString::number(address.port);
    m_relay = std::make_unique<RtspRelay>(soap.host(), address.port);
    if (m_relay->port() == 0)
        return Error::Failed;
    const QByteArray url = streamUrl(QHostAddress::LocalHost, m_relay->port(), address.path, soap.credentials());
    AVFormatContext* input = avformat_alloc_context();
    if (!input)
        return Error::Failed;
    input->interrupt_callback = {shouldStop, this};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set(&options, "protocol_whitelist", "tcp", 0);
    av_dict_set(&options, "allowed_media_types", "video+audio", 0);
    av_dict_set(&options, "max_streams", "8", 0); // each may gather a picture as large as FFmpeg allows

    // The callback runs during the opening, so the deadline and m_opening must be set first.
    m_deadline = Clock::now() + m_timeouts.streamStart;
    m_opening = input;
    const int code = avformat_open_input(&input, url.constData(), av_find_input_format("rtsp"), &options);
    m_opening = nullptr;
    av_dict_free(&options);
    // On failure avformat_open_input has already freed the context, so there is nothing to
    // release.
    if (code < 0)
        return errorOf(code);
    m_input.reset(input);
    m_keyFrameDeadline = Clock::now() + m_timeouts.keyFrame;
    return {};
}

// The session description says all that is needed; probing the stream would only delay the first picture.
Status RtspSession::selectStreams()
{
    for (int index = 0; index < static_cast<int>(m_input->nb_streams); ++index) {
        const AVCodecParameters& codec = *m_input->streams[index]->codecpar;
        const bool isVideo = codec.codec_id == AV_CODEC_ID_H264 || codec.codec_id == AV_CODEC_ID_HEVC;
        const bool isG711 = codec.codec_id == AV_CODEC_ID_PCM_ALAW || codec.codec_id == AV_CODEC_ID_PCM_MULAW;
        if (isVideo && m_video < 0) {
            m_video = index;
            m_packer = FramePacker(codec.codec_id == AV_CODEC_ID_H264 ? VideoCodec::H264 : VideoCodec::H265);
            // Hands the packer the parameter sets from the session description before the first
            // picture; no frame is taken from this call.
            m_packer.video({codec.extradata, static_cast<std::size_t>(codec.extradata_size)}, 0, 0);
        } else if (isG711 && m_audio < 0 && codec.sample_rate == 8000 && codec.ch_layout.nb_channels <= 1) {
            m_audio = index;
            m_audioCodec = codec.codec_id == AV_CODEC_ID_PCM_ALAW ? AudioCodec::ALaw : AudioCodec::MuLaw;
        }
    }
    // Sound is optional, a video stream is not.
    return m_video < 0 ? Error::NotSupported : Status();
}

// Frames carry this computer's time: a camera's clock may be hours off, and its time stamps may jump.
Result<Frame> RtspSession::read()
{
    // m_soundLeft points into m_packet, so the packet may be released only once all its sound has
    // been handed out.
    while (m_soundLeft.size == 0) {
        av_packet_unref(m_packet.get());
        const int code = av_read_frame(m_input.get(), m_packet.get());
        // Asked after a successful read too, since packets that keep coming need not make
        // libavformat call back.
        if (code < 0 || shouldStop(this))
            return errorOf(code);
        if (m_packet->stream_index == m_video) {
            if (const std::optional<Frame> frame = takeVideo())
                return *frame;
        } else if (m_packet->stream_index == m_audio && m_started) {
            m_soundLeft = {m_packet->data, static_cast<std::size_t>(m_packet->size)};
        }
    }
    // A packet of two and a half times kMostSamples is handed out over three calls: two full
    // pieces, then the half.
    const Bytes sound{m_soundLeft.data, std::min(m_soundLeft.size, FramePacker::kMostSamples)};
    m_soundLeft = {sound.data + sound.size, m_soundLeft.size - sound.size};
    return m_packer.audio(m_audioCodec, sound, std::time(nullptr));
}

std::optional<Frame> RtspSession::takeVideo()
{
    const bool isKey = (m_packet->flags & AV_PKT_FLAG_KEY) != 0;
    const std::int64_t stamp = m_packet->pts;
    m_meter.count(stamp == AV_NOPTS_VALUE ? std::optional<double>()
                                          : static_cast<double>(stamp) * av_q2d(m_input->streams[m_video]->time_base),
                  isKey);
    const std::optional<Frame> frame = m_packer.video({m_packet->data, static_cast<std::size_t>(m_packet->size)},
                                                      std::time(nullptr), m_meter.rate(), isKey);
    m_started = m_started || frame;
    // Until the key frame deadline, video packets that yield no frame also extend the wait;
    // afterwards only finished frames do. A stream that never brings a usable key frame thus ends
    // in Timeout, and sound alone does not keep it going.
    if (frame || Clock::now() < m_keyFrameDeadline)
        m_deadline = Clock::now() + m_timeouts.silence;
    return frame;
}

} // namespace halden::onvif
