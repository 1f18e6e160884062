#include "alarm/CAbnormal.h"

namespace ostrel {

// Notes in the record which events the device has, and transfers those, up to the first negative result.
template <class Transfer>
int CAbnormal::forEachEvent(ABNORMAL_ALARM_CONFIG_INFO& info, Transfer transfer)
{
    int result = ConfigResult::NoEffect;
    const auto visit = [&](ConfigFlag SDK_SystemFunction::*flag, ConfigFlag& present, DeviceBlock::Id id, auto& block) {
        if (result < 0)
            return;
        present = has(FunctionFlag{flag});
        if (present)
            result = transfer(id, block, result);
    };
    using Flags = SDK_SystemFunction;
    visit(&Flags::StorageNotExistEvent, info.hasStorageNotExist, DeviceBlock::StorageNotExist, info.storageNotExist);
    visit(&Flags::StorageLowSpaceEvent, info.hasStorageLowSpace, DeviceBlock::StorageLowSpace, info.storageLowSpace);
    visit(&Flags::StorageFailureEvent, info.hasStorageFailure, DeviceBlock::StorageFailure, info.storageFailure);
    visit(&Flags::NetAbortEvent, info.hasNetAbort, DeviceBlock::NetAbort, info.netAbort);
    visit(&Flags::IPConflictEvent, info.hasIPConflict, DeviceBlock::IPConflict, info.ipConflict);
    return result;
}

int CAbnormal::GetAbnormalAlarmConfigInfo(ABNORMAL_ALARM_CONFIG_INFO& info)
{
    info.abnormalExtra = has(FunctionFlag{&SDK_SystemFunction::AbnormalExtra});
    info.isIPC = IsIPC();
    info.supportPhoneAlarm = has(IsSupportPhoneAlarm);
    info.supportAbnormalEmail = has(IsSupportAbnormalSendEmail);
    info.supportBeep = has(IsSupportBeep);
    info.supportHDDRecord = has(IsSupportHDDRecord);
    info.digitalChannels = GetDigChannelCount();
    info.supportWriteLog = has(IsSupportWriteLog);
    return forEachEvent(info, [this](DeviceBlock::Id id, auto& block, int) { return read(id, block); });
}

int CAbnormal::SaveAbnormalAlarmConfigInfo(ABNORMAL_ALARM_CONFIG_INFO& info)
{
    return forEachEvent(info, [this](DeviceBlock::Id id, const auto& block, int resultSoFar) {
        return isUnread(id) ? resultSoFar : write(id, block);
    });
}

} // namespace ostrel
