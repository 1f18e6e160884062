/*
 * Finds devices on the local network and reads or changes their addresses through the client
 * library. A search collects its results in one call and then reports them as signals, while the
 * other methods pass their arguments on and return the library's answer. The record of an address
 * change is written separately, by modifDeviceIPInfo.
 */
#include "LibraryCalls.h"

#include "ClientLog.h"

void CGlobalLogic::searchDevices(int timeoutMs, bool includeStored, tagHalden_SearchDeviceType type)
{
    constexpr int kMaxFound = 1024;
    // The call returns only when the library has finished searching, so the signals below come
    // together afterwards. At most 1024 devices are reported. A search that fails gives an empty
    // list, and the started and ended signals are still sent.
    const auto found = fetchRecords<Halden_LanDeviceInfo>(kMaxFound, [&](Halden_LanDeviceInfo* devices, int* count) {
        return Halden_Client_SearchDevice(devices, count, includeStored, timeoutMs, type);
    });
    emit searchDeviceStarted();
    for (const Halden_LanDeviceInfo& device : found)
        emit searchedOneDevice(device, type);
    emit searchDeviceEnded();
}

int CGlobalLogic::getLanDeviceInfo(const QString& lanKey, Halden_LanDeviceInfo* device)
{
    if (!device)
        return ClientResult::InvalidParam;
    return Halden_Client_GetLanDeviceInfo(lanKey, device);
}

void CGlobalLogic::enableAutoModDeviceIP(bool enable)
{
    Halden_Client_EnableAutoModDeviceIP(enable);
}

int CGlobalLogic::setAutoModifyIP(bool enable)
{
    return Halden_Client_SetAutoModifyIP(enable);
}

int CGlobalLogic::testIP(const char* address)
{
    return Halden_Client_TestIP(address);
}

int CGlobalLogic::modifyIPWithoutLogin(const char* lanKey, const char* address, int port, const char* mask,
                                       const char* gateway, const char* user, const char* password)
{
    return Halden_Client_ModifyIPWithoutLogin(lanKey, address, port, mask, gateway, user, password);
}

int CGlobalLogic::getAutoGetAdress(int deviceId, char* lanDeviceInfo)
{
    return Halden_Client_GetAutoGetAddress(deviceId, lanDeviceInfo);
}

int CGlobalLogic::modifyDeviceIP(long deviceId, const char* modifyIpRequest)
{
    return Halden_Client_ModifyDeviceIP(deviceId, modifyIpRequest);
}

int CGlobalLogic::modifDeviceIPInfo(long deviceId)
{
    Halden_DeviceInfo device;
    const int found = getDeviceInfo(deviceId, &device);
    // Only a device that can be looked up is recorded, because the record carries its name.
    if (found > 0) {
        tagHalden_LogInfo record = ClientLog::operation(LogOperation::ModifyDeviceIp);
        FixedText::write(record.deviceName, FixedText::read(device.deviceName));
        // The same record goes to the library's local log and to the client's own.
        Halden_Client_WriteLocalLogInfo(record);
        ClientLog::write(record);
    }
    return found;
}
