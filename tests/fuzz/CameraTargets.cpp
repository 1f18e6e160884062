// What a camera sends: its SOAP replies, its answers to a discovery probe, its RTSP session with RTP and RTCP, and
// what the frame packer makes of its pictures.
#include "Bytes.h"
#include "Loopback.h"
#include "Promises.h"
#include "Targets.h"

#include "devices/onvif/Description.h"
#include "devices/onvif/Discovery.h"
#include "devices/onvif/RtspSession.h"
#include "records/media/FxHeader.h"

#include <QHostAddress>

using namespace std::chrono_literals;
using namespace halden;

namespace fuzz {

namespace {

const onvif::Patience kPatience{[] { return false; }, 1500ms};
const Credentials kCredentials{"admin", "secret"};

// The operation of a SOAP request: the name of the first element in its body.
QByteArray operationOf(const QByteArray& request)
{
    const int body = request.indexOf("Body");
    const int start = body < 0 ? -1 : request.indexOf('<', body);
    if (start < 0)
        return {};
    QByteArray name = request.mid(start + 1, 80);
    for (const char end : {'>', '/', ' '})
        name.truncate(name.contains(end) ? name.indexOf(end) : name.size());
    return name.mid(name.indexOf(':') + 1);
}

// Each part of the script is a reply, led by a line that names the operation that it answers.
void answerSoap(Peer& peer, const std::vector<QByteArray>& replies)
{
    const QByteArray operation = operationOf(peer.request(1s));
    for (const QByteArray& reply : replies) {
        if (!operation.isEmpty() && reply.startsWith(operation + '\n')) {
            peer.send(reply.mid(operation.size() + 1));
            return;
        }
    }
}

QByteArray soapReply(const QByteArray& body, const QByteArray& status = "200 OK")
{
    return "HTTP/1.1 " + status
           + "\r\nContent-Type: application/soap+xml; charset=utf-8\r\nConnection: close\r\n\r\n"
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<env:Envelope "
             "xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:tt=\"http://www.onvif.org/ver10/schema\" "
             "xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\" xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\">"
             "<env:Body>"
           + body + "</env:Body></env:Envelope>\n";
}

void inspect(const Frame& frame, bool videoStarted)
{
    touch(frame.data, static_cast<std::int64_t>(frame.size));
    const std::optional<media::FxHeader> header = media::readFxHeader(frame.data, frame.size);
    require(header && header->frameSize() == frame.size);
    if (frame.kind == Frame::Kind::Audio) {
        require(header->kind == media::FxKind::Audio && header->payloadLength <= FramePacker::kMostSamples);
        return;
    }
    require(videoStarted || frame.kind == Frame::Kind::Key);
    require((frame.kind == Frame::Kind::Key) == (header->kind == media::FxKind::Key));
    require(header->payloadLength <= media::kFxMaxVideoPayload);
}

} // namespace

void soap(vidro::ByteView input)
{
    if (input.empty())
        return;
    const std::vector<QByteArray> replies = scriptParts(bytesOf(input.from(1)));
    std::atomic<int> answered{0};
    const Loopback camera([&](Peer& peer) {
        if (++answered <= 24)
            answerSoap(peer, replies);
    });
    onvif::SoapClient client(QHostAddress::LocalHost, camera.port(), kCredentials);
    if (input[0] % 3 == 2) {
        const onvif::Service media{onvif::ns::kMedia, camera.port(), "/onvif/media"};
        const Result<onvif::Node> reply = client.call({media, "GetStreamUri", {{"ProfileToken", "main"}}}, kPatience);
        if (const Result<onvif::StreamAddress> address =
                reply ? onvif::streamAddress((*reply)["MediaUri"]["Uri"].text()) : Error::Failed) {
            require(address->port >= 1);
            require(std::all_of(address->path.begin(), address->path.end(), [](char c) { return c > ' '; }));
            const QByteArray url = onvif::streamUrl(client.host(), address->port, address->path, client.credentials());
            require(url.startsWith("rtsp://admin:secret@127.0.0.1:" + QByteArray::number(address->port)));
        }
    } else if (input[0] % 3 == 0) {
        const Result<onvif::Description> description = onvif::Description::fetch(client, kPatience);
        if (!description)
            return;
        require(!description->channels.empty() && description->media);
        for (const onvif::Channel& channel : description->channels)
            require(channel.main.pixels >= channel.extra.pixels && channel.extra.pixels > 0);
    } else {
        (void)client.readClock(kPatience);
        if (const Result<onvif::Node> reply = client.call({client.deviceService(), "GetDeviceInformation"}, kPatience))
            require(reply->value().name() == "GetDeviceInformationResponse");
    }
}

Seeds soapSeeds()
{
    const QByteArray services = "http://127.0.0.1/onvif/";
    const QByteArray capabilities =
        "<tds:GetCapabilitiesResponse><tds:Capabilities><tt:Device><tt:XAddr>" + services
        + "device_service</tt:XAddr><tt:IO><tt:InputConnectors>2</tt:InputConnectors><tt:RelayOutputs>1"
          "</tt:RelayOutputs></tt:IO></tt:Device><tt:Events><tt:XAddr>"
        + services + "events</tt:XAddr></tt:Events><tt:Media><tt:XAddr>" + services
        + "media</tt:XAddr></tt:Media><tt:PTZ><tt:XAddr>" + services
        + "ptz</tt:XAddr></tt:PTZ></tds:Capabilities></tds:GetCapabilitiesResponse>";
    const auto profile = [](const char* token, int width, int height) {
        return QByteArray("<trt:Profiles token=\"") + token
               + "\"><tt:Name>p</tt:Name><tt:VideoSourceConfiguration token=\"vs\"><tt:SourceToken>source0"
                 "</tt:SourceToken></tt:VideoSourceConfiguration><tt:VideoEncoderConfiguration token=\"ve\">"
                 "<tt:Encoding>H264</tt:Encoding><tt:Resolution><tt:Width>"
               + QByteArray::number(width) + "</tt:Width><tt:Height>" + QByteArray::number(height)
               + "</tt:Height></tt:Resolution><tt:RateControl><tt:FrameRateLimit>25</tt:FrameRateLimit>"
                 "</tt:RateControl></tt:VideoEncoderConfiguration><tt:PTZConfiguration token=\"ptz\"/>"
                 "</trt:Profiles>";
    };
    const QByteArray information =
        "<tds:GetDeviceInformationResponse><tds:Manufacturer>Talvo</tds:Manufacturer><tds:Model>TC</tds:Model>"
        "<tds:FirmwareVersion>1.0</tds:FirmwareVersion><tds:SerialNumber>TC0001</tds:SerialNumber>"
        "<tds:HardwareId>1</tds:HardwareId></tds:GetDeviceInformationResponse>";
    const QByteArray clock = "<tds:GetSystemDateAndTimeResponse><tds:SystemDateAndTime><tt:UTCDateTime><tt:Time>"
                             "<tt:Hour>12</tt:Hour><tt:Minute>0</tt:Minute><tt:Second>0</tt:Second></tt:Time>"
                             "<tt:Date><tt:Year>2026</tt:Year><tt:Month>5</tt:Month><tt:Day>25</tt:Day></tt:Date>"
                             "</tt:UTCDateTime></tds:SystemDateAndTime></tds:GetSystemDateAndTimeResponse>";
    const QByteArray refused = soapReply("<env:Fault><env:Code><env:Value>env:Sender</env:Value><env:Subcode>"
                                         "<env:Value>ter:NotAuthorized</env:Value></env:Subcode></env:Code>"
                                         "</env:Fault>",
                                         "400 Bad Request");
    const std::vector<QByteArray> login = {
        "GetServices\n" + soapReply("<tds:GetServicesResponse/>"),
        "GetDeviceInformation\n" + soapReply(information),
        "GetCapabilities\n" + soapReply(capabilities),
        "GetNetworkInterfaces\n"
            + soapReply("<tds:GetNetworkInterfacesResponse><tds:NetworkInterfaces token=\"eth0\"><tt:Info>"
                        "<tt:HwAddress>00-11-22-33-44-55</tt:HwAddress></tt:Info></tds:NetworkInterfaces>"
                        "</tds:GetNetworkInterfacesResponse>"),
        "GetProfiles\n"
            + soapReply("<trt:GetProfilesResponse>" + profile("main", 1280, 720) + profile("extra", 352, 288)
                        + "</trt:GetProfilesResponse>"),
        "GetSystemDateAndTime\n" + soapReply(clock),
    };
    const QByteArray streamUri = "GetStreamUri\n"
                                 + soapReply("<trt:GetStreamUriResponse><trt:MediaUri><tt:Uri>rtsp://10.0.0.5:554/main"
                                             "</tt:Uri></trt:MediaUri></trt:GetStreamUriResponse>");
    QByteArray farPort = streamUri;
    farPort.replace(":554/", ":99999/");
    // A clock far outside any real date.
    QByteArray farClock = login[5];
    farClock.replace("<tt:Year>2026", "<tt:Year>9999");
    const QByteArray chunked = "GetDeviceInformation\nHTTP/1.1 200 OK\r\nContent-Type: application/soap+xml\r\n"
                               "Transfer-Encoding: chunked\r\n\r\n10\r\n<env:Envelope xm\r\n0\r\n\r\n";
    return {bytesOf('\0' + joinScript(login)),
            bytesOf('\1' + joinScript({login[1], login[5]})),
            bytesOf('\1' + joinScript({"GetDeviceInformation\n" + refused, login[5]})),
            bytesOf('\1' + chunked),
            bytesOf('\1' + joinScript({login[1], farClock})),
            bytesOf('\2' + streamUri),
            bytesOf('\2' + farPort)};
}

void discovery(vidro::ByteView input)
{
    if (input.empty())
        return;
    static const QHostAddress kSenders[] = {QHostAddress("10.0.0.5"), QHostAddress("169.254.3.3"),
                                            QHostAddress("fe80::5%lo"), QHostAddress("fd00::5")};
    const QHostAddress& sender = kSenders[input[0] % std::size(kSenders)];
    for (const FoundDevice& device : onvif::readProbeMatches(bytesOf(input.from(1)), "urn:uuid:1", sender)) {
        const QHostAddress address(device.network.address);
        require(!address.isNull() && address.protocol() == sender.protocol());
        require(device.network.port >= 1 && device.network.port <= 65535 && device.httpPort == device.network.port);
    }
}

Seeds discoverySeeds()
{
    const auto match = [](const QByteArray& relatesTo, const QByteArray& addresses) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope "
               "xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
               "xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
               "xmlns:d=\"http://schemas.xmlsoap.org/ws/2005/04/discovery\"><s:Header><a:RelatesTo>"
               + relatesTo
               + "</a:RelatesTo></s:Header><s:Body><d:ProbeMatches><d:ProbeMatch><a:EndpointReference><a:Address>"
                 "urn:uuid:5f5a69c2-e0ae-504f-829b-00387a6c1d5e</a:Address></a:EndpointReference>"
                 "<d:Types>dn:NetworkVideoTransmitter</d:Types><d:Scopes>onvif://www.onvif.org/name/Mast "
                 "onvif://www.onvif.org/hardware/TC onvif://www.onvif.org/type/video_encoder</d:Scopes><d:XAddrs>"
               + addresses
               + "</d:XAddrs><d:MetadataVersion>1</d:MetadataVersion></d:ProbeMatch></d:ProbeMatches>"
                 "</s:Body></s:Envelope>";
    };
    return {
        bytesOf('\0' + match("urn:uuid:1", "http://10.0.0.5:8000/onvif/device_service")),
        bytesOf('\1' + match("urn:uuid:1", "http://169.254.3.3/a http://[fd00::5]/a http://10.0.0.5:81/a")),
        bytesOf('\2' + match("urn:uuid:1", "http://10.0.0.5/a http://[fe80::5]/a http://[fd00::5]:82/a")),
        bytesOf('\0' + match("urn:uuid:2", "http://10.0.0.5/a")),
        // The port of a device that could not be reached.
        bytesOf('\0' + match("urn:uuid:1", "http://10.0.0.5:0/onvif/device_service")),
    };
}

