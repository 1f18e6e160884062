/*
 * Passes configuration, encoding, alarm and upgrade requests on to the client library and returns
 * its result codes unchanged. Most methods are a single call with the same arguments and keep no
 * state, so buffers, lengths and pointers reach the library as the caller gave them. The
 * exceptions are saveDeviceConfig(), which also emits a signal, and setDevScreenDiv(), which
 * builds its record itself.
 */
#include "LibraryCalls.h"

namespace {

constexpr int kScreenDivisionCommand = 0;

// The first of a decoder's splits that has room for the windows.
int splitModeFor(int windowCount)
{
    // Must stay in ascending order for the binary search, and a mode is its position plus one: 4
    // windows give mode 2, 5 windows need the split of 8 and give mode 3, and 25 give mode 6. A
    // count of 0 or less gives mode 1.
    constexpr int kWindowsOfMode[] = {1, 4, 8, 9, 16, 25};
    const auto* fitting = std::lower_bound(std::begin(kWindowsOfMode), std::end(kWindowsOfMode), windowCount);
    return 1 + static_cast<int>(fitting - kWindowsOfMode);
}

} // namespace

// The record is an untyped block, so length has to be the true size of the buffer behind it.
int CGlobalLogic::getDeviceConfig(long deviceId, int channel, int command, char* record, int length, int flag)
{
    return Halden_Client_GetDeviceConfig(deviceId, channel, command, record, length, flag);
}

int CGlobalLogic::saveDeviceConfig(long deviceId, int channel, int command, const char* record, int length)
{
    // Has the models read the device anew, as a save may rename or rearrange its channels.
    emit deviceConnected(deviceId);
    return Halden_Client_SetDeviceConfig(deviceId, channel, command, record, length);
}

int CGlobalLogic::getDeviceConfig_By_Sync(long deviceId, int channel, int command, char* record, int length, int flag)
{
    return Halden_Client_GetDeviceConfig_V2(deviceId, channel, command, record, length, flag);
}

// Unlike saveDeviceConfig() it emits no deviceConnected.
int CGlobalLogic::saveDeviceConfig_By_Sync(long deviceId, int channel, int command, const char* record, int length)
{
    return Halden_Client_SetDeviceConfig_V2(deviceId, channel, command, record, length);
}

int CGlobalLogic::setDevScreenDiv(long deviceId, int windowCount, int value)
{
    // Sent as raw bytes, so the order and size of the struct's fields are part of what the device
    // receives.
    const Halden_ScreenDivision division{splitModeFor(windowCount), value};
    return Halden_Client_SetDeviceConfig(deviceId, 0, kScreenDivisionCommand, reinterpret_cast<const char*>(&division),
                                         sizeof division);
}

int CGlobalLogic::getCodeStreamValue(long deviceId, int channel, char* record, int pageChannel, int streamType,
                                     int* rates)
{
    return Halden_Client_GetDeviceEncodeConfigBitRateValue(deviceId, channel, record, pageChannel, streamType, rates);
}

// Neither record nor previousFormat is const, so the library is free to write to both; they must
// be writable buffers.
int CGlobalLogic::getCodeStreamValueByFrameChanged(long deviceId, int channel, char* record, int pageChannel,
                                                   char* previousFormat, int streamType, int* rates)
{
    return Halden_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(deviceId, channel, record, pageChannel,
                                                                         previousFormat, streamType, rates);
}

int CGlobalLogic::getAlarmArmConfig(long deviceId, int channel, int rowKind, Halden_AlarmArmConfig* config)
{
    return Halden_Client_GetAlarmArmConfig(deviceId, channel, rowKind, config);
}

int CGlobalLogic::setAlarmArmConfig(long deviceId, int channel, int rowKind, const Halden_AlarmArmConfig* config)
{
    return Halden_Client_SetAlarmArmConfig(deviceId, channel, rowKind, config);
}

int CGlobalLogic::settingAlarmConfig(int kind, AlarmSettings* settings)
{
    return Halden_Client_SetAlarmSettings(kind, settings);
}

int CGlobalLogic::startDeviceUpgrade(long deviceId, const char* firmware, int length, int mode)
{
    return Halden_Client_StartDeviceUpgrade(deviceId, firmware, length, mode);
}

// The array does not carry its own size: count must not exceed the number of ids behind deviceIds.
int CGlobalLogic::startDeviceBatchUpgrade(const char* firmwarePath, int pathLength, const long* deviceIds, int count)
{
    return Halden_Client_StartDeviceBatchUpgrade(firmwarePath, pathLength, deviceIds, count);
}
