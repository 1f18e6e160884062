#include "Relay.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTcpSocket>
#include <QtEndian>

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace halden::onvif {

namespace {

constexpr char kVersion = 5;
constexpr char kNoAuthentication = 0;
constexpr char kNoAcceptableMethod = char(0xff);
constexpr char kConnect = 1;

enum Reply : char {
    Succeeded = 0,
    NotAllowed = 2,
    HostUnreachable = 4,
    Refused = 5,
    CommandNotSupported = 7,
    AddressNotSupported = 8
};

constexpr qint64 kChunk = 64 * 1024;    // taken from the camera at a time
constexpr qint64 kBacklog = 256 * 1024; // waiting for the client before the camera is read on

bool sameHost(QHostAddress a, QHostAddress b)
{
    // The client names a link-local address without its interface.
    a.setScopeId({});
    b.setScopeId({});
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

// Qt's network thread writes a request's headers and its body apart, and holds the body back until the
// headers are acknowledged, which the system would otherwise delay in the hope of an answer to carry it.
void acknowledgeAtOnce(const QTcpSocket& socket)
{
#ifdef TCP_QUICKACK
    const int on = 1;
    setsockopt(int(socket.socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#else
    Q_UNUSED(socket)
#endif
}

} // namespace

// One connection of the client, and the camera's end of it.
class Relay::Pipe {
public:
    Pipe(Relay& relay, std::unique_ptr<QTcpSocket> socket)
        : m_relay(relay)
        , m_client(std::move(socket))
    {
        QTcpSocket* client = m_client.get();
        // Requests and answers are passed on in the pieces they come in, and none of them may wait for an
        // acknowledgement of the one before.
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_camera.setReadBufferSize(kChunk);
        QObject::connect(client, &QTcpSocket::readyRead, client, [this] { fromClient(); });
        QObject::connect(client, &QTcpSocket::bytesWritten, client, [this] { toClient(); });
        QObject::connect(client, &QTcpSocket::disconnected, client, [this] { close(); });
        QObject::connect(client, &QTcpSocket::errorOccurred, client, [this] { close(); });
        QObject::connect(&m_camera, &QTcpSocket::connected, &m_camera, [this] { open(); });
        QObject::connect(&m_camera, &QTcpSocket::readyRead, &m_camera, [this] { toClient(); });
        QObject::connect(&m_camera, &QTcpSocket::disconnected, &m_camera, [this] {
            m_cameraEnded = true;
            toClient();
        });
        QObject::connect(&m_camera, &QTcpSocket::errorOccurred, &m_camera, [this](QAbstractSocket::SocketError error) {
            if (m_state == State::Connecting)
                refuse(error == QAbstractSocket::ConnectionRefusedError ? Refused : HostUnreachable);
            else if (error != QAbstractSocket::RemoteHostClosedError)
                close();
        });
        fromClient();
    }

    ~Pipe()
    {
        // The sockets report their closing as they go, and nothing may hear of it.
        QObject::disconnect(&m_camera, nullptr, nullptr, nullptr);
        QObject::disconnect(m_client.get(), nullptr, nullptr, nullptr);
    }

    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

private:
    enum class State { Greeting, Request, Connecting, Open, Closed };

    void fromClient()
    {
        if (m_state == State::Open) {
            m_camera.write(m_client->readAll());
            acknowledgeAtOnce(*m_client);
            m_fromCamera = 0; // a new request, and the answer may be as long again
            return;
        }
        if (m_state != State::Greeting && m_state != State::Request)
            return;
        m_handshake += m_client->readAll();
        if (m_state == State::Greeting)
            greet();
        if (m_state == State::Request)
            request();
    }

    void greet()
    {
        if (m_handshake.size() < 2)
            return;
        const int methods = quint8(m_handshake[1]);
        if (m_handshake.size() < 2 + methods)
            return;
        const bool acceptable = m_handshake[0] == kVersion && m_handshake.mid(2, methods).contains(kNoAuthentication);
        m_handshake.remove(0, 2 + methods);
        const char choice[] = {kVersion, acceptable ? kNoAuthentication : kNoAcceptableMethod};
        m_client->write(choice, sizeof choice);
        if (!acceptable)
            hangUp();
        else
            m_state = State::Request;
    }

    void request()
    {
        if (m_handshake.size() < 5)
            return;
        int length = 0;
        switch (m_handshake[3]) {
        case 1:
            length = 4;
            break;
        case 4:
            length = 16;
            break;
        case 3:
            length = 1 + quint8(m_handshake[4]);
            break;
        default:
            return refuse(AddressNotSupported);
        }
        if (m_handshake.size() < 4 + length + 2)
            return;
        const QByteArray address = m_handshake.mid(4, length);
        const quint16 port = quint16(quint8(m_handshake[4 + length]) << 8 | quint8(m_handshake[5 + length]));
        QHostAddress host;
        if (length == 4)
            host.setAddress(qFromBigEndian<quint32>(address.constData()));
        else if (length == 16)
            host.setAddress(reinterpret_cast<const quint8*>(address.constData()));
        else
            host.setAddress(QString::fromLatin1(address.mid(1)).remove('[').remove(']'));
        if (m_handshake[0] != kVersion)
            return refuse(NotAllowed);
        const char command = m_handshake[1];
        m_handshake.remove(0, 4 + length + 2);
        if (command != kConnect)
            return refuse(CommandNotSupported);
        // Only the camera's own service: the client presents credentials to whatever it reaches.
        if (!sameHost(host, m_relay.m_camera) || port != m_relay.m_port)
            return refuse(NotAllowed);
        m_state = State::Connecting;
        m_camera.connectToHost(m_relay.m_camera, port);
    }

    void open()
    {
        m_camera.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        answer(Succeeded);
        m_state = State::Open;
        ++m_relay.m_connections;
        m_camera.write(m_handshake);
        m_handshake.clear();
        fromClient();
    }

    // Passes on what the camera sent, as fast as the client takes it, and cuts the camera off when it sends
    // more than any answer can be.
    void toClient()
    {
        if (m_state != State::Open)
            return;
        while (m_client->bytesToWrite() < kBacklog && m_camera.bytesAvailable() > 0) {
            const QByteArray bytes = m_camera.readAll();
            m_fromCamera += bytes.size();
            if (m_fromCamera > m_relay.m_largestReply) {
                m_relay.m_overflowed = true;
                return close();
            }
            m_client->write(bytes);
        }
        if (m_cameraEnded && m_camera.bytesAvailable() == 0)
            hangUp();
    }

    void answer(Reply reply)
    {
        // Bound to no particular address: the client has no use for it.
        const char bound[] = {kVersion, reply, 0, 1, 0, 0, 0, 0, 0, 0};
        m_client->write(bound, sizeof bound);
    }

    void refuse(Reply reply)
    {
        answer(reply);
        hangUp();
    }

    // After what has been written.
    void hangUp()
    {
        m_state = State::Closed;
        m_camera.abort();
        m_client->disconnectFromHost();
    }

    void close()
    {
        if (m_state == State::Closed)
            return;
        m_state = State::Closed;
        m_camera.abort();
        m_client->abort();
    }

    Relay& m_relay;
    const std::unique_ptr<QTcpSocket> m_client;
    QTcpSocket m_camera;
    State m_state = State::Greeting;
    QByteArray m_handshake;
    qint64 m_fromCamera = 0; // since the client last wrote
    bool m_cameraEnded = false;
};

Relay::Relay(const QHostAddress& camera, quint16 port, qint64 largestReply)
    : m_camera(camera)
    , m_port(port)
    , m_largestReply(largestReply)
{
    // A thread of our own has no event dispatcher before its first event loop, and the server needs one now.
    if (!QAbstractEventDispatcher::instance())
        QEventLoop();
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    // Qt's network thread reaches the relay over the camera's own kind of address.
    m_server.listen(camera.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress::LocalHostIPv6
                                                                       : QHostAddress::LocalHost);
}

Relay::~Relay() = default;

QNetworkProxy Relay::proxy() const
{
    return {QNetworkProxy::Socks5Proxy, m_server.serverAddress().toString(), m_server.serverPort()};
}

void Relay::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        std::unique_ptr<QTcpSocket> client(socket);
        client->setParent(nullptr);
        if (client->peerAddress().isLoopback())
            m_pipes.push_back(std::make_unique<Pipe>(*this, std::move(client)));
    }
}

} // namespace halden::onvif
