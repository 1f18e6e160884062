// A simulated device's configuration: it answers for the raw blocks, and decides all that depends on them.
// Like its unit, it is only used under the site's lock.
#pragma once

#include "Accounts.h"
#include "Settings.h"
#include "devices/Stream.h"
#include "devices/simulated/SiteFile.h"

namespace halden::sim {

class Unit;

enum class Right { Monitor, Playback, Ptz, Talk, Log, SetTime, Reboot, Upgrade, Network };

struct Overlay {
    bool showsName = true;
    bool showsTime = true;
};

class Configuration {
public:
    // Made anew at every boot, when it is first needed.
    explicit Configuration(Unit& unit);

    // In force until the next boot.
    int analogChannels() const { return m_settings.analogChannels(); }
    int digitalChannels() const { return m_settings.digitalChannels(); }

    Status checkLogin(const Credentials& credentials);
    bool permits(const QString& user, Right right, int channel) const; // channel -1 for the whole device

    // Asked for every picture of every stream.
    QString channelName(int channel) const;
    Overlay overlay(int channel) const;
    Encoding encoding(int channel, StreamKind kind) const;
    bool hasSource(int channel) const;
    int viewpoint(int channel) const;

    bool detects(AlarmSource source) const;
    bool hasStorage() const;

    // The address for the next boot, if one was saved. It is dropped when the unit gets an address by other means.
    std::optional<NetworkSettings> savedAddress() const;
    void followAddress();

    Result<std::size_t> readBlock(const QString& user, BlockAddress address, char* buffer, std::size_t size);
    Status writeBlock(const QString& user, BlockAddress address, const char* data, std::size_t size);

private:
    Settings m_settings;
    Accounts m_accounts;
};

} // namespace halden::sim
