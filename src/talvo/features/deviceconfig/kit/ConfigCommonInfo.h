#pragma once

#include <records/client/DeviceRecords.h>
#include <records/config/SystemFunction.h>

// The device and channel that the pages are about. The menu writes it whenever the operator selects one.
struct ConfigCommonInfo {
    long deviceId = 0;
    char serialNo[64] = {};
    int deviceClass = 0;
    int channel = 0; // -1 for the device itself
    int analogChannels = 0;
    int digitalChannels = 0;
    int alarmInCount = 0;
    int alarmOutCount = 0;
    SDK_SystemFunction* systemFunction = nullptr; // the menu's record
    char modelName[64] = {};

    bool isCamera() const { return deviceClass == DeviceClass::IpCamera; }
};
