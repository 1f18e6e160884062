#include "RtspRelay.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

namespace halden::onvif {

namespace {

constexpr char kLengthField[] = "Content-Length:";
constexpr qsizetype kShortestPacket = 8; // an RTCP report without blocks; libavformat reads a shorter one as text

// The words of a line, as libavformat parts them.
std::vector<QByteArray> wordsOf(const QByteArray& line)
{
    std::vector<QByteArray> words;
    for (const QByteArray& word : line.split(' ')) {
        for (const QByteArray& part : word.split('\t')) {
            if (!part.isEmpty())
                words.push_back(part);
        }
    }
    return words;
}

// A reply whose body libavformat may use: its status is one of success.
bool isSuccess(const std::vector<QByteArray>& firstLine)
{
    if (firstLine.size() < 2 || !firstLine[0].startsWith("RTSP/"))
        return false;
    const long status = std::strtol(firstLine[1].constData(), nullptr, 10);
    return status >= 200 && status < 300;
}

bool isLengthLine(const QByteArray& line)
{
    return qstrnicmp(line.constData(), kLengthField, int(sizeof kLengthField - 1)) == 0;
}

void sendAtOnce(int descriptor)
{
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

} // namespace

bool RtspFilter::pass(const char* bytes, qsizetype size, QByteArray& out)
{
    for (qsizetype index = 0; index < size && m_refusal.isEmpty();) {
        if (m_part == Part::Packet || m_part == Part::Body) {
            const qsizetype count = qsizetype(std::min<qint64>(m_left, size - index));
            if (m_passes)
                out.append(bytes + index, count);
            index += count;
            m_left -= count;
            if (m_left == 0)
                m_part = Part::Line;
        } else {
            take(bytes[index++], out);
        }
    }
    return m_refusal.isEmpty();
}

void RtspFilter::take(char byte, QByteArray& out)
{
    if (m_part == Part::PacketHead) {
        m_packetHead += byte;
        if (m_packetHead.size() < 4)
            return;
        m_left = quint8(m_packetHead[2]) << 8 | quint8(m_packetHead[3]);
        // As it waits for a reply or for packets, libavformat skips a packet too short to be one, or reads it as text:
        // it goes nowhere.
        m_passes = m_left >= kShortestPacket;
        if (m_passes)
            out += m_packetHead;
        m_part = m_left > 0 ? Part::Packet : Part::Line;
        return;
    }
    switch (byte) {
    case '$':
        if (!m_line.isEmpty())
            break;
        // libavformat would take the lines after the packet for a message of their own.
        if (!m_head.empty())
            return refuse("a packet inside the head of a message");
        m_packetHead = "$";
        m_part = Part::PacketHead;
        return;
    case '\n':
        return endLine(out);
    case '\r':
        return; // libavformat drops them wherever they stand
    case '\0':
        return refuse("a NUL byte in the head of a message"); // which libavformat would take for its end
    default:
        break;
    }
    m_line += byte;
    if (m_line.size() > kLongestLine)
        refuse(QString("a header line longer than %1 bytes").arg(kLongestLine));
}

void RtspFilter::endLine(QByteArray& out)
{
    if (!m_line.isEmpty()) {
        m_headSize += m_line.size() + 2;
        m_head.push_back(std::exchange(m_line, {}));
        if (m_head.size() > std::size_t{kMostLines})
            refuse(QString("more than %1 header lines").arg(kMostLines));
        else if (m_headSize > kLargestHead)
            refuse(QString("a head longer than %1 bytes").arg(kLargestHead));
    } else if (m_head.empty()) {
        out += "\r\n"; // a message of nothing, as libavformat reads it
    } else {
        endHead(out);
    }
}

void RtspFilter::endHead(QByteArray& out)
{
    // A body that nothing reads is counted through however large it is, so that a refusal is still answered.
    m_passes = isSuccess(wordsOf(m_head.front()));
    std::optional<qint64> length;
    for (const QByteArray& line : m_head) {
        if (&line == &m_head.front() || !isLengthLine(line))
            continue;
        const QByteArray value = line.mid(int(sizeof kLengthField - 1)).trimmed();
        const bool isNumber =
            !value.isEmpty() && value.size() <= 18
            && std::all_of(value.begin(), value.end(), [](char digit) { return digit >= '0' && digit <= '9'; });
        if (!isNumber)
            return refuse("a body length that is not a number");
        const qint64 size = value.toLongLong();
        if (length && *length != size)
            return refuse("two lengths for one body");
        if (m_passes && size > kLargestBody)
            return refuse(QString("a body of %1 bytes, more than %2").arg(size).arg(kLargestBody));
        length = size;
    }
    m_left = length.value_or(0);
    for (const QByteArray& line : m_head) {
        if (&line == &m_head.front() || !isLengthLine(line))
            out += line + "\r\n";
    }
    if (m_passes && m_left > 0)
        out += kLengthField + (' ' + QByteArray::number(m_left)) + "\r\n";
    out += "\r\n";
    m_head.clear();
    m_headSize = 0;
    m_part = m_left > 0 ? Part::Body : Part::Line;
}

void RtspFilter::refuse(const QString& reason)
{
    m_refusal = reason;
}

// A descriptor that is closed with its owner.
class RtspRelay::Socket {
public:
    explicit Socket(int descriptor = -1)
        : m_descriptor(descriptor)
    {
    }
    ~Socket()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

RtspRelay::RtspRelay(const QHostAddress& camera, quint16 port)
    : m_camera(camera)
    , m_cameraPort(port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool listening = m_listener >= 0 && pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) == 0
                           && bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) == 0
                           && listen(m_listener, 1) == 0
                           && getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (!listening)
        return;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&RtspRelay::run, this);
}

