// What a device does about troubles with its disks and its network.
#pragma once

#include "core/CConfigBase.h"

namespace ostrel {

class CAbnormal : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    // Both give 0 for a device that knows none of the events.
    int GetAbnormalAlarmConfigInfo(ABNORMAL_ALARM_CONFIG_INFO& info);
    int SaveAbnormalAlarmConfigInfo(ABNORMAL_ALARM_CONFIG_INFO& info);

private:
    template <class Transfer>
    int forEachEvent(ABNORMAL_ALARM_CONFIG_INFO& info, Transfer transfer);
};

} // namespace ostrel