// The script plays the camera's RTSP side: a part that starts as a reply waits for the next request, and the others
// follow at once. GetStreamUri is answered before.
void rtsp(vidro::ByteView input)
{
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
    const std::vector<QByteArray> parts = scriptParts(bytesOf(input));
    std::atomic<int> port{0};
    std::atomic<int> served{0};
    const Loopback camera([&](Peer& peer) {
        if (++served > 4)
            return;
        const QByteArray first = peer.request(1s);
        if (first.startsWith("POST")) {
            peer.send(
                soapReply("<trt:GetStreamUriResponse><trt:MediaUri><tt:Uri>rtsp://127.0.0.1:" + QByteArray::number(port)
                          + "/live</tt:Uri></trt:MediaUri></trt:GetStreamUriResponse>"));
            return;
        }
        auto patience = 250ms;
        bool waiting = !first.isEmpty();
        for (const QByteArray& part : parts) {
            if (part.startsWith("RTSP/") && !std::exchange(waiting, false)) {
                const auto start = std::chrono::steady_clock::now();
                if (patience.count() > 0)
                    peer.request(std::min<std::chrono::milliseconds>(patience, 100ms));
                patience -=
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            }
            peer.send(part);
        }
    });
    port = camera.port();

    onvif::Timeouts timeouts;
    timeouts.request = 1000ms;
    timeouts.streamStart = 1500ms;
    timeouts.silence = 500ms;
    timeouts.keyFrame = 1000ms;
    onvif::SoapClient client(QHostAddress::LocalHost, camera.port(), kCredentials);
    const onvif::Service media{onvif::ns::kMedia, camera.port(), "/onvif/media"};
    // A stream tries again when it ends, in a session of its own: what one leaves behind would pile up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        onvif::RtspSession session([] { return false; }, timeouts);
        if (!session.open(client, media, {"main", 1280 * 720, 25}))
            continue;
        bool videoStarted = false;
        for (int frames = 0; frames < 200; ++frames) {
            const Result<Frame> frame = session.read();
            if (!frame)
                break;
            inspect(*frame, videoStarted);
            videoStarted = videoStarted || frame->kind != Frame::Kind::Audio;
        }
    }
}

