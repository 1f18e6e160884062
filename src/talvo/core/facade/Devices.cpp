/*
 * Manages the device list: groups and devices are added, edited and removed in the client
 * library's store, and signals tell the rest of the program what changed. A change goes to the
 * library first and is announced only when the result is above 0, which is how success reads
 * throughout; other results go back to the caller as they came. Lookups that fill a caller's
 * record mostly refuse a null pointer before the library is asked. Nothing is cached here, so each
 * question is answered from the store.
 */
#include "LibraryCalls.h"

namespace {

int addToStore(long groupId, int loginType, const QByteArray& address, int port, const QByteArray& serial,
               const QByteArray& user, const QByteArray& password, const QByteArray& name, int vendorKind)
{
    switch (loginType) {
    // These three are reached by address and port, and the serial is ignored. The other cases use
    // the serial and ignore address and port; a login type not listed is treated as an ID.
    case LoginType::Address:
    case LoginType::Ipv6Address:
    case LoginType::LanSearch:
        return Halden_Client_AddDeviceByIP(address, port, user, password, vendorKind, name, groupId);
    case LoginType::Uuid:
        return Halden_Client_AddDeviceByUUID(serial, user, password, vendorKind, name, groupId);
    default:
        return Halden_Client_AddDeviceByID(serial, user, password, vendorKind, name, groupId);
    }
}

// What the device's login rests on: a change of anything else, such as its name or group, keeps it logged in.
bool reachesDifferently(const Halden_DeviceInfo& stored, const Halden_DeviceInfo& edited)
{
    const auto way = [](const Halden_DeviceInfo& device) {
        // The text fields are read into strings first, since make_tuple turns a plain array into a
        // pointer and the comparison would then be one of addresses.
        return std::make_tuple(device.deviceType, device.loginType, device.port, FixedText::read(device.address),
                               FixedText::read(device.serialNo), FixedText::read(device.userName),
                               FixedText::read(device.password));
    };
    return way(stored) != way(edited);
}

} // namespace

int CGlobalLogic::updateDeviceList()
{
    // Listeners start from an empty list, and each group is announced before its devices so that
    // they have a place to go.
    emit clearAddedDevice();
    for (const Halden_DeviceGroupInfo& group : groups()) {
        emit groupAdded(group);
        for (const Halden_DeviceInfo& device : devicesOfGroup(group.groupId))
            emit deviceAdded(device);
    }
    return 0;
}

long CGlobalLogic::addGroup(const QString& name)
{
    Halden_DeviceGroupInfo group;
    // A result of 0 or less is an error code; it is returned in place of an id and no signal is
    // sent.
    group.groupId = Halden_Client_AddGroup(name.toUtf8().constData());
    if (group.groupId > 0) {
        FixedText::write(group.groupName, name);
        emit groupAdded(group);
    }
    return group.groupId;
}

int CGlobalLogic::removeGroup(long groupId)
{
    const int result = Halden_Client_RemoveGroup(groupId);
    if (result > 0) {
        for (const Halden_DeviceInfo& device : devicesOfGroup(groupId))
            removeDevice(device.deviceId);
        emit groupRemoved(groupId);
    }
    return result;
}

int CGlobalLogic::getGroupList(Halden_DeviceGroupInfo* groups, int* count)
{
    if (!groups || !count)
        return ClientResult::InvalidParam;
    return Halden_Client_GetGroupList(groups, count);
}

int CGlobalLogic::getGroupInfo(long groupId, Halden_DeviceGroupInfo* group)
{
    if (!group)
        return ClientResult::InvalidParam;
    return Halden_Client_GetGroupInfo(groupId, group);
}

QVector<Halden_DeviceGroupInfo> CGlobalLogic::groups()
{
    return fetchRecords<Halden_DeviceGroupInfo>(kMaxGroups, Halden_Client_GetGroupList);
}

long CGlobalLogic::addDevice(long groupId, int loginType, const QString& address, int port, const QString& serial,
                             const QString& user, const QString& password, const QString& name, int vendorKind,
                             int /*channelCount*/, int /*deviceClass*/)
{
    // The UTF-8 copies are temporaries that live until the end of this statement, long enough for
    // the call that reads them. The last two parameters of the method are not used.
    const int deviceId = addToStore(groupId, loginType, address.toUtf8(), port, serial.toUtf8(), user.toUtf8(),
                                    password.toUtf8(), name.toUtf8(), vendorKind);
    if (deviceId <= 0)
        return deviceId;

    Halden_DeviceInfo device;
    // Reads the device back so that the signal carries the record as the store holds it rather
    // than the arguments. If that fails, its code is returned and nothing is announced.
    const int found = getDeviceInfo(deviceId, &device);
    if (found <= 0)
        return found;
    emit deviceAdded(device);
    return deviceId;
}

