#pragma once

#include "devices/Stream.h"
#include "store/RecordingIndex.h"

#include <QString>

#include <cerrno>

#include <chrono>
#include <mutex>
#include <vector>

namespace halden {

// One window's stream on its way to disk. The stream's thread only collects frames; the recorder's thread writes them,
// in files that each begin with a key frame.
class Recording {
public:
    // The longest disk name that leaves a file's path room in tagHalden_RecordInfo::fileName.
    static constexpr std::size_t kMaxDiskNameBytes = 60;
    static constexpr const char* kFolder = RecordingIndex::kFolder;

    // The source names the device, channel, window and type of all files.
    Recording(RecordingIndex& index, RecordingIndex::Entry source);
    ~Recording();

    void collect(const Frame& frame);

    // Why the last write failed: the file, and the system's error number, none where the system names no reason.
    struct Failure {
        QString path;
        int error = 0;
        bool isOpening = false; // the file could not be made

        // The file system, or the owner's share of it, has no room for more.
        bool isWantOfRoom() const { return error == ENOSPC || error == EDQUOT; }
    };

    enum class Outcome {
        Written,
        NoRoom,     // the disk is full: what was whole is finished, and the next key frame may go to another disk
        DiskFailed, // the disk is missing or cannot be written
        NotIndexed, // the index has taken no new file
    };

    // Writes what was collected, moving on to that disk with the next key frame.
    Outcome write(const QString& disk, std::chrono::minutes fileLength);
    bool hasWritten() const { return m_hasWritten; }
    const Failure& failure() const { return m_failure; }
    // Whether the frames collected since the last write begin a new file as the open one has its length.
    bool endsFileByLength(std::chrono::minutes fileLength);
    // Of the file that is open or has just failed.
    const QString& disk() const { return m_source.disk; }
    // The file being written; none once it is finished, also by a write that failed.
    QString writing() const { return isOpen() ? m_source.path : QString(); }

private:
    // Frames that go into the same file.
    struct Piece {
        QString suffix; // of a file that starts here; empty when there is no key frame in front
        std::time_t start = 0;
        std::time_t end = 0;
        std::vector<char> bytes = {};
    };

    std::time_t filingTime(const Frame& frame);
    void putBack(std::vector<Piece>::iterator first, std::vector<Piece>::iterator last);
    bool needsNewFile(const Piece& piece, const QString& disk, std::chrono::minutes fileLength) const;
    Outcome openFile(const Piece& piece, const QString& disk);
    Outcome append(const Piece& piece);
    Outcome failed(int error, bool isOpening);
    bool isOpen() const { return m_file >= 0; }
    void closeFile();

    RecordingIndex& m_index;
    RecordingIndex::Entry m_source; // and the path, disk and start of the open file
    int m_file = -1;
    std::time_t m_end = 0;
    qint64 m_size = 0;
    bool m_hasWritten = false;
    Failure m_failure;

    std::mutex m_mutex;
    std::vector<Piece> m_collected;
    std::size_t m_collectedBytes = 0;
    bool m_awaitsKeyFrame = true;
    bool m_usesDeviceClock = true;
};

} // namespace halden
