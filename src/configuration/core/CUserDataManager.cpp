#include "core/CUserDataManager.h"

#include "core/BlockRoutes.h"

namespace {

int okUnlessNegative(int result)
{
    return result < 0 ? result : ConfigResult::Ok;
}

// The buffer as a Block, or null when it is too short for one.
template <class Block>
Block* bufferAs(char* buffer, long size)
{
    return size >= static_cast<long>(sizeof(Block)) ? reinterpret_cast<Block*>(buffer) : nullptr;
}

} // namespace

void CUserDataManager::SetCallback(void* getCfg, void* setCfg, unsigned long user)
{
    m_link = {reinterpret_cast<GetConfigCallBack>(getCfg), reinterpret_cast<SetConfigCallBack>(setCfg), user};
}

void CUserDataManager::Init()
{
    GetSystemConfigInfo();
    GetSystemFunction();
    GetSystemNormalConfig();
}

void CUserDataManager::Refresh()
{
    const auto invalidate = [](auto&... caches) { (caches.invalidate(), ...); };
    invalidate(m_sysInfo, m_sysFunction, m_normalConfig, m_encodeAbility, m_ptzProtocols, m_languages, m_videoStandards,
               m_blindCoverArea, m_coverArea, m_motionRegion, m_cameraAbility);
}

int CUserDataManager::GetRemoteSysConfig(unsigned long cmd, int channel, char* buf, long size, unsigned long* retLen)
{
    if (!m_link.getCfg)
        return ConfigResult::NotServed;

    switch (cmd) {
    case DeviceBlock::SystemFunction:
        return okUnlessNegative(m_sysFunction.reread(m_link));
    case DeviceBlock::SystemInfo:
        return okUnlessNegative(m_sysInfo.reread(m_link));
    case DeviceBlock::RefreshGeneral:
        return okUnlessNegative(m_normalConfig.reread(m_link));
    case DeviceBlock::Onvif:
        return readOnvif(buf, size);
    case DeviceBlock::RestoreDefaults:
    case DeviceBlock::Import:
        return ConfigResult::Ok;
    }

    const std::optional<ostrel::BlockRoute> route = ostrel::routeOf(cmd);
    if (!route)
        return ConfigResult::NotServed;
    fetchAbilitiesFor(cmd, retLen != nullptr);
    const int result = m_link.get(cmd, route->passesChannel ? channel : DeviceBlock::kWholeDevice, buf, size,
                                  route->passesLength ? retLen : nullptr);

    if (cmd == DeviceBlock::Accounts)
        m_accounts.afterRead(result > 0 ? bufferAs<_USER_MANAGE_INFO>(buf, size) : nullptr);
    if (const auto* general = bufferAs<GENERAL_BLOCK>(buf, size); general && cmd == DeviceBlock::General && result > 0)
        m_normalConfig.replace(*general);
    return result;
}

void CUserDataManager::fetchAbilitiesFor(unsigned long cmd, bool digitalChannel)
{
    constexpr int kAnalogGridChannel = -2;
    switch (cmd) {
    case DeviceBlock::Encode:
    case DeviceBlock::SimpleEncode:
        m_encodeAbility.fetch(m_link);
        break;
    case DeviceBlock::Ptz:
        m_ptzProtocols.fetch(m_link);
        break;
    case DeviceBlock::Motion:
        m_motionRegion.fetch(m_link, digitalChannel ? 0 : kAnalogGridChannel);
        break;
    case DeviceBlock::Blind:
        m_blindCoverArea.fetch(m_link);
        break;
    case DeviceBlock::General:
        m_languages.fetch(m_link);
        m_videoStandards.fetch(m_link);
        break;
    }
}

int CUserDataManager::readOnvif(char* buf, long size)
{
    auto* out = bufferAs<NET_ONVIF_BLOCK>(buf, size);
    if (!out)
        return ConfigResult::Invalid;
    NET_ONVIF_BLOCK staged{};
    const int result = m_link.get(DeviceBlock::Onvif, DeviceBlock::kWholeDevice, &staged, sizeof staged);
    if (result >= 0)
        *out = staged;
    return okUnlessNegative(result);
}

int CUserDataManager::SaveConfig(unsigned long cmd, int channel, const char* buf, long size, unsigned long* result)
{
    return m_link.set(cmd, channel, buf, size, result);
}

int CUserDataManager::GetLogInfo(char* condition, char* buf, long size)
{
    if (!m_link.getCfg)
        return ConfigResult::NotServed;
    return m_link.getCfg(DeviceBlock::LogSearch, reinterpret_cast<unsigned long>(condition), buf, size, m_link.user,
                         nullptr);
}

int CUserDataManager::switchPreview(bool on, void* handle, int channel)
{
    // The handle travels in place of the size.
    const std::int32_t state = on;
    return m_link.set(DeviceBlock::Preview, channel, &state, reinterpret_cast<long>(handle));
}

NET_SERVER_ABILITY CUserDataManager::GetNetServerAbility() const
{
    NET_SERVER_ABILITY ability;
    const auto* flags = reinterpret_cast<const char*>(&GetsysFunc());
    std::memcpy(&ability, flags + offsetof(SDK_SystemFunction, NetIPFilter), sizeof ability);
    return ability;
}

bool CUserDataManager::IsIPC() const
{
    // Older firmware does not tell its type.
    const SDK_DeviceSystemInfo& info = GetSysInfo();
    const bool tellsType = std::pair(info.buildTime.year, info.buildTime.month) >= std::pair(2012, 6);
    return tellsType ? info.deviceType == kDeviceTypeCamera : info.analogChannelCount == 1;
}

std::time_t CUserDataManager::GetSoftBuildingTime() const
{
    const DEVICE_TIME& built = GetSysInfo().buildTime;
    std::tm time{};
    time.tm_year = std::max(built.year, 0) - 1900;
    time.tm_mon = std::max(built.month, 0) - 1;
    time.tm_mday = built.day;
    time.tm_hour = built.hour;
    time.tm_min = built.minute;
    time.tm_sec = built.second;
    return std::mktime(&time);
}

bool CUserDataManager::hasPossibleCounts() const
{
    const auto within = [](int count, int most) { return count >= 0 && count <= most; };
    const SDK_DeviceSystemInfo& info = GetSysInfo();
    return within(info.analogChannelCount, kConfigChannels) && within(info.digitalChannelCount, kConfigChannels)
           && within(info.alarmInCount, kLinkageMaskSize) && within(info.alarmOutCount, kConfigChannels);
}
