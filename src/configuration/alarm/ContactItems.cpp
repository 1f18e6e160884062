#include "alarm/ContactItems.h"

#include <utility>
#include <vector>

namespace ostrel {

namespace {

int recognisableFailure(int result)
{
    return result == ConfigResult::Invalid ? ConfigResult::AlarmInputUnread : result;
}

} // namespace

int CAlarmIn::GetAlarmInConfigInfo(ALARM_IN_CONFIG_INFO& info, short ipcOnly, int input)
{
    if (input < 0 || (has(IsSupportIPCAlarm) && !records::isIndexOf(input, info.ipcAlarms)))
        return ConfigResult::AlarmInputUnread;

    info.supportPhoneAlarm = has(IsSupportPhoneAlarm);
    info.supportAlarmInEmail = has(IsSupportAlarmInEmail);
    info.supportIPCAlarm = has(IsSupportIPCAlarm);
    info.supportBeep = has(IsSupportBeep);
    info.supportFTPTip = has(IsSupportFTPTip);
    info.supportWriteLog = has(IsSupportWriteLog);
    info.supportPhoneMsg = has(IsSupportPhoneMsg);
    info.supportPhoneMultiMsg = has(IsSupportPhoneMultiMsg);
    info.supportPtz = IsSupportPtz();
    info.supportHDDRecord = has(IsSupportHDDRecord);
    info.supportSnap = has(IsSupportSnap);
    info.alarmInCount = GetAlarmInCount();
    info.digitalChannelCount = GetDigChannelCount();
    info.analogChannelCount = GetByChannelCount();
    info.alarmOutCount = GetAlarmOutCount();

    if (info.supportIPCAlarm) {
        if (const int result = read(DeviceBlock::IpcAlarms, info.ipcAlarms); result <= 0)
            return recognisableFailure(result);
        m_hidden = {};
        if (info.alarmInCount == 0)
            return ConfigResult::Ok;
    }

    int result = ConfigResult::Invalid;
    info.localAlarmValid = input < info.alarmInCount;
    if (info.localAlarmValid && !ipcOnly) {
        result = read(DeviceBlock::AlarmIn, info.localAlarm, input);
        if (result <= 0)
            return recognisableFailure(result);
    }
    if (info.supportIPCAlarm) {
        info.ipcChannelConnected = GetDigStatus(input);
        if (!info.ipcChannelConnected)
            m_hidden = {input, std::exchange(info.ipcAlarms[input].enable, 0)};
    }
    return result;
}

bool CAlarmIn::GetDigStatus(int digitalIndex)
{
    SDK_NetDecorderChnStatusAll states{};
    const tagHalden_NetDecorderChnStatus& state = states.channels[digitalIndex];
    return read(DeviceBlock::ChannelStatus, states) > 0 && records::textOf(state.Status) == kChannelConnected
           && records::textOf(state.CurResolution) != kResolutionUnknown;
}

int CAlarmIn::SaveAlarmInConfigInfo(ALARM_IN_CONFIG_INFO& info, int input)
{
    if (input < 0)
        return ConfigResult::Invalid;

    int result = ConfigResult::NoEffect;
    info.localAlarmValid = input < info.alarmInCount;
    if (info.localAlarmValid) {
        result = write(DeviceBlock::AlarmIn, info.localAlarm, input);
        if (result <= 0)
            return result;
    }
    return info.supportIPCAlarm ? writeIpcAlarms(info) : result;
}

int CAlarmIn::writeIpcAlarms(const ALARM_IN_CONFIG_INFO& info)
{
    std::vector<AlarmInBlock> table(std::begin(info.ipcAlarms), std::end(info.ipcAlarms));
    if (m_hidden.enable)
        table[m_hidden.digitalIndex].enable = m_hidden.enable;
    return SaveConfigInfo(DeviceBlock::IpcAlarms, reinterpret_cast<const char*>(table.data()), sizeof info.ipcAlarms,
                          DeviceBlock::kWholeDevice);
}

int CAlarmOut::GetAlarmOutConfigInfo(ALARM_OUT_CONFIG_INFO& info)
{
    info.alarmInCount = GetAlarmInCount();
    info.digitalChannelCount = GetDigChannelCount();
    info.analogChannelCount = GetByChannelCount();
    info.alarmOutCount = GetAlarmOutCount();
    return read(DeviceBlock::AlarmOut, info.alarmOutBlock);
}

int CAlarmOut::SaveAlarmOutConfigInfo(ALARM_OUT_CONFIG_INFO& info)
{
    return write(DeviceBlock::AlarmOut, info.alarmOutBlock);
}

} // namespace ostrel
