// The base of every configuration item: its way to the device, and what the device is known to be able to do.
#pragma once

#include "core/CUserDataManager.h"
#include "core/Capabilities.h"

#include <set>

class CConfigManagerBase {
public:
    virtual ~CConfigManagerBase() = default;
    virtual unsigned long GetID() = 0;
    virtual void SetID(unsigned long id) = 0;
    // What the module knows of the login's device; it lives as long as the manager.
    virtual CUserDataManager& device() = 0;
};

namespace ostrel {

class CConfigBase {
public:
    explicit CConfigBase(CConfigManagerBase& parent)
        : m_parent(parent)
    {
    }
    CConfigBase(const CConfigBase&) = delete;
    CConfigBase& operator=(const CConfigBase&) = delete;

    int GetConfigInfo(long cmd, char* buf, long size, int channel, unsigned long* retLen);
    int SaveConfigInfo(long cmd, const char* buf, long size, int channel);

    // True when this item's latest read of the block failed, so that its place in the record holds nothing of use.
    bool isUnread(DeviceBlock::Id block) const { return m_unread.count(block) != 0; }

protected:
    ~CConfigBase() = default;

    template <class Block>
    int read(DeviceBlock::Id id, Block& block, int channel = DeviceBlock::kWholeDevice, unsigned long* length = nullptr)
    {
        return GetConfigInfo(id, reinterpret_cast<char*>(&block), sizeof block, channel, length);
    }

    template <class Block>
    int write(DeviceBlock::Id id, const Block& block, int channel = DeviceBlock::kWholeDevice)
    {
        return SaveConfigInfo(id, reinterpret_cast<const char*>(&block), sizeof block, channel);
    }

    // For the reads that take no other positive result for a success.
    static bool isPlainSuccess(int result) { return result == ConfigResult::Ok || result == ConfigResult::NotServed; }

    // Stays all zero unless the device answers with exactly 1.
    void readAhdChannels(ConfigFlag (&channels)[128]);

    CUserDataManager& device() const { return m_parent.device(); }
    const SDK_DeviceSystemInfo& GetSysInfo() const { return device().GetSysInfo(); }
    int GetByChannelCount() const { return GetSysInfo().analogChannelCount; }
    int GetDigChannelCount() const { return GetSysInfo().digitalChannelCount; }
    int GetChannelCount() const { return GetByChannelCount() + GetDigChannelCount(); }
    int GetAlarmInCount() const { return GetSysInfo().alarmInCount; }
    int GetAlarmOutCount() const { return GetSysInfo().alarmOutCount; }
    bool IsIPC() const { return device().IsIPC(); }

    bool has(FunctionFlag capability) const;
    bool has(VersionFrom capability) const;
    bool has(const BuiltFrom& capability) const;
    bool IsSupportCombDecoderConfig() const;
    bool IsSupportPtz() const;

private:
    CConfigManagerBase& m_parent;
    std::set<long> m_unread;
};

} // namespace ostrel
