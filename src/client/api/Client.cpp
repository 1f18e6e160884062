#include "api/Client.h"

#include "base/Text.h"

namespace halden {

namespace {

void storeStarterDevices(const DeviceNetwork& network, Store& store)
{
    const std::vector<StarterDevice> starters = network.starterDevices();
    if (starters.empty() || !store.preferences.isFirstTime("starterDevices"))
        return;
    for (const StarterDevice& starter : starters) {
        Halden_DeviceInfo device;
        device.deviceType = static_cast<int>(starter.address.vendor);
        device.port = starter.address.port;
        setField(device.deviceName, starter.name.toStdString());
        setField(device.address, starter.address.host.toStdString());
        setField(device.userName, starter.address.credentials.user.toStdString());
        setField(device.password, starter.address.credentials.password.toStdString());
        store.devices.add(device);
    }
}

} // namespace

Client::Client(std::unique_ptr<Store> openStore, Halden_MsgCallback callback, void* user)
    : store(std::move(openStore))
    , messages(callback, user)
    , network(DeviceNetwork::Options::fromEnvironment(store->dataFolder + "/simulated"),
              DeviceNetwork::onvifTimeoutsFromEnvironment())
    , connections(*store, network, messages, events,
                  {[this](long deviceId) { tour.onLoggedIn(deviceId); },
                   [this](const Session& session) { previews.closeLost(session); }})
    , previews({windows, events, store->preferences, [this] { recorder.reviewSoon(); }}, connections)
{
    storeStarterDevices(network, *store);
}

// The threads that reach across the parts stop here, while all parts are still there.
Client::~Client()
{
    interrupt();
    windows.closeAll();
}

void Client::interrupt()
{
    isInterrupted = true;
    messages.mute();
    network.close();
    events.finish();
    connections.close();
    messages.close();
}

} // namespace halden
