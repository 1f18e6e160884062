/*
 * Plays a scripted TCP server for a client under test. Loopback's constructor opens the listener
 * and starts a thread, where run takes one connection after another and hands each to the callback
 * as a Peer. Peer keeps bytes that arrive beyond one request for the next. A script is one byte
 * array, which scriptParts splits and joinScript joins at the same separator.
 */
#include "Loopback.h"

#include "Promises.h"

#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fuzz {

namespace {

const QByteArray kSeparator = "\n@@\n";

// True also when the other side has closed, since poll reports that too; the recv that follows
// tells the two apart.
bool readable(int socket, std::chrono::milliseconds patience)
{
    pollfd descriptor{socket, POLLIN, 0};
    return poll(&descriptor, 1, static_cast<int>(patience.count())) == 1;
}

} // namespace

QByteArray Peer::request(std::chrono::milliseconds patience)
{
    // Fixed once, so a client that trickles bytes cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (const int end = m_pending.indexOf("\r\n\r\n"); end >= 0) {
            const QByteArray head = m_pending.left(end + 4);
            int length = 0;
            for (const QByteArray& line : head.split('\n')) {
                // The name and its colon are 15 characters, so "Content-Length: 12" leaves 12; a
                // value that is no number counts as 0.
                if (line.toLower().startsWith("content-length:"))
                    length = std::clamp(line.mid(15).trimmed().toInt(), 0, 1 << 20);
            }
            if (m_pending.size() >= head.size() + length) {
                const QByteArray whole = m_pending.left(head.size() + length);
                m_pending.remove(0, whole.size());
                return whole;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !readable(m_socket, left))
            return {};
        char buffer[4096];
        const ssize_t count = recv(m_socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            return {};
        m_pending.append(buffer, static_cast<int>(count));
    }
}

void Peer::send(const QByteArray& bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end
        // the process.
        const ssize_t count =
            ::send(m_socket, bytes.constData() + sent, std::size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (count <= 0)
            return;
        sent += count;
    }
}

Loopback::Loopback(std::function<void(Peer&)> serve)
    : m_serve(std::move(serve))
    , m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port stays 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    require(m_listener >= 0 && bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0
            && listen(m_listener, 8) == 0
            && getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

Loopback::~Loopback()
{
    // run sees this only between connections, and the listener may close only after its thread has
    // ended.
    m_stopping = true;
    m_thread.join();
    close(m_listener);
}

void Loopback::run()
{
    using namespace std::chrono_literals;
    while (!m_stopping) {
        if (!readable(m_listener, 10ms))
            continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        ++m_connections;
        Peer peer(connection);
        m_serve(peer);
        // The client reads all that was sent before it learns that the server has gone.
        shutdown(connection, SHUT_WR);
        // Closing with unread bytes could reset the connection and lose replies that the client
        // has not read yet.
        while (readable(connection, 200ms)) {
            char buffer[4096];
            if (recv(connection, buffer, sizeof buffer, 0) <= 0)
                break;
        }
        close(connection);
    }
}

std::vector<QByteArray> scriptParts(const QByteArray& script)
{
    std::vector<QByteArray> parts;
    for (qsizetype start = 0;;) {
        const qsizetype end = script.indexOf(kSeparator, start);
        parts.push_back(script.mid(start, end < 0 ? -1 : end - start));
        if (end < 0)
            return parts;
        start = end + kSeparator.size();
    }
}

QByteArray joinScript(const std::vector<QByteArray>& parts)
{
    return QList<QByteArray>(parts.begin(), parts.end()).join(kSeparator);
}

} // namespace fuzz
