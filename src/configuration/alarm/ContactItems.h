// The alarm inputs of a device and of its cameras, and its alarm outputs.
#pragma once

#include "core/CConfigBase.h"

namespace ostrel {

class CAlarmIn : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    // Gives -1 also when all went well but no local input was to be read; no failure gives that.
    // The input's number serves as a digital index too.
    int GetAlarmInConfigInfo(ALARM_IN_CONFIG_INFO& info, short ipcOnly, int input);
    int SaveAlarmInConfigInfo(ALARM_IN_CONFIG_INFO& info, int input);

private:
    bool GetDigStatus(int digitalIndex);
    int writeIpcAlarms(const ALARM_IN_CONFIG_INFO& info);

    // A get shows an offline camera's switch as off. This is what the device really holds for it.
    struct HiddenSwitch {
        int digitalIndex = 0;
        ConfigFlag enable = 0;
    } m_hidden;
};

class CAlarmOut : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetAlarmOutConfigInfo(ALARM_OUT_CONFIG_INFO& info);
    int SaveAlarmOutConfigInfo(ALARM_OUT_CONFIG_INFO& info);
};

} // namespace ostrel
