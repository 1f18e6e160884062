// A server on 127.0.0.1 that plays the camera's side of a conversation from a script. It serves one connection at a
// time, on a thread of its own, until it is destroyed.
#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace fuzz {

// One connection, as the script sees it.
class Peer {
public:
    explicit Peer(int socket)
        : m_socket(socket)
    {
    }

    // A request's head and, when it has a Content-Length, its body. Empty when nothing comes in time or the
    // client has gone.
    QByteArray request(std::chrono::milliseconds patience);
    void send(const QByteArray& bytes);

private:
    int m_socket;
    QByteArray m_pending;
};

class Loopback {
public:
    explicit Loopback(std::function<void(Peer&)> serve);
    ~Loopback();
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;

    int port() const { return m_port; }
    int connections() const { return m_connections; }

private:
    void run();

    const std::function<void(Peer&)> m_serve;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

// The parts of a script, which are separated by a line of "@@".
std::vector<QByteArray> scriptParts(const QByteArray& script);
QByteArray joinScript(const std::vector<QByteArray>& parts);

} // namespace fuzz
