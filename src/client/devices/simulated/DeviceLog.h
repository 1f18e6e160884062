// A simulated device's log of what has happened to it.
#pragma once

#include "devices/DeviceTypes.h"

#include <vector>

namespace halden::sim {

class StateFolder;

// A subtype means something only together with its type: 0 is a shutdown under System but a login
// under Account.
struct LogEvent {
    LogType type;
    int subType;
};

namespace logged {
constexpr LogEvent kShutDown{LogType::System, 0};
constexpr LogEvent kLogCleared{LogType::System, 5};
constexpr LogEvent kReboot{LogType::System, 6};
constexpr LogEvent kUpgrade{LogType::System, 7};
constexpr LogEvent kTimeSet{LogType::System, 9};
constexpr LogEvent kConfigSaved{LogType::Config, 0}; // the detail names the item
constexpr LogEvent kDiskSet{LogType::Storage, 0};
constexpr LogEvent kDiskCleared{LogType::Storage, 1};
constexpr LogEvent kLogin{LogType::Account, 0};
constexpr LogEvent kLogout{LogType::Account, 1};
constexpr LogEvent kFileSearch{LogType::File, 1};
constexpr LogEvent kFileAccess{LogType::File, 2};

LogEvent alarm(AlarmKind kind, bool active);
} // namespace logged

class DeviceLog {
public:
    DeviceLog(StateFolder& folder, QString fileName)
        : m_folder(folder)
        , m_fileName(std::move(fileName))
    {
    }

    void add(const LogEntry& entry);
    // Not const, since reading may also shorten the file. The end of the span is excluded.
    std::vector<LogEntry> read(LogType type, TimeSpan span); // oldest first
    void clear();

private:
    QList<QByteArray> newestLines();

    // Not owned; the folder must outlive the log.
    StateFolder& m_folder;
    QString m_fileName;
    // Counts the calls to add() on this object, not the lines in the file, and only sets when
    // add() trims.
    int m_added = 0;
};

} // namespace halden::sim
