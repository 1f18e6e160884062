// The plain values that are exchanged with devices. Channels count from 0, analog ones first.
#pragma once

#include "Result.h"

#include <QString>

#include <ctime>

namespace halden {

// The protocol that a device speaks.
enum class Vendor { Default = 0, Onvif = 1, Private = 8, Norvane = 9 };

enum class DeviceClass { Dvr = 0, Nvr = 1, Camera = 2, Decoder = 3 };

struct Credentials {
    QString user;
    QString password;
};

// Where a device is: at a host and port, or, when the host is empty, wherever the serial number is.
struct DeviceAddress {
    Vendor vendor = Vendor::Default;
    QString host;
    int port = 0;
    QString serial;
    Credentials credentials;
};

struct DeviceIdentity {
    DeviceClass deviceClass = DeviceClass::Camera;
    int analogChannels = 0;
    int digitalChannels = 0;
    int alarmInputs = 0;
    int alarmOutputs = 0;
    QString serial;
    QString mac;
    QString model;
    QString version;

    int channelCount() const { return analogChannels + digitalChannels; }
};

struct ChannelInfo {
    QString name;
    bool hasSource = true; // false for a digital channel whose camera is missing
};

struct NetworkSettings {
    QString address;
    QString mask;
    QString gateway;
    int port = 0; // in a change, 0 keeps the port
};

enum class AddressFamily { IPv4 = 0, IPv6 = 1 };

// One answer to a LAN search, with its address in the family that was searched.
struct FoundDevice {
    Vendor vendor = Vendor::Default;
    DeviceClass deviceClass = DeviceClass::Camera;
    QString name;
    QString serial;
    QString mac;
    NetworkSettings network;
    int httpPort = 80;
};

enum class AlarmKind { VideoLoss = 0, Input = 1, Motion = 2, Blind = 4 };

struct Alarm {
    AlarmKind kind = AlarmKind::Motion;
    int channel = 0; // or the number of the input
    bool active = false;
    std::time_t time = 0;
};

// The values are the command codes of Halden_Client_SendPTZCommand.
enum class PtzMotion {
    Up = 0,
    Down,
    Left,
    Right,
    UpLeft,
    DownLeft,
    UpRight,
    DownRight,
    ZoomOut,
    ZoomIn,
    FocusFar,
    FocusNear,
    IrisOpen,
    IrisClose,
};

struct PtzMove {
    PtzMotion motion = PtzMotion::Up;
    int speed = 5; // 1 to 8
    bool stop = false;
};

enum class PresetAction { Set, Clear, Goto };

struct CruiseCommand {
    enum class Action { AddPoint, RemovePoint, Clear, Start, Stop };

    Action action = Action::Start;
    int cruise = 1;
    int preset = 0;
    int staySeconds = 0;
};

enum class RecordType { All = 0, Alarm = 1, Motion = 2, Regular = 3, Manual = 4 };

// From begin up to, and without, end; seconds since 1970.
struct TimeSpan {
    std::time_t begin = 0;
    std::time_t end = 0;
};

struct RecordFile {
    int channel = 0;
    RecordType type = RecordType::Regular;
    TimeSpan span;
    int sizeKb = 0; // the device's estimate: measure progress by the frames' times
    QString name;
};

enum class LogType { All = 0, System, Config, Storage, Alarm, Record, Account, File };

struct LogEntry {
    std::time_t time = 0;
    LogType type = LogType::System;
    int subType = 0;
    QString user;
    QString detail;
};

// The values are the step codes of the upgrade progress message.
enum class UpgradeStep { Starting = 2, Downloading = 3, Sending = 4, Installing = 5 };

// Names one of a device's raw configuration blocks.
struct BlockAddress {
    int id = 0;
    int channel = -1;
};

} // namespace halden
