// A connection to one of the simulated site's devices.
#pragma once

#include "Link.h"

namespace halden::sim {

// Offers a simulated unit to the client through the Device interface, as one connection with one
// user. The public calls may wait for the device's delay, and close() from another thread ends
// that wait. The unit is reached only under the site's lock, through the session that login()
// stores, and the site and the listener must outlive the connection.
class SimulatedDevice final : public Device {
public:
    SimulatedDevice(Site& site, DeviceAddress address, DeviceListener& listener);
    ~SimulatedDevice() override;

    Result<DeviceIdentity> login() override;
    void close() override;
    Result<std::vector<ChannelInfo>> channels() override;

    Result<std::unique_ptr<Stream>> openLive(int channel, StreamKind kind, FrameSink& sink) override;
    Result<std::unique_ptr<Talk>> openTalk(FrameSink& sink) override;

    Status movePtz(int channel, PtzMove move) override;
    Status controlPreset(int channel, PresetAction action, int preset) override;
    Status controlCruise(int channel, CruiseCommand command) override;

    Result<std::vector<RecordFile>> findRecords(int channel, TimeSpan span, RecordType type) override;
    Result<std::unique_ptr<RecordReader>> openRecords(int channel, TimeSpan span, RecordType type) override;
    Result<std::vector<LogEntry>> readLog(LogType type, TimeSpan span) override;

    Status reboot() override;
    Status setTime(std::time_t now) override;
    Status upgrade(const QString& firmwareFile, const UpgradeProgress& progress) override;
    Status upgradeOnline(const UpgradeProgress& progress) override;

    bool hasBlocks() const override { return true; }
    Result<std::size_t> readBlock(BlockAddress address, char* buffer, std::size_t size) override;
    Status writeBlock(BlockAddress address, const char* data, std::size_t size) override;

private:
    // What a call is named in the site file's list of failures, and what it needs.
    struct Request {
        QString operation;
        // Empty when admit() has no right to check.
        std::optional<Right> right = {};
        // Counts from 0; empty for a request to the whole device.
        std::optional<int> channel = {};
    };
    struct Firmware;

    Link link() const;
    const QString& user() const { return m_address.credentials.user; }
    Status admit(Unit& unit, const Request& request) const;
    bool awaitAnswer() const;
    // Needs a Work that takes a Unit& and returns a Status or a Result, since errors are returned
    // as its answer. It runs under the lock, so it must not call link() or serve() again.
    template <typename Work>
    auto serveAtOnce(const Request& request, const Work& work) const;
    template <typename Work>
    auto serve(const Request& request, const Work& work) const;
    template <typename Work>
    Status steer(int channel, const Work& work) const;

    Status transfer(UpgradeStep step, const UpgradeProgress& progress) const;
    Status install(const Firmware& firmware, const UpgradeProgress& progress) const;

    Site& m_site;
    const DeviceAddress m_address;
    // Handed to the unit at login.
    DeviceListener& m_listener;
    // Raised once by close() and not cleared.
    StopSignal m_closed;
    std::shared_ptr<Session> m_session; // under the site's lock
};

} // namespace halden::sim
