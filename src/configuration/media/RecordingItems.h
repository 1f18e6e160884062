// When a device records and takes snapshots, and the disks on which it keeps them.
#pragma once

#include "core/CConfigBase.h"
#include "records/config/Storage.h"

namespace ostrel {

class CRecordConfig : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetRecordConfigInfo(RECORDSETTING_CONFIG& info, int channel);
    int SaveRecordConfigInfo(RECORDSETTING_CONFIG& info, int channel);
};

class CSnapShot : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetSnapShotConfigInfo(SDK_SnapshotConfig& info, int channel);
    int SaveSnapShotConfigInfo(SDK_SnapshotConfig& info, int channel);
};

class CHDDInfo : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    // Leaves the record's request as it is.
    int GetDiskInfo(STORAGEDEVICEINFO_CONFIG& info);
    // Sends nothing but the record's request.
    int SetDiskControl(STORAGEDEVICEINFO_CONFIG& info);
};

} // namespace ostrel