RtspRelay::~RtspRelay()
{
    m_ending = true;
    if (m_thread.joinable()) {
        (void)!write(m_wake[1], "", 1);
        m_thread.join();
    }
    for (const int descriptor : {m_listener, m_wake[0], m_wake[1]}) {
        if (descriptor >= 0)
            close(descriptor);
    }
}

QString RtspRelay::refusal() const
{
    const std::lock_guard lock(m_mutex);
    return m_refusal;
}

bool RtspRelay::waitFor(int descriptor, short events) const
{
    pollfd waits[] = {{m_wake[0], POLLIN, 0}, {descriptor, events, 0}};
    while (!m_ending && poll(waits, 2, -1) < 0 && errno == EINTR) {
    }
    return !m_ending;
}

void RtspRelay::run()
{
    // Only the first connection is taken: libavformat makes no other.
    if (!waitFor(m_listener, POLLIN))
        return;
    const Socket client(accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    close(std::exchange(m_listener, -1));
    if (!client)
        return;
    sendAtOnce(client.get());

    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(m_camera.toString().toLatin1().constData(), QByteArray::number(m_cameraPort).constData(), &hints,
                    &found)
        != 0)
        return;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
    const Socket camera(socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!camera || (connect(camera.get(), found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS)
        || !waitFor(camera.get(), POLLOUT))
        return;
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(camera.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return;
    sendAtOnce(camera.get());
    pump(client, camera);
}

// Passes each side's bytes on as they come, the camera's through the filter, until one side hangs up.
void RtspRelay::pump(const Socket& client, const Socket& camera)
{
    RtspFilter filter;
    QByteArray toCamera;
    QByteArray toClient;
    bool cameraEnded = false;  // it has sent all that it will
    bool cameraListens = true; // false once it cannot be sent to, which may be heard before its end
    std::vector<char> chunk(kChunk);
    // A side is read for no more than the backlog for the other has room for. One that is waited for in neither way
    // is left out, so that its hang-up is heard once there is room again.
    const auto roomFor = [](const QByteArray& backlog) {
        return std::min<qsizetype>(kChunk, kBacklog - backlog.size());
    };
    const auto waitOn = [](int descriptor, bool read, const QByteArray& toSend) {
        const short events = short((read ? POLLIN : 0) | (toSend.isEmpty() ? 0 : POLLOUT));
        return pollfd{events != 0 ? descriptor : -1, events, 0};
    };
    const auto heard = [](const pollfd& wait) { return (wait.revents & (POLLIN | POLLHUP | POLLERR)) != 0; };
    while (!m_ending) {
        const qsizetype fromClient = roomFor(toCamera);
        const qsizetype fromCamera = cameraEnded ? 0 : roomFor(toClient);
        pollfd waits[] = {
            {m_wake[0], POLLIN, 0},
            waitOn(client.get(), fromClient > 0, toClient),
            waitOn(cameraEnded ? -1 : camera.get(), fromCamera > 0, toCamera),
        };
        if (poll(waits, 3, -1) < 0 && errno != EINTR)
            return;
        if (fromClient > 0 && heard(waits[1])) {
            const ssize_t count = recv(client.get(), chunk.data(), std::size_t(fromClient), MSG_DONTWAIT);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
                return passOnLast(client, camera, toCamera); // libavformat is done
            if (count > 0 && cameraListens)
                toCamera.append(chunk.data(), int(count));
        }
        if (fromCamera > 0 && heard(waits[2])) {
            const ssize_t count = recv(camera.get(), chunk.data(), std::size_t(fromCamera), MSG_DONTWAIT);
            if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
                cameraEnded = true;
            if (count > 0 && !filter.pass(chunk.data(), count, toClient)) {
                const std::lock_guard lock(m_mutex);
                m_refusal = filter.refusal();
                return;
            }
        }
        // What the camera sent before it hung up still goes to libavformat.
        if (!send(client.get(), toClient))
            return passOnLast(client, camera, toCamera);
        if (cameraEnded && toClient.isEmpty())
            return;
        cameraListens = cameraListens && !cameraEnded && send(camera.get(), toCamera);
        if (!cameraListens)
            toCamera.clear(); // there is nobody to hear it
    }
    if (cameraListens)
        passOnLast(client, camera, toCamera);
}

// Sends what the socket takes at once; false when it can take nothing more.
bool RtspRelay::send(int descriptor, QByteArray& bytes)
{
    const ssize_t sent =
        bytes.isEmpty() ? 0
                        : ::send(descriptor, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    bytes.remove(0, int(sent));
    return true;
}

// libavformat writes its TEARDOWN and hangs up just before the relay ends, maybe before that was read. What it wrote
// still goes to the camera, up to a backlog and for as long as a camera that takes its bytes needs.
void RtspRelay::passOnLast(const Socket& client, const Socket& camera, QByteArray& toCamera) const
{
    std::vector<char> chunk(kChunk);
    while (toCamera.size() < kBacklog) {
        const ssize_t count = recv(client.get(), chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (count <= 0)
            break;
        toCamera.append(chunk.data(), int(count));
    }
    const auto deadline = std::chrono::steady_clock::now() + kGoodbyeLimit;
    while (send(camera.get(), toCamera) && !toCamera.isEmpty()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait{camera.get(), POLLOUT, 0};
        if (left.count() <= 0 || (poll(&wait, 1, int(left.count())) < 0 && errno != EINTR))
            return;
    }
}

} // namespace halden::onvif
