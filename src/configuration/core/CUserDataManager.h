// What the module knows of one logged-in device: its callbacks, and the blocks that several items need again and
// again. Every read and write of an item passes through here.
#pragma once

#include "core/AccountCache.h"
#include "core/CachedBlock.h"
#include "records/config/Alarm.h"
#include "records/config/Camera.h"
#include "records/config/Encode.h"
#include "records/config/SerialPorts.h"
#include "records/config/SystemFunction.h"

#include <ctime>

class CUserDataManager {
public:
    CUserDataManager() = default;
    CUserDataManager(const CUserDataManager&) = delete;
    CUserDataManager& operator=(const CUserDataManager&) = delete;

    void SetCallback(void* getCfg, void* setCfg, unsigned long user);
    void Init();
    // Makes every cache invalid, but keeps its bytes.
    void Refresh();

    int GetRemoteSysConfig(unsigned long cmd, int channel, char* buf, long size, unsigned long* retLen);
    int SaveConfig(unsigned long cmd, int channel, const char* buf, long size, unsigned long* result = nullptr);
    int GetLogInfo(char* condition, char* buf, long size);
    int StartPreview(void* handle, int channel) { return switchPreview(true, handle, channel); }
    int StopPreview(void* handle, int channel) { return switchPreview(false, handle, channel); }

    // These read the device when their cache is invalid, and give null when that fails.
    const SDK_DeviceSystemInfo* GetSystemConfigInfo() { return m_sysInfo.fetch(m_link); }
    const SDK_SystemFunction* GetSystemFunction() { return m_sysFunction.fetch(m_link); }
    const GENERAL_BLOCK* GetSystemNormalConfig() { return m_normalConfig.fetch(m_link); }
    const CAMERA_ABILITY* GetCameraAbility() { return m_cameraAbility.fetch(m_link); }
    const std::int32_t* GetCoverArea() { return m_coverArea.fetch(m_link); }

    // These never read the device.
    const SDK_DeviceSystemInfo& GetSysInfo() const { return m_sysInfo.bytes(); }
    const SDK_SystemFunction& GetsysFunc() const { return m_sysFunction.bytes(); }
    const GENERAL_BLOCK& GetSystemNormal() const { return m_normalConfig.bytes(); }
    const CONFIG_EncodeAbility& GetEncodeAbility() const { return m_encodeAbility.bytes(); }
    const ProtocolList& GetPtzFunc() const { return m_ptzProtocols.bytes(); }
    const LanguageList& GetLanguageFun() const { return m_languages.bytes(); }
    const VideoStandardList& GetVstdFun() const { return m_videoStandards.bytes(); }
    const MotionGrid& GetMotionRegion() const { return m_motionRegion.bytes(); }
    NET_SERVER_ABILITY GetNetServerAbility() const;
    bool IsIPC() const;
    std::time_t GetSoftBuildingTime() const;

    // False when the device claims more channels, inputs or outputs than the records can hold.
    bool hasPossibleCounts() const;

    ostrel::AccountCache& accounts() { return m_accounts; }

private:
    template <class Block, DeviceBlock::Id Id>
    using Identity = ostrel::CachedBlock<Block, Id, DeviceBlock::kWholeDevice, 0>;
    template <class Block, DeviceBlock::Id Id>
    using Ability = ostrel::CachedBlock<Block, Id>;

    void fetchAbilitiesFor(unsigned long cmd, bool digitalChannel);
    int readOnvif(char* buf, long size);
    int switchPreview(bool on, void* handle, int channel);

    ostrel::DeviceLink m_link;
    Identity<SDK_DeviceSystemInfo, DeviceBlock::SystemInfo> m_sysInfo;
    Identity<SDK_SystemFunction, DeviceBlock::SystemFunction> m_sysFunction;
    Identity<GENERAL_BLOCK, DeviceBlock::General> m_normalConfig;
    Ability<CONFIG_EncodeAbility, DeviceBlock::EncodeAbility> m_encodeAbility;
    Ability<ProtocolList, DeviceBlock::PtzProtocols> m_ptzProtocols;
    Ability<LanguageList, DeviceBlock::Languages> m_languages;
    Ability<VideoStandardList, DeviceBlock::VideoStandards> m_videoStandards;
    Ability<std::int32_t, DeviceBlock::CoverArea> m_blindCoverArea;
    Ability<std::int32_t, DeviceBlock::CoverArea> m_coverArea;
    Ability<MotionGrid, DeviceBlock::MotionGrid> m_motionRegion;
    Ability<CAMERA_ABILITY, DeviceBlock::CameraAbility> m_cameraAbility;
    ostrel::AccountCache m_accounts{m_link, m_sysFunction.bytes()};
};
