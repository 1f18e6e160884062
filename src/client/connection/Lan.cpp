/*
 * Searches the network for devices, keeps the answers per address family, and changes or proposes
 * addresses. The blocking calls run on the caller's thread, while the two request methods move
 * them to a queue of their own and answer by message. After an address change, the stored device,
 * its connection and the remembered search record are all brought into line. The mutex guards the
 * remembered records alone and is not held during network calls.
 */
#include "connection/Lan.h"

#include "base/Dispatcher.h"
#include "base/LoopQueue.h"
#include "base/Text.h"
#include "connection/Connections.h"
#include "store/DeviceStore.h"

namespace halden {

namespace {

void setNetwork(Halden_LanDeviceInfo& record, const NetworkSettings& network, AddressFamily family)
{
    // The IPv6 address goes into hostAddress, leaving the IPv4 fields as they were.
    if (family == AddressFamily::IPv6) {
        setField(record.hostAddress, network.address.toStdString());
        setField(record.ipv6SubnetMask, network.mask.toStdString());
        setField(record.ipv6Gateway, network.gateway.toStdString());
    } else {
        setField(record.ipAddress, network.address.toStdString());
        setField(record.subnetMask, network.mask.toStdString());
        setField(record.gateway, network.gateway.toStdString());
    }
    // A port of 0 means that none was given, and the record keeps its own.
    if (network.port > 0)
        record.port = network.port;
}

Halden_LanDeviceInfo toRecord(const FoundDevice& device, AddressFamily family)
{
    Halden_LanDeviceInfo record;
    setField(record.hostName, device.name.toStdString());
    setField(record.serialNo, device.serial.toStdString());
    setField(record.macAddress, device.mac.toStdString());
    setNetwork(record, device.network, family);
    record.httpPort = device.httpPort;
    record.vendorKind = static_cast<int>(device.vendor);
    record.deviceType = static_cast<int>(device.deviceClass);
    return record;
}

// The answers of DEV_MODIFY_IP_RESULT and DEV_AUTO_ADDRESS_RESULT.
int toChangeResult(Status status)
{
    // A refused account or a missing right gives -1, any other failure 0.
    return status ? 1 : isRefusal(status.error()) || status.error() == Error::NoRight ? -1 : 0;
}

int toSuggestionResult(Status status)
{
    // The failures are numbered differently from those of an address change: 0 is kept for a
    // device that cannot do this, and the rest give -1.
    return status ? 1 : status.error() == Error::NotSupported ? 0 : -1;
}

} // namespace

Lan::Lan(DeviceNetwork& network, DeviceStore& devices, Connections& connections, Dispatcher& messages, LoopQueue& gui)
    : m_network(network)
    , m_devices(devices)
    , m_connections(connections)
    , m_messages(messages)
    , m_gui(gui)
{
}

std::vector<Halden_LanDeviceInfo> Lan::search(AddressFamily family, std::chrono::milliseconds timeout,
                                              bool includeStored)
{
    const std::vector<FoundDevice> answers = m_network.search(family, timeout);
    std::set<std::string> storedKeys;
    for (const Halden_DeviceInfo& device : m_devices.inGroup(kAllGroups))
        storedKeys.insert(lanKeyOf(device));

    std::vector<Halden_LanDeviceInfo> listed;
    const std::lock_guard lock(m_mutex);
    auto& found = m_found[static_cast<int>(family)];
    // Only this family's earlier answers are dropped; those of the other stay available to found.
    found.clear();
    for (const FoundDevice& answer : answers) {
        const Halden_LanDeviceInfo record = toRecord(answer, family);
        // Every answer is remembered, even one left out of the list because it is stored already,
        // so found can return it.
        found[lanKeyOf(record)] = record;
        if (includeStored || !storedKeys.count(lanKeyOf(record)))
            listed.push_back(record);
    }
    return listed;
}

std::optional<Halden_LanDeviceInfo> Lan::found(const std::string& lanKey) const
{
    const std::lock_guard lock(m_mutex);
    for (const auto& found : m_found) {
        if (const auto record = found.find(lanKey); record != found.end())
            return record->second;
    }
    return std::nullopt;
}

Status Lan::changeAddress(const std::string& lanKey, const Credentials& credentials, const NetworkSettings& settings)
{
    // The serial is what precedes the last underscore, so it may contain underscores itself:
    // AB_12_X gives AB_12. A key without one is taken whole.
    const std::string serial = lanKey.substr(0, lanKey.rfind('_'));
    const Status status = m_network.changeAddress(toQt(serial), credentials, settings);
    if (!status)
        return status;
    // Done before locking, so the mutex is not held while the store and the connections are at
    // work.
    moveStoredDevice(lanKey, settings);

    const std::lock_guard lock(m_mutex);
    auto& found = m_found[static_cast<int>(AddressFamily::IPv4)];
    if (const auto record = found.find(lanKey); record != found.end())
        setNetwork(record->second, settings, AddressFamily::IPv4);
    return status;
}

void Lan::moveStoredDevice(const std::string& lanKey, const NetworkSettings& settings)
{
    const auto stored = m_devices.findFirst([&](const Halden_DeviceInfo& device) {
        // A device reached by serial does not depend on its address, and one stored under an IPv6
        // address is not touched by this IPv4 change.
        return lanKeyOf(device) == lanKey && !isReachedBySerial(device) && device.loginType != LoginType::Ipv6Address;
    });
    if (!stored)
        return;
    m_devices.update(stored->deviceId, [&](Halden_DeviceInfo& device) {
        setField(device.address, settings.address.toStdString());
        if (settings.port > 0)
            device.port = settings.port;
    });
    m_messages.post(DEV_INFO_CHANGED, {stored->deviceId});
    // Must come after the update, because follow compares the session's address with the stored
    // one to decide whether to log in again.
    m_connections.follow(stored->deviceId);
}

void Lan::requestAddressChange(long deviceId, const Halden_ModifyIpRequest& request)
{
    // The request is copied into the task, so the caller's need not outlive this call.
    m_requests.post([this, deviceId, request] {
        const Halden_LanDeviceInfo& target = request.device;
        const Status status = changeAddress(
            lanKeyOf(target), {toQt(fieldText(request.userName)), toQt(fieldText(request.password))},
            {toQt(fieldText(target.ipAddress)), toQt(fieldText(target.subnetMask)), toQt(fieldText(target.gateway))});
        m_messages.post(DEV_MODIFY_IP_RESULT, {deviceId, 0, toChangeResult(status)});
    });
}

void Lan::requestFreeAddress(long deviceId, char* lanDeviceInfo)
{
    m_requests.post([this, deviceId, lanDeviceInfo] {
        const auto device = m_devices.find(deviceId);
        // A device missing from the store is answered as well, with -1, and without asking the
        // network.
        const Result<NetworkSettings> proposal =
            device ? m_network.suggestAddress(toQt(device->serialNo)) : Error::NoSuchDevice;
        // The record belongs to a dialog, which lives for as long as the event loop runs.
        m_gui.post([this, deviceId, lanDeviceInfo, proposal] {
            if (proposal)
                setNetwork(*reinterpret_cast<Halden_LanDeviceInfo*>(lanDeviceInfo), *proposal, AddressFamily::IPv4);
            // Posted after the record is filled, so the receiver finds the proposal in place. On
            // failure the record is left untouched.
            m_messages.post(DEV_AUTO_ADDRESS_RESULT, {deviceId, 0, toSuggestionResult(proposal.status())});
        });
    });
}

} // namespace halden
