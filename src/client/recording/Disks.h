#pragma once

#include "records/client/RecordingRecords.h"

#include <QStringList>

#include <chrono>
#include <map>

namespace halden {

class RecordingIndex;

// Chooses the disk to record on, and makes room by deleting the oldest recordings when that is allowed.
class Disks {
public:
    enum class Trouble { None, Full, Unusable };
    struct Choice {
        QString disk; // with a trailing slash; empty when there is trouble
        Trouble trouble = Trouble::None;
    };

    explicit Disks(RecordingIndex& index);

    // Stays with the disk chosen last for as long as it has room.
    Choice choose(const RecordSettings& settings);
    // Passes a disk over for a while, after a write to it has failed.
    void distrust(const QString& disk);
    void trustAll() { m_distrustedUntil.clear(); }

private:
    QStringList usableOf(const RecordSettings& settings) const;
    QString makeRoom(const QStringList& disks, qint64 reserve);

    RecordingIndex& m_index;
    QString m_current;
    std::map<QString, std::chrono::steady_clock::time_point> m_distrustedUntil;
};

} // namespace halden
