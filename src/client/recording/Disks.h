#pragma once

#include "recording/Recording.h"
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
#include <vector>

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
    ~Disks();
    Disks(const Disks&) = delete;
    Disks& operator=(const Disks&) = delete;

    // The settings' disks, each with a trailing slash.
    static QStringList namesOf(const RecordSettings& settings);
    // To be stored with the settings: a folder that is no longer a mount point has lost its disk.
    static std::list<std::string> mountPointsOf(const RecordSettings& settings);
    // What deleting the recordings of the disk could free, by what their files hold, those still written among them as
    // they can go once finished: from the oldest on, as many as make up the bytes wanted, so that a large index is not
    // read through for an answer known at its start.
    static qint64 recordedOn(const RecordingIndex& index, const QString& disk, qint64 wanted);

    // Stays with the disk being written for as long as it has room, or recycling can make it there. Where all are at
    // their reserve, recording leaves it for the one that holds the oldest recordings only where it may leave it, as
    // that cuts no file short.
    Choice choose(const RecordSettings& settings, bool mayLeave);
    // A write to the disk has failed: the disk is passed over for as long as the failure's cause stands, and the log
    // is told once for it, however many recordings meet it.
    void writeFailed(const QString& disk, const Recording::Failure& failure);
    // The operator has acted: the disks whose writes failed for no reason that shows are tried again.
    void tryDisksAgain();
    // The disks or their settings have changed: the recordings that could not be deleted are tried again too.
    void tryAllAgain();
    // Counts again the recordings of the disks where they were too few, as there are more now: the index has taken the
    // rows that it held back, or a recording has finished a file, which may be deleted now.
    void countAgain();

private:
    using Clock = std::chrono::steady_clock;

    // What a disk has left: bytes, and files where the file system counts them.
    struct Room {
        qint64 bytes = 0;
        qint64 files = 0;
    };

    // What the file system tells of a disk now.
    struct Volume {
        Room room;
        qint64 usedBytes = 0;
        bool isReadOnly = false;
    };

    // Room that a deletion freed and the file system does not show yet. While somebody holds the file open, its
    // watch tells when it lets it go; a file system that frees late shows the room some time after, as the disk's
    // free room grows by it from what it was after the deletion, or what the disk's files take falls by it.
    struct ComingRoom {
        qint64 bytes = 0;
        int watch = -1; // while somebody holds the file
        Volume after;
        Clock::time_point until;
    };

    // All that the recorder knows of a disk beyond what the file system tells at once. Each mark lapses by what it
    // mirrors, in lapse(): by the room or the read-only flag that the file system shows, and by a clock or the
    // operator's action only where nothing shows.
    struct DiskState {
        // Set by a write refused for want of room: the disk counts as full while it has no more room than then.
        struct Full {
            Room room;
            Clock::time_point since;
        };
        std::optional<Full> full;
        // A write failed, or deleting did, for a reason that nothing shows: passed over for a while.
        std::optional<Clock::time_point> failedSince;
        // What all its recordings that could be deleted held when they were counted, and were not enough.
        struct TooLittle {
            qint64 bytes = 0;
            Clock::time_point since;
        };
        std::optional<TooLittle> tooLittle;
        // The last of the oldest recordings that the system would not delete: up to it all are passed over, also one
        // entered later with an older start, as only a restored index holds.
        struct PassedOver {
            RecordingIndex::File upTo;
            Clock::time_point since;
        };
        std::optional<PassedOver> passedOver;
        std::vector<ComingRoom> coming;
        bool freesLate = false;   // the last deletion that was let go showed its room only later
        bool wasReadOnly = false; // as the file system showed it at the last pass
        QString toldWhy;          // why the log was told last that the disk is passed over, until another reason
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

    static std::optional<Volume> volumeOf(const QString& disk);
    void lapse(const QStringList& disks);
    void lapse(DiskState& state, const std::optional<Volume>& volume);
    void readReleases();
    static qint64 shownOf(const ComingRoom& coming, const std::optional<Volume>& volume);
    DiskState& stateOf(const QString& disk) { return m_states[disk]; }
    qint64 roomOn(const QString& disk);
    QStringList usableOf(const RecordSettings& settings);
    bool isPassedOver(const QString& disk, const Volume& volume);
    void passOverDisk(const QString& disk, const QString& why);
    static void markFailed(DiskState& state, const std::optional<Volume>& volume);
    QString makeRoom(const QStringList& disks, qint64 reserve, bool mayLeave);
    Tally tallyOf(const QString& disk, qint64 reserve);
    bool cannotMakeRoom(const Tally& tally);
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
    // By disk: the settings' disks, and one that a write failed on until the next pass.
    std::map<QString, DiskState> m_states;
    // When the operator acted last, by what that tries again.
    Clock::time_point m_disksTriedAt;
    Clock::time_point m_allTriedAt;
    Clock::time_point m_countedAgainAt;
    int m_releases = -1;           // tells when a deleted file that somebody held is let go
    std::set<int> m_released;      // the watches of such files, until their disks' marks lapse
    std::set<QString> m_mentioned; // files that the log has been told of
    // For the pass: the paths that the recordings write to, by the device and inode of their files.
    std::map<std::pair<dev_t, ino_t>, QString> m_written;
};

} // namespace halden
