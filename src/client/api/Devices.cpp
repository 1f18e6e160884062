// Groups and stored devices.
#include "api/Entry.h"
#include "base/Text.h"

using namespace halden;

namespace {

Halden_DeviceInfo newDevice(const char* user, const char* password, int vendorKind, const char* name, long groupId)
{
    Halden_DeviceInfo device;
    device.groupId = groupId;
    device.deviceType = vendorKind;
    setField(device.deviceName, argumentText(name));
    setField(device.userName, argumentText(user));
    setField(device.password, argumentText(password));
    return device;
}

// Nothing connects before somebody has logged in.
void followStore(Client& client, long deviceId)
{
    if (client.store->users.current())
        client.connections.follow(deviceId);
}

int addDevice(const Halden_DeviceInfo& device)
{
    return withClient([&](Client& client) {
        const int deviceId = client.store->devices.add(device);
        if (deviceId > 0)
            followStore(client, deviceId);
        return deviceId;
    });
}

int addDeviceBySerial(Halden_DeviceInfo device, int loginType, const char* serial)
{
    device.loginType = loginType;
    return setField(device.serialNo, argumentText(serial)) ? addDevice(device) : ClientResult::InvalidParam;
}

int deliverFirstDevice(Halden_DeviceInfo* device, const DeviceStore::Test& test)
{
    return withClient([&](Client& client) {
        return deliver(client.store->devices.findFirst(test), device, ClientResult::DeviceNotExist);
    });
}

int deliverDeviceAfter(long deviceId, Halden_DeviceInfo* device, long groupId)
{
    const auto follows = [&](const Halden_DeviceInfo& candidate) {
        return candidate.deviceId > deviceId && (groupId == kAllGroups || candidate.groupId == groupId);
    };
    return deliverFirstDevice(device, follows) > 0;
}

} // namespace

int Halden_Client_AddGroup(const char* name)
{
    return withClient([&](Client& client) { return client.store->devices.addGroup(argumentText(name)); });
}

int Halden_Client_RemoveGroup(long groupId)
{
    return withClient([&](Client& client) { return client.store->devices.removeGroup(groupId); });
}

int Halden_Client_GetGroupList(Halden_DeviceGroupInfo* groups, int* count)
{
    return deliverList(groups, count, [](Client& client) { return client.store->devices.groups(); });
}

int Halden_Client_GetGroupInfo(long groupId, Halden_DeviceGroupInfo* group)
{
    return withClient([&](Client& client) {
        return deliver(client.store->devices.group(groupId), group, ClientResult::GroupNotExist);
    });
}

int Halden_Client_AddDeviceByIP(const char* address, int port, const char* user, const char* password, int vendorKind,
                                const char* name, long groupId)
{
    Halden_DeviceInfo device = newDevice(user, password, vendorKind, name, groupId);
    if (!setField(device.address, argumentText(address)))
        return ClientResult::InvalidParam;
    device.loginType = std::strchr(device.address, ':') ? LoginType::Ipv6Address : LoginType::Address;
    device.port = port;
    return addDevice(device);
}

int Halden_Client_AddDeviceByUUID(const char* uuid, const char* user, const char* password, int vendorKind,
                                  const char* name, long groupId)
{
    return addDeviceBySerial(newDevice(user, password, vendorKind, name, groupId), LoginType::Uuid, uuid);
}

int Halden_Client_AddDeviceByID(const char* serial, const char* user, const char* password, int vendorKind,
                                const char* name, long groupId)
{
    return addDeviceBySerial(newDevice(user, password, vendorKind, name, groupId), LoginType::CloudSerial, serial);
}

int Halden_Client_EditDevice(long deviceId, const Halden_DeviceInfo* device)
{
    if (!device)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        const int result = client.store->devices.edit(deviceId, *device);
        if (result == ClientResult::Success) {
            client.messages.post(DEV_INFO_CHANGED, {deviceId});
            followStore(client, deviceId);
        }
        return neverZero(result);
    });
}

int Halden_Client_RemoveDevice(long deviceId)
{
    return withClient([&](Client& client) {
        const int result = client.store->devices.remove(deviceId);
        client.connections.follow(deviceId);
        return neverZero(result);
    });
}

int Halden_Client_GetDeviceInfo(long deviceId, Halden_DeviceInfo* device)
{
    return withClient([&](Client& client) {
        return deliver(client.store->devices.find(deviceId), device, ClientResult::DeviceNotExist);
    });
}

int Halden_Client_GetDeviceByID(const char* lanKey, Halden_DeviceInfo* device)
{
    return deliverFirstDevice(device, [key = argumentText(lanKey)](const Halden_DeviceInfo& candidate) {
        return candidate.serialNo[0] != '\0' && lanKeyOf(candidate) == key;
    });
}

int Halden_Client_GetDeviceByCloudID(const char* cloudId, Halden_DeviceInfo* device)
{
    return deliverFirstDevice(device, [serial = argumentText(cloudId)](const Halden_DeviceInfo& candidate) {
        return !serial.empty() && candidate.serialNo == serial;
    });
}

int Halden_Client_GetLocalDeviceList(long groupId, Halden_DeviceInfo* devices, int* count)
{
    return deliverList(devices, count, [&](Client& client) { return client.store->devices.inGroup(groupId); });
}

int Halden_Client_GetFirstDevice(Halden_DeviceInfo* device, long groupId)
{
    return deliverDeviceAfter(0, device, groupId);
}

int Halden_Client_GetNextDevice(Halden_DeviceInfo* device, long groupId)
{
    return deliverDeviceAfter(device ? device->deviceId : 0, device, groupId);
}
