#include "recording/Recording.h"

#include "base/FileNames.h"

#include <QDateTime>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace halden {

namespace {

// Beyond it, the frames up to a key frame are lost.
constexpr std::size_t kMaxCollectedBytes = std::size_t{32} * 1024 * 1024;
constexpr qint64 kMaxFileSize = qint64{2} * 1024 * 1024 * 1024; // the player opens 4 GiB at most
constexpr std::time_t kMaxGapSeconds = 3;
constexpr std::time_t kMaxClockError = 15;

// Why the bytes could not all be written, as an error number; 0 when they were. A write that takes only a part, as
// one does that fills the disk, is followed by one that tells why.
int writeAll(int file, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(file, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// 0 where the folder is there now, or why not.
int makeFolder(const QString& path)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0 || errno == EEXIST ? 0 : errno;
}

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

Recording::Outcome Recording::write(const QString& disk, std::chrono::minutes fileLength)
{
    std::vector<Piece> pieces;
    {
        const std::lock_guard lock(m_mutex);
        pieces.swap(m_collected);
        m_collectedBytes = 0;
    }
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        // After a file has failed, the next begins with a key frame.
        if (!isOpen() && piece->suffix.isEmpty())
            continue;
        Outcome outcome = needsNewFile(*piece, disk, fileLength) ? openFile(*piece, disk) : Outcome::Written;
        if (outcome == Outcome::Written)
            outcome = append(*piece);
        if (outcome != Outcome::Written) {
            closeFile();
            putBack(piece, pieces.end());
            return outcome;
        }
    }
    // Writing goes on without complaint into a file that was deleted, or whose disk was detached.
    if (isOpen() && !QFile::exists(m_source.path)) {
        m_failure = {m_source.path};
        closeFile();
        return Outcome::DiskFailed;
    }
    return Outcome::Written;
}

// What a failed write did not take goes first at the next, which may go on elsewhere from the first key frame among
// it: nothing more than the frames up to that key frame is lost.
void Recording::putBack(std::vector<Piece>::iterator first, std::vector<Piece>::iterator last)
{
    const std::lock_guard lock(m_mutex);
    for (auto piece = first; piece != last; ++piece)
        m_collectedBytes += piece->bytes.size();
    m_collected.insert(m_collected.begin(), std::make_move_iterator(first), std::make_move_iterator(last));
}

bool Recording::endsFileByLength(std::chrono::minutes fileLength)
{
    const std::lock_guard lock(m_mutex);
    return isOpen() && std::any_of(m_collected.begin(), m_collected.end(), [&](const Piece& piece) {
               return !piece.suffix.isEmpty() && std::chrono::seconds(piece.start - m_source.start) >= fileLength;
           });
}

bool Recording::needsNewFile(const Piece& piece, const QString& disk, std::chrono::minutes fileLength) const
{
    if (piece.suffix.isEmpty())
        return false;
    return !isOpen() || disk != m_source.disk || !m_source.path.endsWith(piece.suffix) || m_size > kMaxFileSize
           || std::chrono::seconds(piece.start - m_source.start) >= fileLength
           || std::abs(piece.start - m_end) > kMaxGapSeconds;
}

Recording::Outcome Recording::openFile(const Piece& piece, const QString& disk)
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

    // Never the disk's own folder: without the disk in it, that would fill the system's. A folder that cannot be made
    // tells why the file cannot.
    int folderError = makeFolder(disk + kFolder);
    if (folderError == 0)
        folderError = makeFolder(disk + day);
    const QByteArray path = QFile::encodeName(m_source.path);
    m_file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (!isOpen()) {
        return failed(errno == ENOENT && folderError != 0 ? folderError : errno, true);
    }
    if (!m_index.begin(m_source)) { // the index tells why
        ::close(std::exchange(m_file, -1));
        ::unlink(path.constData());
        return Outcome::NotIndexed;
    }
    return Outcome::Written;
}

Recording::Outcome Recording::append(const Piece& piece)
{
    if (const int error = writeAll(m_file, piece.bytes.data(), piece.bytes.size()); error != 0) {
        [[maybe_unused]] const int cut = ::ftruncate(m_file, m_size); // keeps whole frames only
        return failed(error, false);
    }
    m_size += static_cast<qint64>(piece.bytes.size());
    m_end = piece.end;
    m_hasWritten = true;
    return Outcome::Written;
}

Recording::Outcome Recording::failed(int error, bool isOpening)
{
    m_failure = {m_source.path, error, isOpening};
    return m_failure.isWantOfRoom() ? Outcome::NoRoom : Outcome::DiskFailed;
}

void Recording::closeFile()
{
    if (!isOpen())
        return;
    ::close(std::exchange(m_file, -1));
    if (m_size > 0) {
        m_index.finish(m_source, std::max(m_end, m_source.start) + 1, m_size);
    } else {
        ::unlink(QFile::encodeName(m_source.path).constData());
        m_index.forget(m_source);
    }
}

} // namespace halden
