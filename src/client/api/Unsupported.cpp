// What the interface names and this library does not offer.
#include "HaldenClient.h"

// There is no update service.
int Halden_Client_CheckUpgrader(tagHalden_UpgraderInfo*)
{
    return ClientResult::NotSupported;
}

// The one callback of Init carries all messages.
int Halden_Client_RegisterAllCallback(int, void*, long)
{
    return ClientResult::NotSupported;
}

// The program keeps the operation log, and decides which alarms matter.
int Halden_Client_WriteLocalLogInfo(tagHalden_LogInfo)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetAlarmSettings(int, AlarmSettings*)
{
    return ClientResult::NotSupported;
}

// Every user sees every device.
int Halden_Client_AddDeviceToUser(const char*, long)
{
    return ClientResult::NotSupported;
}

int Halden_Client_RemoveDeviceFromUser(const char*, long)
{
    return ClientResult::NotSupported;
}

// Device passwords are sealed with this installation's key, so the list does not travel.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface's signature
int Halden_Client_ExportDevicesDB(QString)
{
    return ClientResult::NotSupported;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface's signature
int Halden_Client_ImportDevicesDB(QString)
{
    return ClientResult::NotSupported;
}

// A device's address changes only when the operator says so.
int Halden_Client_SetAutoModifyIP(bool enable)
{
    return enable ? ClientResult::NotSupported : ClientResult::Success;
}

int Halden_Client_TestIP(const char*)
{
    return ClientResult::NotSupported;
}

// Pictures are delivered whole, and not dewarped.
int Halden_Client_DisplayRegion(int, QPoint, QPoint, int, int, bool)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetFishEyeMode(long, int, int)
{
    return ClientResult::NotSupported;
}

// This computer records by window plans only; recording on alarms is the devices' job.
int Halden_Client_StartAlarmRecord(long, int, int, std::time_t, std::time_t)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StopAlarmRecord(long, int, int, int)
{
    return ClientResult::NotSupported;
}
