#include "LibraryCalls.h"

#include "CMainIni.h"

namespace {

// The button and the schedule share one plan, of which the button only turns the switch.
int switchRecording(int window, bool enable)
{
    CronvidUnit plan;
    Halden_Client_GetCronvid(window, &plan);
    plan.window = window;
    plan.enable = enable;
    return Halden_Client_SetCronvid(&plan);
}

} // namespace

int CGlobalLogic::startRecordByWnd(int window)
{
    return switchRecording(window, true);
}

int CGlobalLogic::stopRecordByWnd(int window)
{
    return switchRecording(window, false);
}

bool CGlobalLogic::isRecording(int window)
{
    return Halden_Client_isRecording(window) > 0;
}

int CGlobalLogic::toggleRecord(int window)
{
    return switchRecording(window, !isRecording(window));
}

int CGlobalLogic::stopAllRecord()
{
    return Halden_Client_StopAllRecord();
}

int CGlobalLogic::startAlarmRecord(long deviceId, int channel, int alarmKind)
{
    constexpr int kSecondsAfterAlarm = 15;
    const std::time_t now = QDateTime::currentSecsSinceEpoch();
    return Halden_Client_StartAlarmRecord(deviceId, channel, alarmKind, now - CMainIni::GetPreRecordTime(),
                                          now + kSecondsAfterAlarm);
}

int CGlobalLogic::stopAlarmRecord(long deviceId, int channel, int alarmKind)
{
    return Halden_Client_StopAlarmRecord(deviceId, channel, alarmKind, 0);
}

int CGlobalLogic::getRecordSetting(RecordSettings* settings)
{
    return Halden_Client_GetRecordSettings(settings);
}

int CGlobalLogic::setRecordSetting(const RecordSettings& settings)
{
    return Halden_Client_SetRecordSettings(&settings);
}

qint64 CGlobalLogic::recordedBytes(const QString& disk, qint64 wanted)
{
    long long bytes = 0;
    return Halden_Client_GetRecordedBytes(disk.toStdString().c_str(), wanted, &bytes) > 0 ? bytes : -1;
}

int CGlobalLogic::getWindowRecordPlan(int window, CronvidUnit* plan)
{
    return Halden_Client_GetCronvid(window, plan);
}

int CGlobalLogic::setWindowRecordPlan(const CronvidUnit& plan)
{
    return Halden_Client_SetCronvid(&plan);
}

int CGlobalLogic::addCronvidDevice(const tagHalden_CronvidDevice& device)
{
    return Halden_Client_AddCronvidDevice(device);
}

int CGlobalLogic::getAllCronvidDevices(tagHalden_CronvidDevice* devices, int capacity)
{
    return Halden_Client_GetAllCronvidDevices(devices, capacity);
}

int CGlobalLogic::addCronvidTime(const tagHalden_CronvidTime* schedule)
{
    return Halden_Client_AddCronvidTime(schedule);
}

void CGlobalLogic::removeCronvidTime(long deviceId, int channel)
{
    Halden_Client_RemoveCronvidTime(deviceId, channel);
}

int CGlobalLogic::getCronvidTimeByIDandChannel(tagHalden_CronvidTime* schedule, long deviceId, int channel)
{
    return Halden_Client_GetCronvidTimeByIDandChannel(schedule, deviceId, channel);
}
