// One connection to a recorder or camera, whatever protocol it speaks. DeviceNetwork makes them.
#pragma once

#include "DeviceTypes.h"
#include "Stream.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace halden {

// Hears what a logged-in device reports by itself, on any thread (also on that of a call in progress,
// such as reboot()). A listener only takes note: it must not block, call the device or destroy it.
class DeviceListener {
public:
    virtual ~DeviceListener() = default;

    // Once per successful login. Running alarms get no end, and login() may be called again.
    virtual void onConnectionLost() = 0;
    virtual void onAlarm(const Alarm& alarm) = 0;
};

using UpgradeProgress = std::function<void(UpgradeStep, int percent)>;

// Calls may come from several threads at once. Unless noted they block for a bounded time, so they do
// not belong on the GUI thread. Without a login they answer Error::Offline.
class Device {
public:
    virtual ~Device() = default;

    virtual Result<DeviceIdentity> login() = 0;

    // Logs out for good, without blocking: calls in progress and later ones fail at once, and the
    // listener hears no more after this returns. Destroy the device once those calls have returned.
    virtual void close() = 0;

    virtual Result<std::vector<ChannelInfo>> channels() = 0;

    // A device whose streams end a video loss once the pictures are back keeps its losses over a lost connection:
    // before each login it is told of the channels whose loss still runs, and its streams end those too. It is told
    // again, while it logs in, when one of them has ended meanwhile.
    virtual bool carriesVideoLoss() const { return false; }
    virtual void carryVideoLoss(std::set<int> /*channels*/) {}

    // Does not block: what is not known at once reaches the sink.
    virtual Result<std::unique_ptr<Stream>> openLive(int channel, StreamKind, FrameSink&) = 0;
    // True when live pictures are better shown as they come than buffered for smoothness.
    virtual bool prefersLeastDelay() const { return false; }
    virtual Result<std::unique_ptr<Talk>> openTalk(FrameSink&) { return Error::NotSupported; }

    virtual Status movePtz(int /*channel*/, PtzMove) { return Error::NotSupported; }
    virtual Status controlPreset(int /*channel*/, PresetAction, int /*preset*/) { return Error::NotSupported; }
    virtual Status controlCruise(int /*channel*/, CruiseCommand) { return Error::NotSupported; }

    // The whole files that overlap the span, oldest first.
    virtual Result<std::vector<RecordFile>> findRecords(int /*channel*/, TimeSpan, RecordType)
    {
        return Error::NotSupported;
    }
    // What was recorded within the span, across files and over gaps; Error::InvalidParam when nothing was.
    virtual Result<std::unique_ptr<RecordReader>> openRecords(int /*channel*/, TimeSpan, RecordType)
    {
        return Error::NotSupported;
    }

    // Oldest first, all of them: the caller pages.
    virtual Result<std::vector<LogEntry>> readLog(LogType, TimeSpan) { return Error::NotSupported; }

    // The loss of the connection follows.
    virtual Status reboot() = 0;
    virtual Status setTime(std::time_t now) = 0;

    // Both report on the calling thread, and the device reboots after a success.
    virtual Status upgrade(const QString& /*firmwareFile*/, const UpgradeProgress&) { return Error::NotSupported; }
    virtual Status upgradeOnline(const UpgradeProgress&) { return Error::NotSupported; }

    // What the configuration module's two callbacks stand on. A read gives the number of bytes written.
    virtual bool hasBlocks() const { return false; }
    virtual Result<std::size_t> readBlock(BlockAddress, char* /*buffer*/, std::size_t /*size*/)
    {
        return Error::NotSupported;
    }
    virtual Status writeBlock(BlockAddress, const char* /*data*/, std::size_t /*size*/) { return Error::NotSupported; }
};

} // namespace halden
