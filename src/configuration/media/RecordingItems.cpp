#include "media/RecordingItems.h"

#include "core/SaveSequence.h"

namespace ostrel {

int CRecordConfig::GetRecordConfigInfo(RECORDSETTING_CONFIG& info, int channel)
{
    records::clear(info);
    info.SupportLocalAlarm = has(IsSupportLocalAlarm);
    info.SupportSD = has(IsSupportSD);
    info.SupportUSB = has(IsSupportUSB);
    info.Block167Read = read(DeviceBlock::Block167, info.Block167) > 0;
    const int result = read(DeviceBlock::RecordMedia, info.Block124);
    return result < 0 ? result : read(DeviceBlock::Record, info.RecordConfig, channel);
}

int CRecordConfig::SaveRecordConfigInfo(RECORDSETTING_CONFIG& info, int channel)
{
    SaveSequence save(*this, ConfigResult::NoEffect, {SaveRule::Final, true});
    save.writeUnlessUnread(DeviceBlock::RecordMedia, info.Block124);
    save.write(DeviceBlock::Record, info.RecordConfig, channel);
    return save.result();
}

int CSnapShot::GetSnapShotConfigInfo(SDK_SnapshotConfig& info, int channel)
{
    records::clear(info);
    return read(DeviceBlock::Snapshot, info, channel);
}

int CSnapShot::SaveSnapShotConfigInfo(SDK_SnapshotConfig& info, int channel)
{
    return write(DeviceBlock::Snapshot, info, channel);
}

int CHDDInfo::GetDiskInfo(STORAGEDEVICEINFO_CONFIG& info)
{
    info.supportSnap = has(IsSupportSnap);
    info.supportDiskOperation = has(IsSupportHardDiskOpertion);
    return read(DeviceBlock::Storage, info.storage);
}

int CHDDInfo::SetDiskControl(STORAGEDEVICEINFO_CONFIG& info)
{
    return write(DeviceBlock::DiskControl, info.diskControl);
}

} // namespace ostrel
