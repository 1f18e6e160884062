#pragma once

#include "records/client/RecordingRecords.h"
#include "store/RecordingIndex.h"

#include <QStringList>

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace halden {

class Preferences;

// Chooses the disk to record on, and makes room by deleting the oldest recordings when that is allowed.
class Disks {
public:
    enum class Trouble { None, Full, Unusable };
    struct Choice {
        QString disk; // with a trailing slash; empty when there is trouble
        Trouble trouble = Trouble::None;
        QStringList troubled = {}; // the disks that are full, missing or cannot be written
    };

    // The paths of the files that the recordings are writing now, which are never deleted.
    using WrittenFiles = std::function<std::vector<QString>()>;

    Disks(RecordingIndex& index, const Preferences& preferences, WrittenFiles writtenFiles);

    // The settings' disks, each with a trailing slash.
    static QStringList namesOf(const RecordSettings& settings);
    // To be stored with the settings: a folder that is no longer a mount point has lost its disk.
    static std::list<std::string> mountPointsOf(const RecordSettings& settings);
    // What deleting the recordings of the disk could free, by what their files hold, those still written among them as
    // they can go once finished: from the oldest on, as many as make up the bytes wanted, so that a large index is not
    // read through for an answer known at its start.
    static qint64 recordedOn(const RecordingIndex& index, const QString& disk, qint64 wanted);

    // Stays with the disk chosen last for as long as it has room.
    Choice choose(const RecordSettings& settings);
    // Passes a disk over for a while, after a write to it has failed.
    void distrust(const QString& disk);
    // A write to the disk has failed for want of room: it counts as full until it has more room than now.
    void markFull(const QString& disk);
    // Tries again the disks that were passed over for a while.
    void trustDisks();
    // Also tries again the recordings that could not be deleted, as the disks or their settings have changed.
    void trustAll();
    // Counts again the recordings of the disks where they were too few, as there are more now: the index has taken the
    // rows that it held back, or a recording has finished a file, which may be deleted now.
    void countAgain();

private:
    using Clock = std::chrono::steady_clock;

    // What deleting has freed, and the file system does not show yet.
    struct ComingRoom {
        qint64 bytes = 0;
        Clock::time_point until;
    };

    // What all recordings of a disk that could be deleted held when they were counted, and were not enough.
    struct TooLittle {
        qint64 bytes = 0;
        Clock::time_point until;
    };

    // A disk's recordings as recycling counts them, from the oldest that is not passed over, until they make up the
    // room that is missing.
    struct Tally {
        QString disk;
        qint64 wanted = 0;  // the room that was missing when the count began
        qint64 missing = 0; // of it, what the recordings counted do not make up
        std::deque<std::pair<RecordingIndex::File, qint64>> counted; // with what deleting each frees
        std::optional<RecordingIndex::File> lastRead;
        bool hasReadAll = false;

        bool isEnough() const { return missing <= 0 && !counted.empty(); }
    };

    qint64 roomOn(const QString& disk) const;
    QStringList usableOf(const RecordSettings& settings) const;
    QString makeRoom(const QStringList& disks, qint64 reserve);
    Tally tallyOf(const QString& disk, qint64 reserve);
    bool cannotMakeRoom(const Tally& tally) const;
    void countOn(Tally& tally);
    void passOver(Tally& tally);
    void dropOldest(Tally& tally);
    int remove(const QString& path, const QString& disk, qint64& freed);
    bool isFirstMention(const QString& path);
    void noteWrittenFiles();

    RecordingIndex& m_index;
    const Preferences& m_preferences;
    const WrittenFiles m_writtenFiles;
    QString m_current;
    std::map<QString, Clock::time_point> m_distrustedUntil;
    std::map<QString, ComingRoom> m_comingRoom;
    std::map<QString, qint64> m_fullAt; // by disk, the free room that a write failed in
    // By disk, the last of the oldest recordings that the system would not delete: up to it all are passed over, also
    // one entered later with an older start, as only a restored index holds.
    std::map<QString, RecordingIndex::File> m_passedOverUpTo;
    std::set<QString> m_mentioned;            // files that the log has been told of
    std::map<QString, TooLittle> m_tooLittle; // by disk, for a while
    // For the pass: the paths that the recordings write to, by the device and inode of their files.
    std::map<std::pair<dev_t, ino_t>, QString> m_written;
};

} // namespace halden
