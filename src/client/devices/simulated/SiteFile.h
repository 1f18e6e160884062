// The INI file that describes the simulated devices; docs/simulated-site.md lists its keys.
#pragma once

#include "devices/DeviceTypes.h"
#include "media/Encoding.h"

#include <QDate>
#include <QMap>
#include <QStringList>

#include <chrono>
#include <set>
#include <vector>

namespace halden::sim {

using AlarmSource = std::pair<AlarmKind, int>; // with its channel or input

// What is happening to a device just now. An edit of the file takes effect at once.
struct Conditions {
    bool online = true;
    std::set<int> offlineChannels;
    std::set<AlarmSource> alarms;
    std::chrono::milliseconds delay{0};
    QMap<QString, int> failures; // result codes by the name of the operation
};

// A device as it left the factory, and its conditions.
struct Profile {
    QString name;
    DeviceIdentity identity;
    NetworkSettings network;
    Credentials administrator;
    bool stored = false;

    std::vector<int> viewpoints; // channels beyond these go on through the list of all
    QStringList channelNames;
    Encoding main;
    Encoding extra;
    Encoding recorded;
    bool hasPtz = true;
    bool tellsMotionRegion = true; // whether its digital channels' motion grid and region mean anything

    std::vector<int> diskGigabytes;
    int recordDays = 0;
    QString onlineVersion;    // what an online upgrade would install; empty for none
    QDate built{2024, 3, 18}; // of its firmware; a client tells some features of older firmware by it
    std::chrono::milliseconds bootTime{0};

    Conditions conditions;

    int viewpoint(int channel) const;
    QString channelName(int channel) const;
};

// In the order of their addresses. What cannot be understood is reported to the log and left at its default.
std::vector<Profile> readSiteFile(const QString& path);

} // namespace halden::sim
