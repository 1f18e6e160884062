// A relay on loopback between libavformat and a camera's RTSP service, through which the camera's side is bounded.
// libavformat reads the camera from a socket of its own and takes a reply's body as large as its Content-Length
// says; when it answers a refusal with credentials, it loses the refusal's body. So what the camera sends passes
// through here first, where a message is measured before it goes on, and a refusal loses its body, which nothing
// reads.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace halden::onvif {

// What a camera sends on an RTSP connection over TCP, cut to what libavformat may read: messages, each a head and a
// body, between packets interleaved at their start. A head goes on as libavformat reads it, its lines without
// carriage returns, with the length of the body that was checked in place of the camera's.
class RtspFilter {
public:
    static constexpr int kLongestLine = 4000; // libavformat cuts a line off, unseen, at 4095 bytes
    static constexpr int kMostLines = 64;
    static constexpr qsizetype kLargestHead = 16 * 1024;
    static constexpr qsizetype kLargestBody = 64 * 1024; // of one passed on: a session description, with room to spare

    // Appends to `out` what may go on of the bytes. False once the camera has sent what no message may be, and then
    // nothing more passes.
    bool pass(const char* bytes, qsizetype size, QByteArray& out);

    // What the camera sent that no message may be; empty while it sent nothing of the kind.
    const QString& refusal() const { return m_refusal; }

private:
    enum class Part { Line, PacketHead, Packet, Body };

    void take(char byte, QByteArray& out);
    void endLine(QByteArray& out);
    void endHead(QByteArray& out);
    void refuse(const QString& reason);

    Part m_part = Part::Line;
    QByteArray m_line;
    std::vector<QByteArray> m_head; // the lines so far
    qsizetype m_headSize = 0;
    QByteArray m_packetHead;
    qint64 m_left = 0;    // of the packet or the body
    bool m_passes = true; // whether that packet or body goes on
    QString m_refusal;
};

// Serves one connection of libavformat, on a thread of its own, until the camera or libavformat hangs up, the camera
// sends what no message may be, or the relay is destroyed. Everything that it opened ends with it.
class RtspRelay {
public:
    RtspRelay(const QHostAddress& camera, quint16 port);
    ~RtspRelay();
    RtspRelay(const RtspRelay&) = delete;
    RtspRelay& operator=(const RtspRelay&) = delete;

    // On 127.0.0.1; 0 when the relay cannot listen, and then nothing may reach the camera.
    quint16 port() const { return m_port; }

    // Why the camera was cut off; empty while it was not. Thread-safe.
    QString refusal() const;

private:
    class Socket;

    static constexpr int kChunk = 64 * 1024;                       // taken from a socket at a time
    static constexpr int kBacklog = 256 * 1024;                    // waiting for one side before the other is read on
    static constexpr std::chrono::milliseconds kGoodbyeLimit{100}; // for the camera to take libavformat's last bytes

    void run();
    bool waitFor(int descriptor, short events) const; // false when the relay is ending
    void pump(const Socket& client, const Socket& camera);
    static bool send(int descriptor, QByteArray& bytes);
    void passOnLast(const Socket& client, const Socket& camera, QByteArray& toCamera) const;

    const QHostAddress m_camera;
    const quint16 m_cameraPort;
    int m_listener = -1;
    int m_wake[2] = {-1, -1}; // written when the relay ends
    quint16 m_port = 0;
    std::atomic<bool> m_ending{false};

    mutable std::mutex m_mutex;
    QString m_refusal;

    std::thread m_thread;
};

} // namespace halden::onvif
