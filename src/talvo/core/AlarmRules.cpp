/*
 * Looks up what to do about an alarm kind in a constant table; the table holds functions, so the
 * settings are asked when a caller calls them.
 */
#include "AlarmRules.h"

#include "CMainIni.h"
#include "records/client/LogRecord.h"

namespace {

constexpr AlarmRule kRules[] = {
    {ALARM_VIDEO_LOSS, CMainIni::isEnableVideoLoss, CMainIni::isEnableSoundVL, "lost.MP3", true},
    {ALARM_IO, CMainIni::isEnableIOAlarm, CMainIni::isEnableSoundIOAlarm, "outAlarm.MP3", true},
    {ALARM_MOTION, CMainIni::isEnableMotionDetect, CMainIni::isEnableSoundMD, "motion.MP3", false},
    {ALARM_BLIND, CMainIni::isEnableBlindDetect, CMainIni::isEnableSoundBD, "cover.MP3", true},
};

} // namespace

// The rule lives as long as the program and is not the caller's to free; null means the kind has
// none.
const AlarmRule* findAlarmRule(int kind)
{
    for (const AlarmRule& rule : kRules) {
        if (rule.kind == kind)
            return &rule;
    }
    return nullptr;
}