namespace {

// Interleaved on a channel of the connection.
QByteArray interleaved(int channel, const QByteArray& packet)
{
    const char head[] = {'$', char(channel), char(packet.size() >> 8), char(packet.size())};
    return QByteArray(head, 4) + packet;
}

QByteArray rtp(int type, bool marker, int sequence, std::uint32_t stamp, const QByteArray& payload)
{
    const char head[] = {char(0x80),
                         char(type | (marker ? 0x80 : 0)),
                         char(sequence >> 8),
                         char(sequence),
                         char(stamp >> 24),
                         char(stamp >> 16),
                         char(stamp >> 8),
                         char(stamp),
                         0x12,
                         0x34,
                         0x56,
                         char(type)};
    return QByteArray(head, 12) + payload;
}

} // namespace

Seeds rtspSeeds()
{
    const QByteArray sequenceSet = QByteArray::fromHex("6742c00bda0a11f970110000030001000003003200f14a6a");
    const QByteArray pictureSet = QByteArray::fromHex("68ce0fc8");
    const QByteArray description = "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=Talvo\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\n"
                                   "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1;"
                                   "sprop-parameter-sets="
                                   + sequenceSet.toBase64() + ',' + pictureSet.toBase64()
                                   + "\r\na=control:trackID=0\r\nm=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\n"
                                     "a=control:trackID=1\r\n";
    const auto reply = [](int sequence, const QByteArray& headers, const QByteArray& body = {}) {
        return "RTSP/1.0 200 OK\r\nCSeq: " + QByteArray::number(sequence) + "\r\n" + headers
               + (body.isEmpty() ? QByteArray() : "Content-Length: " + QByteArray::number(body.size()) + "\r\n")
               + "\r\n" + body;
    };
    const QByteArray senderReport = QByteArray::fromHex("80c8000612345660e9b1b2c3000000000000000000000001000000a0");
    std::vector<QByteArray> session = {
        reply(1, "Public: OPTIONS, DESCRIBE, SETUP, TEARDOWN, PLAY\r\n"),
        reply(2, "Content-Type: application/sdp\r\n", description),
        reply(3, "Session: 4711;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"),
        reply(4, "Session: 4711;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n"),
        reply(5, "Session: 4711\r\nRange: npt=0.000-\r\n"),
        interleaved(1, senderReport),
    };
    const QByteArray keySlice = QByteArray::fromHex("658884") + QByteArray(60, '\x55');
    for (int picture = 0; picture < 6; ++picture) {
        const std::uint32_t stamp = 3600U * unsigned(picture);
        const int sequence = 100 + picture * 3;
        if (picture % 3 == 0) {
            session.push_back(interleaved(0, rtp(96, false, sequence, stamp, sequenceSet)));
            session.push_back(interleaved(0, rtp(96, true, sequence + 1, stamp, keySlice)));
        } else {
            // One picture in two fragments.
            const QByteArray slice = QByteArray::fromHex("9a20") + QByteArray(40, '\x66');
            session.push_back(interleaved(0, rtp(96, false, sequence, stamp, "\x5c\x81" + slice)));
            session.push_back(interleaved(0, rtp(96, true, sequence + 1, stamp, "\x5c\x41" + slice)));
        }
        session.push_back(
            interleaved(2, rtp(8, picture == 0, 500 + picture, 320U * unsigned(picture), QByteArray(320, '\xd5'))));
    }
    const auto refused = [](const QByteArray& body) {
        return "RTSP/1.0 401 Unauthorized\r\nCSeq: 2\r\nWWW-Authenticate: Digest realm=\"Talvo\", "
               "nonce=\"0123456789abcdef\"\r\n"
               + (body.isEmpty() ? QByteArray() : "Content-Length: " + QByteArray::number(body.size()) + "\r\n")
               + "\r\n" + body;
    };
    std::vector<QByteArray> refusedFirst = session;
    refusedFirst.insert(refusedFirst.begin() + 1, refused({}));
    // libavformat would keep a refusal's body, which it reads before it asks again with credentials.
    std::vector<QByteArray> refusedWithBody = session;
    refusedWithBody.insert(refusedWithBody.begin() + 1,
                           refused("<html><body>" + QByteArray(3000, 'u') + "</body></html>\r\n"));
    return {bytesOf(joinScript(session)), bytesOf(joinScript(refusedFirst)), bytesOf(joinScript(refusedWithBody))};
}

