// A connection to a standard camera or recorder: ONVIF Profile S.
#pragma once

#include "EventWatcher.h"

namespace halden::onvif {

class OnvifDevice final : public Device {
public:
    OnvifDevice(DeviceAddress address, DeviceListener& listener, const Timeouts& timeouts);
    ~OnvifDevice() override;

    Result<DeviceIdentity> login() override;
    void close() override;
    Result<std::vector<ChannelInfo>> channels() override;

    bool carriesVideoLoss() const override { return true; }
    void carryVideoLoss(std::set<int> channels) override;

    Result<std::unique_ptr<Stream>> openLive(int channel, StreamKind kind, FrameSink& sink) override;
    bool prefersLeastDelay() const override { return true; }

    Status movePtz(int channel, PtzMove move) override;
    Status controlPreset(int channel, PresetAction action, int preset) override;

    Status reboot() override;
    Status setTime(std::time_t now) override;

private:
    std::shared_ptr<Connection> latest() const;
    Result<std::shared_ptr<Connection>> connected(int channel = 0) const;
    Result<std::unique_ptr<SoapClient>> reach(const Patience& patience) const;

    const DeviceAddress m_address;
    DeviceListener& m_listener;
    const Timeouts m_timeouts;
    StopSignal m_closed;

    std::mutex m_loginMutex;
    std::unique_ptr<EventWatcher> m_watcher;

    mutable std::mutex m_mutex; // not held while the login waits for the camera
    std::shared_ptr<Connection> m_connection;
    std::set<int> m_lostPictures; // of the channels, for the next login
};

} // namespace halden::onvif
