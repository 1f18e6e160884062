#include "store/AlarmArming.h"

namespace halden {

AlarmArming::AlarmArming(Database& database)
    : m_channels(database, "channel arming")
    , m_inputs(database, "input arming")
{
}

Halden_AlarmArmConfig AlarmArming::config(long deviceId, int number, Row row) const
{
    Halden_AlarmArmConfig allArmed;
    for (Halden_ArmConfig& alarm : allArmed.armConfigs)
        alarm.armed = 1;
    return (row == Row::Channel ? m_channels : m_inputs).find(number, deviceId).value_or(allArmed);
}

bool AlarmArming::setConfig(long deviceId, int number, Row row, const Halden_AlarmArmConfig& config)
{
    return (row == Row::Channel ? m_channels : m_inputs).put(number, config, deviceId);
}

bool AlarmArming::isArmed(long deviceId, int number, ::AlarmKind kind) const
{
    const int block = kind == ALARM_BLIND ? 1 : kind == ALARM_VIDEO_LOSS ? 2 : 0;
    return config(deviceId, number, kind == ALARM_IO ? Row::Input : Row::Channel).armConfigs[block].armed & 1;
}

} // namespace halden
