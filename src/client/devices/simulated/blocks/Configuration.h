// A simulated device's configuration: it answers for the raw blocks, and decides all that depends on them.
// Like its unit, it is only used under the site's lock.
#pragma once

#include "devices/Stream.h"
#include "devices/simulated/SiteFile.h"

namespace halden::sim {

class Unit;

enum class Right { Monitor, Playback, Ptz, Colour, Talk, Log, SetTime, Reboot, Upgrade, Network };

struct Overlay {
    bool showsName = true;
    bool showsTime = true;
};

class Configuration {
public:
    // Made anew at every boot, when it is first needed.
    explicit Configuration(Unit& unit);

    // In force until the next boot.
    int analogChannels() const;
    int digitalChannels() const;

    Status checkLogin(const Credentials& credentials);
    bool permits(const QString& user, Right right, int channel) const; // channel -1 for the whole device

    // Asked for every picture of every stream.
    QString channelName(int channel) const;
    Overlay overlay(int channel) const;
    Encoding encoding(int channel, StreamKind kind) const;
    bool hasSource(int channel) const;

    bool detects(AlarmSource source) const;
    bool hasStorage() const;

    Result<std::size_t> readBlock(const QString& user, BlockAddress address, char* buffer, std::size_t size);
    Status writeBlock(const QString& user, BlockAddress address, const char* data, std::size_t size);

private:
    Unit& m_unit;
};

} // namespace halden::sim
