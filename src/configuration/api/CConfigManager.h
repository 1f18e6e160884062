// One login's configuration items, grouped under five managers.
#pragma once

#include "accounts/CUserManager.h"
#include "alarm/CAbnormal.h"
#include "alarm/ContactItems.h"
#include "alarm/DetectionItems.h"
#include "encode/CEncodeConfig.h"
#include "media/CCameraPara.h"
#include "media/CChannelManager.h"
#include "media/CDisplayConfig.h"
#include "media/RecordingItems.h"
#include "network/CNetCommonConfig.h"
#include "network/CNetService.h"
#include "system/MaintenanceItems.h"
#include "system/SettingItems.h"

namespace ostrel {

template <class Item>
struct Owned {
    Item item;
};

template <class... Items>
struct ItemManager : Owned<Items>... {
    explicit ItemManager(CConfigManagerBase& parent)
        : Owned<Items>{Items(parent)}...
    {
    }
};

using CRecordManager = ItemManager<CRecordConfig, CSnapShot>;
using CAlarmManager = ItemManager<CMotionDetect, CBlind, CVideoLoss, CAlarmIn, CAlarmOut, CVideoAnalyse, CAbnormal>;
using CSystemConfigManager = ItemManager<CGeneralConfig, CEncodeConfig, CNetCommonConfig, CNetService, CDisplayConfig,
                                         CCameraPara, CPTZConfig, CUartConfig, CChannelManager>;
using CToolsManager = ItemManager<CUserManager, CAutoMaintain, CSetDefault, CImportConfig, CReboot, CSystemUpgrade>;
using CSystemInfoManager = ItemManager<CHDDInfo, CLogInfo, CVersion>;

} // namespace ostrel

class CConfigManager final : public CConfigManagerBase {
public:
    CConfigManager() = default;
    CConfigManager(const CConfigManager&) = delete;
    CConfigManager& operator=(const CConfigManager&) = delete;
    ~CConfigManager() override = default;

    unsigned long GetID() override { return m_id; }
    void SetID(unsigned long id) override { m_id = id; }
    CUserDataManager& device() override { return m_device; }

    template <class Item>
    Item& item()
    {
        return static_cast<ostrel::Owned<Item>&>(m_managers).item;
    }

private:
    template <class... Managers>
    struct AllOf : Managers... {
        explicit AllOf(CConfigManagerBase& parent)
            : Managers(parent)...
        {
        }
    };

    CUserDataManager m_device; // before the items, which reach the device through it
    AllOf<ostrel::CRecordManager, ostrel::CAlarmManager, ostrel::CSystemConfigManager, ostrel::CToolsManager,
          ostrel::CSystemInfoManager>
        m_managers{*this};
    unsigned long m_id = 0;
};
