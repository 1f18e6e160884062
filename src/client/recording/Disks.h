#pragma once

#include "records/client/RecordingRecords.h"
#include "store/RecordingIndex.h"

#include <QStringList>

#include <chrono>
#include <map>

namespace halden {

class Preferences;

// Chooses the disk to record on, and makes room by deleting the oldest recordings when that is allowed.
class Disks {
public:
    enum class Trouble { None, Full, Unusable };
    struct Choice {
        QString disk; // with a trailing slash; empty when there is trouble
        Trouble trouble = Trouble::None;
    };

    Disks(RecordingIndex& index, const Preferences& preferences);

    // To be stored with the settings: a folder that is no longer a mount point has lost its disk.
    static std::list<std::string> mountPointsOf(const RecordSettings& settings);

    // Stays with the disk chosen last for as long as it has room.
    Choice choose(const RecordSettings& settings);
    // Passes a disk over for a while, after a write to it has failed.
    void distrust(const QString& disk);
    // Also tries again the recordings that could not be deleted.
    void trustAll();

private:
    using Clock = std::chrono::steady_clock;

    // What deleting has freed, and the file system does not show yet.
    struct ComingRoom {
        qint64 bytes = 0;
        Clock::time_point until;
    };

    qint64 roomOn(const QString& disk) const;
    QStringList usableOf(const RecordSettings& settings) const;
    QString makeRoom(const QStringList& disks, qint64 reserve);
    std::optional<RecordingIndex::File> oldestRecording(const QStringList& disks, qint64 reserve);
    qint64 deletableBytesOn(const QString& disk) const;
    int remove(const QString& path, const QString& disk);

    RecordingIndex& m_index;
    const Preferences& m_preferences;
    QString m_current;
    std::map<QString, Clock::time_point> m_distrustedUntil;
    std::map<QString, ComingRoom> m_comingRoom;
    RecordingIndex::Files m_passedOver; // that the system would not delete
};

} // namespace halden
