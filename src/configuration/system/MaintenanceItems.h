// Keeping a device in order, and what it tells about itself.
#pragma once

#include "core/CConfigBase.h"
#include "records/config/Maintenance.h"

namespace ostrel {

class CSetDefault : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetResumeDefaultConfigInfo(RESUME_DEFAULT_INFO& info);
    int ResumeDefaultConfig(RESUME_DEFAULT_INFO& info);
};

class CImportConfig : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetDeviceExportConfigInfo(DEVICEIMPORTANDEXPORT_CONFIG& info);
    int SaveDeviceImportConfigInfo(DEVICEIMPORTANDEXPORT_CONFIG& info);
};

class CAutoMaintain : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetAutoMaintainConfigInfo(AUTOMAINTAIN_CONFIG& info);
    int SetAutoMaintainConfigInfo(AUTOMAINTAIN_CONFIG& info);
};

class CSystemUpgrade : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    // Always succeeds; the record tells whether the versions on offer could be read.
    int GetUpgradeDeviceInfo(UPGRADE_CONFIG& info);
};

class CReboot : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int Reboot();
};

class CLogInfo : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetLogInfo(SDK_LogList& list, SDK_LogSearchCondition condition);
    int ClearLogInfo();
};

class CVersion : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetSystemVirsionInfo(SYSTEM_VIRSION_INFO& info);
};

} // namespace ostrel
