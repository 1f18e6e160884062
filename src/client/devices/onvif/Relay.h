// A SOCKS5 relay on loopback, through which the network manager of one exchange reaches the camera. Qt's
// network thread reads a reply on its own and heeds no limit in the headers or in the body of a refusal, so
// the bytes pass through here, where they are counted: a camera that sends more than any answer could be
// without a word from the client is cut off on both sides. The relay lets a connection go to the camera's
// own address and port only, so the credentials go nowhere else. It is served by the event loop of the
// thread that made it, and everything it opened ends with it.
#pragma once

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpServer>

#include <memory>
#include <vector>

namespace halden::onvif {

class Relay {
public:
    Relay(const QHostAddress& camera, quint16 port, qint64 largestReply);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    // Without it, the exchange must not take place: nothing would bound the reply.
    bool isListening() const { return m_server.isListening(); }
    QNetworkProxy proxy() const;

    // Connections that were let through to the camera.
    int connections() const { return m_connections; }
    // Whether the camera was cut off for sending too much.
    bool overflowed() const { return m_overflowed; }

private:
    class Pipe;

    void accept();

    const QHostAddress m_camera;
    const quint16 m_port;
    const qint64 m_largestReply;
    QTcpServer m_server;
    std::vector<std::unique_ptr<Pipe>> m_pipes;
    int m_connections = 0;
    bool m_overflowed = false;
};

} // namespace halden::onvif
