#pragma once

#include "records/client/RecordingRecords.h"
#include "store/Database.h"
#include "store/WaitingWrites.h"

#include <atomic>

namespace halden {

// The few settings that the library keeps for itself.
class Preferences {
public:
    enum class Folder { Snapshots, Downloads };
    static constexpr int kMostFluent = 1;
    static constexpr int kDefaultFluency = 4;
    static constexpr int kLeastDelay = 7;

    Preferences(Database& database, QString homeFolder);
    // Tries a last time to store the recording settings and the data folder's id where they wait, and says so where it
    // still cannot.
    ~Preferences();

    // A random id of this data folder, made at its first start: it goes with the folder when that moves, and a copy
    // of the folder makes one of its own. It holds at once, also while the data folder cannot be written, and is
    // stored once it can.
    const QString& dataFolderId() const { return m_dataFolderId; }
    // Whether the next start finds the id above, as it is stored.
    bool isDataFolderIdStored() const;

    // Absolute and without a trailing slash; it may not exist yet.
    QString folder(Folder folder) const;
    bool setFolder(Folder folder, const QString& path);

    int fluency() const { return m_fluency; }
    bool setFluency(int level);

    RecordSettings recordSettings() const;
    // The mount points are those of the disks that have a file system of their own at this time. They hold at once,
    // also while the data folder cannot be written, and are stored once it can; false, and nothing changes, where the
    // store refuses them by itself.
    bool setRecordSettings(const RecordSettings& settings, const std::list<std::string>& mountPoints);
    // Whether the disk, spelled with a trailing slash or without, was a mount point when it was chosen.
    bool wasMountPoint(const QString& disk) const;
    // Whether it was one and is none now: its bare folder lies on the disk that holds the mount point.
    bool isUnmounted(const QString& disk) const;
    // Tries again to store the recording settings and the data folder's id where they wait, when it is time to. True
    // while some still wait.
    bool storeWaiting();

    // True the first time that it is asked for this name, in this run or any other.
    bool isFirstTime(const QString& name);

private:
    QString makeDataFolderId();
    std::list<std::string> recordMountPoints() const;
    std::optional<QString> relativeToHome(const QString& path) const;
    // Absolute, where the path is relative to the application folder.
    QString inHome(const QString& path) const;
    QVariant value(const QString& name, const QVariant& absent) const;
    bool setValues(const QVariantMap& values);
    Database::Outcome write(const QVariantMap& values, Database::Lock lock) const;

    Database& m_database;
    const QString m_homeFolder;
    std::atomic<int> m_fluency; // read by the streams, which must not wait for a write

    mutable std::mutex m_mutex;
    QVariantMap m_values; // those that wait to be stored among them
    WaitingWrites<QString, QVariantMap> m_waiting;
    WaitingWrites<QString, QVariantMap> m_dataFolderWaiting;
    bool m_isDataFolderIdStored = true;
    QString m_dataFolderId;
};

} // namespace halden
