/*
 * Keeps the list of running alarms in step with the alarm signal of CGlobalLogic, and passes each
 * alarm on afterwards.
 */
#include "MapAlarms.h"

#include "CGlobalLogic.h"

#include <algorithm>

MapAlarms::MapAlarms(QObject* parent)
    : QObject(parent)
{
    connect(CGlobalLogic::Instance(), &CGlobalLogic::alarmInfo, this, &MapAlarms::onAlarm);
}

void MapAlarms::onAlarm(const Halden_LogInfo& alarm)
{
    // A repeated start finds its record here and adds no second one; an end without a start
    // removes nothing.
    const auto same = std::find_if(m_running.begin(), m_running.end(), [&alarm](const Halden_LogInfo& running) {
        return running.deviceId == alarm.deviceId && running.channel == alarm.channel
               && running.subType == alarm.subType;
    });
    // Status 0 is a start; any other value ends the alarm.
    const bool starts = alarm.status == 0;
    if (starts && same == m_running.end())
        m_running.push_back(alarm);
    else if (!starts && same != m_running.end())
        m_running.erase(same);
    emit this->alarm(alarm);
}
