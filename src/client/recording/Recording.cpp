#include "recording/Recording.h"

#include "base/FileNames.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>

namespace halden {

namespace {

// Beyond it, the frames up to a key frame are lost.
constexpr std::size_t kMaxCollectedBytes = std::size_t{32} * 1024 * 1024;
constexpr qint64 kMaxFileSize = qint64{2} * 1024 * 1024 * 1024; // the player opens 4 GiB at most
constexpr std::time_t kMaxGapSeconds = 3;
constexpr std::time_t kMaxClockError = 15;

} // namespace

Recording::Recording(RecordingIndex& index, RecordingIndex::Entry source)
    : m_index(index)
    , m_source(std::move(source))
{
}

Recording::~Recording()
{
    closeFile();
}

// Recordings are filed by this computer's clock. A device's is used while it agrees, as the picture shows that one.
// The way back is narrower, or a clock that drifts past the limit would start a file with every key frame for hours.
std::time_t Recording::filingTime(const Frame& frame)
{
    const std::time_t now = std::time(nullptr);
    m_usesDeviceClock = std::abs(frame.time - now) <= (m_usesDeviceClock ? kMaxClockError : kMaxGapSeconds - 1);
    return m_usesDeviceClock ? frame.time : now;
}

void Recording::collect(const Frame& frame)
{
    const bool isKey = frame.kind == Frame::Kind::Key;

    const std::lock_guard lock(m_mutex);
    const std::time_t time = filingTime(frame);
    m_awaitsKeyFrame = (m_awaitsKeyFrame && !isKey) || m_collectedBytes > kMaxCollectedBytes;
    if (m_awaitsKeyFrame)
        return;
    if (isKey || m_collected.empty())
        m_collected.push_back({isKey ? videoSuffix(frame) : QString(), time});
    Piece& piece = m_collected.back();
    piece.end = time;
    piece.bytes.insert(piece.bytes.end(), frame.data, frame.data + frame.size);
    m_collectedBytes += frame.size;
}

bool Recording::write(const QString& disk, std::chrono::minutes fileLength)
{
    std::vector<Piece> pieces;
    {
        const std::lock_guard lock(m_mutex);
        pieces.swap(m_collected);
        m_collectedBytes = 0;
    }
    for (const Piece& piece : pieces) {
        if ((needsNewFile(piece, disk, fileLength) && !openFile(piece, disk)) || !append(piece))
            return false;
    }
    // Writing goes on without complaint into a file that was deleted, or whose disk was detached.
    return !m_file.isOpen() || QFile::exists(m_source.path);
}

bool Recording::needsNewFile(const Piece& piece, const QString& disk, std::chrono::minutes fileLength) const
{
    if (piece.suffix.isEmpty())
        return false;
    return !m_file.isOpen() || disk != m_source.disk || !m_source.path.endsWith(piece.suffix) || m_size > kMaxFileSize
           || std::chrono::seconds(piece.start - m_source.start) >= fileLength
           || std::abs(piece.start - m_end) > kMaxGapSeconds;
}

bool Recording::openFile(const Piece& piece, const QString& disk)
{
    closeFile();
    const QDateTime start = QDateTime::fromSecsSinceEpoch(piece.start);
    const QString day = QString(kFolder) + '/' + start.toString("yyyyMMdd");
    const QString name =
        QString("%1_%2_%3").arg(m_source.deviceId).arg(m_source.channel + 1).arg(start.toString("hhmmss"));
    m_source.disk = disk;
    m_source.path = unusedPath(disk + day + '/' + name, piece.suffix);
    m_source.start = m_end = piece.start;
    m_size = 0;

    // Never the disk's own folder: without the disk in it, that would fill the system's.
    QDir(disk).mkdir(kFolder);
    QDir(disk).mkdir(day);
    m_file.setFileName(m_source.path);
    if (!m_file.open(QFile::WriteOnly | QFile::NewOnly | QFile::Unbuffered)) {
        qWarning() << "cannot record to" << m_source.path << m_file.errorString();
        return false;
    }
    if (!m_index.begin(m_source)) { // the index tells why
        m_file.close();
        m_file.remove();
        return false;
    }
    return true;
}

bool Recording::append(const Piece& piece)
{
    const auto size = static_cast<qint64>(piece.bytes.size());
    if (m_file.write(piece.bytes.data(), size) != size) {
        qWarning() << "cannot write to" << m_source.path << m_file.errorString();
        m_file.resize(m_size); // keeps whole frames only
        return false;
    }
    m_size += size;
    m_end = piece.end;
    m_hasWritten = true;
    return true;
}

void Recording::closeFile()
{
    if (!m_file.isOpen())
        return;
    m_file.close();
    if (m_size > 0) {
        m_index.finish(m_source, std::max(m_end, m_source.start) + 1, m_size);
    } else {
        m_file.remove();
        m_index.forget(m_source);
    }
}

} // namespace halden
