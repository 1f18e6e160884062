// The devices that can be reached from here: makes connections to them, and finds them on the LAN.
#pragma once

#include "Device.h"
#include "onvif/Timeouts.h"

#include <QStringList>

#include <atomic>
#include <chrono>

namespace halden {

namespace sim {
class Site;
}

// A device that the site file asks to have in a new store.
struct StarterDevice {
    QString name;
    DeviceAddress address;
};

// Thread-safe. Outlives the devices that it made, and their streams.
class DeviceNetwork {
public:
    struct Options {
        QString siteFile;                // of the simulated devices; empty for none
        QString stateFolder;             // where they keep their settings and logs; made on demand
        QStringList discoveryInterfaces; // empty for all

        // Reads TALVO_SITE and TALVO_DISCOVERY.
        static Options fromEnvironment(const QString& stateFolder);
    };

    // Reads TALVO_ONVIF_TIMEOUT_SCALE, a factor that shortens the waits for standard cameras.
    static onvif::Timeouts onvifTimeoutsFromEnvironment();

    explicit DeviceNetwork(Options options, const onvif::Timeouts& onvifTimeouts = {});
    ~DeviceNetwork();

    // Costs no traffic and no thread before login(). Null for a vendor kind that is not built in.
    std::unique_ptr<Device> connect(const DeviceAddress& address, DeviceListener& listener);

    // Returns within the timeout, and at once when the calling QThread is asked to interrupt. Addresses and serial
    // numbers are distinct.
    std::vector<FoundDevice> search(AddressFamily family, std::chrono::milliseconds timeout);

    // Gives a device on the LAN a new address, without a login; its connections are lost. Fails with
    // NoSuchDevice, WrongPassword or NoSuchUser, or InvalidParam for an address that is malformed or taken.
    Status changeAddress(const QString& serial, const Credentials& credentials, const NetworkSettings& settings);

    // Settings that no known device uses, on the subnet of the one with this serial number.
    Result<NetworkSettings> suggestAddress(const QString& serial);

    std::vector<StarterDevice> starterDevices() const;

    // Ends searches in progress, and makes later ones return at once.
    void close();

private:
    const Options m_options;
    const onvif::Timeouts m_onvifTimeouts;
    std::unique_ptr<sim::Site> m_site;
    std::atomic<bool> m_closed{false};
};

} // namespace halden