void packer(vidro::ByteView input)
{
    if (input.empty())
        return;
    FramePacker packer(input[0] % 2 == 0 ? VideoCodec::H264 : VideoCodec::H265);
    bool videoStarted = false;
    // Each unit has a byte that says what it is, and two of length.
    for (vidro::ByteView rest = input.from(1); rest.size() >= 3;) {
        const std::uint8_t kind = rest[0];
        const std::size_t length = std::min<std::size_t>(std::size_t{rest[1]} << 8 | rest[2], rest.size() - 3);
        // A copy of its own shows up any pointer kept into an earlier unit.
        const std::vector<std::uint8_t> unit(rest.begin() + 3, rest.begin() + 3 + std::ptrdiff_t(length));
        rest = rest.from(3 + length);
        if (kind & 0x80) {
            inspect(packer.audio(kind & 1 ? AudioCodec::MuLaw : AudioCodec::ALaw,
                                 {unit.data(), std::min(unit.size(), FramePacker::kMostSamples)}, 0),
                    videoStarted);
        } else if (const std::optional<Frame> frame =
                       packer.video({unit.data(), unit.size()}, 1'700'000'000, kind % 64, (kind & 0x40) != 0)) {
            inspect(*frame, videoStarted);
            videoStarted = true;
        }
    }
}

Seeds packerSeeds()
{
    const auto unit = [](std::uint8_t kind, const QByteArray& bytes) {
        return QByteArray(1, char(kind)) + char(bytes.size() >> 8) + char(bytes.size()) + bytes;
    };
    const QByteArray sets =
        QByteArray::fromHex("000000016742c00bda0a11f970110000030001000003003200f14a6a0000000168ce0fc8");
    const QByteArray key = QByteArray::fromHex("00000001658884") + QByteArray(20, '\x55');
    const QByteArray predicted = QByteArray::fromHex("00000001419a20") + QByteArray(10, '\x66');
    // H.265: video, sequence and picture sets, and a key picture.
    const QByteArray hevc = QByteArray::fromHex("0000000140010c01ffff016000000300b0000003000003005dac09"
                                                "0000000142010101600000030000030000030000030078a003c080"
                                                "10e58dae4932f4dc0404040200000001440"
                                                "1c172b46240000000012601af")
                            + QByteArray(16, '\x33');
    return {bytesOf('\0' + unit(25, predicted) + unit(25, sets + key) + unit(25, predicted) + unit(0x80, "\xd5\xd5")
                    + unit(12, key) + unit(0x40 | 25, predicted)),
            bytesOf('\1' + unit(25, hevc) + unit(0x81, QByteArray(1300, '\x7f')))};
}

} // namespace fuzz