// Its windows are closed only when the device is to be reached anew, which ends its login anyway.
long CGlobalLogic::editDevice(long deviceId, const Halden_DeviceInfo* device)
{
    Halden_DeviceInfo stored;
    // The order of the tests matters: the null check protects the dereference, and stored is
    // compared only after it has been filled. A device that cannot be looked up counts as changed.
    // A new name alone leaves it running, while a new port stops it, and that happens before the
    // store takes the new data.
    if (!device || getDeviceInfo(deviceId, &stored) <= 0 || reachesDifferently(stored, *device))
        stopDevice(deviceId);
    return Halden_Client_EditDevice(deviceId, device);
}

int CGlobalLogic::removeDevice(long deviceId)
{
    Halden_DeviceInfo device;
    // The record is fetched before the removal because deviceRemoved carries all of it, and the
    // store could not supply it afterwards. An unknown device ends here with the lookup's code.
    const int found = getDeviceInfo(deviceId, &device);
    if (found <= 0)
        return found;

    const int result = Halden_Client_RemoveDevice(deviceId);
    if (result > 0)
        emit deviceRemoved(device);
    return result;
}

int CGlobalLogic::getDeviceInfo(long deviceId, Halden_DeviceInfo* device)
{
    if (!device)
        return ClientResult::InvalidParam;
    return Halden_Client_GetDeviceInfo(deviceId, device);
}

int CGlobalLogic::getDeviceInfoByID(const char* lanKey, Halden_DeviceInfo* device)
{
    if (!device)
        return ClientResult::InvalidParam;
    return Halden_Client_GetDeviceByID(lanKey, device);
}

int CGlobalLogic::getDeviceInfoByCloudID(const char* cloudId, Halden_DeviceInfo* device)
{
    if (!device)
        return ClientResult::InvalidParam;
    return Halden_Client_GetDeviceByCloudID(cloudId, device);
}

int CGlobalLogic::GetLocalDeviceList(long groupId, Halden_DeviceInfo* devices, int* count)
{
    return Halden_Client_GetLocalDeviceList(groupId, devices, count);
}

QVector<Halden_DeviceInfo> CGlobalLogic::devicesOfGroup(long groupId)
{
    // Binds the group, since fetchRecords() calls back with just the array and its count.
    return fetchRecords<Halden_DeviceInfo>(kMaxDevicesPerGroup, [groupId](Halden_DeviceInfo* devices, int* count) {
        return Halden_Client_GetLocalDeviceList(groupId, devices, count);
    });
}

int CGlobalLogic::GetFirstDeviceInfo(Halden_DeviceInfo* device, long groupId)
{
    return Halden_Client_GetFirstDevice(device, groupId);
}

int CGlobalLogic::GetNextDeviceInfo(Halden_DeviceInfo* device, long groupId)
{
    return Halden_Client_GetNextDevice(device, groupId);
}

int CGlobalLogic::ExportDevicesDB(const QString& path)
{
    return Halden_Client_ExportDevicesDB(path);
}

int CGlobalLogic::ImportDevicesDB(const QString& path)
{
    return Halden_Client_ImportDevicesDB(path);
}

int CGlobalLogic::rebootDevice(long deviceId)
{
    return Halden_Client_RebootDevice(deviceId);
}

int CGlobalLogic::synDeviceTime(long deviceId)
{
    return Halden_Client_SycDeviceTime(deviceId);
}

int CGlobalLogic::queryDeviceLogInfo(const QString& deviceName, int reserved, int logType, const QDateTime& begin,
                                     const QDateTime& end, int direction)
{
    return Halden_Client_QueryDeviceLogInfo(deviceName, reserved, logType, secondsOf(begin), secondsOf(end), direction);
}

void CGlobalLogic::onGetChannelName(long deviceId, char* block)
{
    // Only a result of 0 or less is signalled from here, with its code, so that whoever waits for
    // the names learns that the request failed. After a positive result this method emits nothing.
    if (const int result = Halden_Client_GetChannelName(deviceId, block); result <= 0)
        emit updateChannelNames(deviceId, block, result);
}

void CGlobalLogic::onGetDecoderStatus(long deviceId, char* block)
{
    // Reports a failure in the same way as onGetChannelName().
    if (const int result = Halden_Client_GetDecoderStatus(deviceId, block); result <= 0)
        emit updateDecoderStatus(deviceId, block, result);
}
