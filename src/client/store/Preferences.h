#pragma once

#include "records/client/RecordingRecords.h"
#include "store/Database.h"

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

    // Absolute and without a trailing slash; it may not exist yet.
    QString folder(Folder folder) const;
    bool setFolder(Folder folder, const QString& path);

    int fluency() const { return m_fluency; }
    bool setFluency(int level);

    RecordSettings recordSettings() const;
    // The mount points are those of the disks that have a file system of their own at this time.
    bool setRecordSettings(const RecordSettings& settings, const std::list<std::string>& mountPoints);
    std::list<std::string> recordMountPoints() const;

    // True the first time that it is asked for this name, in this run or any other.
    bool isFirstTime(const QString& name);

private:
    std::optional<QString> relativeToHome(const QString& path) const;
    // Absolute, where the path is relative to the application folder.
    QString inHome(const QString& path) const;
    QVariant value(const QString& name, const QVariant& absent) const;
    bool setValues(const QVariantMap& values);

    Database& m_database;
    const QString m_homeFolder;
    std::atomic<int> m_fluency; // read by the streams, which must not wait for a write

    mutable std::mutex m_mutex;
    QVariantMap m_values;
};

} // namespace halden
