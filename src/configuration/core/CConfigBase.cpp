#include "core/CConfigBase.h"

namespace ostrel {

int CConfigBase::GetConfigInfo(long cmd, char* buf, long size, int channel, unsigned long* retLen)
{
    const int result = device().GetRemoteSysConfig(cmd, channel, buf, size, retLen);
    if (result > 0)
        m_unread.erase(cmd);
    else
        m_unread.insert(cmd);
    return result;
}

int CConfigBase::SaveConfigInfo(long cmd, const char* buf, long size, int channel)
{
    return device().SaveConfig(cmd, channel, buf, size);
}

void CConfigBase::readAhdChannels(ConfigFlag (&channels)[128])
{
    if (read(DeviceBlock::AhdChannels, channels) != ConfigResult::Ok)
        records::clear(channels);
}

bool CConfigBase::has(FunctionFlag capability) const
{
    const SDK_SystemFunction* functions = device().GetSystemFunction();
    return functions && (functions->*capability.flag != 0) == capability.meansSupport;
}

bool CConfigBase::has(VersionFrom capability) const
{
    return records::textOf(GetSysInfo().softVersion) >= capability.version;
}

bool CConfigBase::has(const BuiltFrom& capability) const
{
    const DEVICE_TIME& built = GetSysInfo().buildTime;
    return std::array{built.year, built.month, built.day, built.hour, built.minute, built.second} >= capability.time;
}

bool CConfigBase::IsSupportCombDecoderConfig() const
{
    return has(VersionFrom{"V1.22.R03"}) && has(FunctionFlag{&SDK_SystemFunction::CombDecoder});
}

bool CConfigBase::IsSupportPtz() const
{
    const SDK_SystemFunction* functions = device().GetSystemFunction();
    return functions && (!has(AnnouncesPtz) || (GetChannelCount() > 0 && functions->Ptz));
}

} // namespace ostrel
