// One simulated recorder or camera: its power, clock, address, channels and alarms, and who is logged in.
// It has no lock and no thread of its own: everything happens under the site's lock.
#pragma once

#include "Archive.h"
#include "DeviceLog.h"
#include "PtzHead.h"
#include "blocks/Configuration.h"
#include "devices/Device.h"

namespace halden::sim {

class Lan;
class Unit;

// One login. Its streams share it, and so learn when it is over.
struct Session {
    Unit* unit = nullptr; // null once it is over
    QString user;
    DeviceListener* listener = nullptr;
    std::set<AlarmSource> reportedAlarms;
    bool dropped = false; // by the device, which went away or restarts, rather than ended by its client
};

class Unit {
public:
    Unit(Profile profile, Lan& lan, StateFolder& folder);

    // What the site file says of it.
    const Profile& profile() const { return m_profile; }
    void update(Profile profile);
    void unplug(); // it has been taken out of the file

    Configuration& configuration();
    DeviceIdentity identity();
    const QString& version() const { return m_version; }
    bool isReachable() const;
    Status forcedResult(const QString& operation) const;

    Lan& lan() const { return m_lan; }
    const NetworkSettings& network() const { return m_network; }
    Status setNetwork(NetworkSettings settings, const QString& user); // ends the sessions if the address changes

    Result<std::shared_ptr<Session>> login(const Credentials& credentials, DeviceListener& listener);
    void logout(Session& session);
    void disconnectAll();

    // The configuration stays valid to the end of the site's lock, so it may call these too.
    void reboot(const QString& user);
    void install(const QString& version, const QString& user);

    double clock() const; // seconds since 1970
    std::time_t now() const { return static_cast<std::time_t>(clock()); }
    void setClock(std::time_t time, const QString& user);

    DeviceLog& log() { return m_log; }
    void note(LogEvent event, const QString& user, const QString& detail = {});

    Shot liveShot(int channel);
    Shot recordedShot(int channel); // but for its time
    Archive archive(int channel);
    void eraseRecordings();

    struct Channel {
        PtzHead head;
    };
    Channel& channel(int number) { return m_channels[number]; }
    void saveState(); // after a change to presets, cruises or colours

    // Files of its own that outlast the program.
    QByteArray readFile(const QString& suffix);
    void writeFile(const QString& suffix, const QByteArray& content);

    // Lets time pass: finishes a boot, and reports alarms.
    void tick();

private:
    using Clock = std::chrono::steady_clock;

    void restoreState();
    std::set<AlarmSource> detectAlarms();

    Profile m_profile;
    Lan& m_lan;
    StateFolder& m_folder;
    DeviceLog m_log;
    std::unique_ptr<Configuration> m_configuration;

    bool m_plugged = true;
    std::optional<Clock::time_point> m_bootEnd;
    std::vector<std::shared_ptr<Session>> m_sessions;
    std::set<AlarmSource> m_alarms;

    // Kept across runs.
    NetworkSettings m_network;
    QString m_version;
    double m_clockOffset = 0;
    std::time_t m_erasedAt = 0;
    std::map<int, Channel> m_channels;
};

} // namespace halden::sim
