// What the facade itself does about the library's messages.
#include "CGlobalLogic.h"

#include "AlarmRules.h"
#include "AlarmSounds.h"
#include "CGlobalData.h"
#include "CSqlLogManager.h"
#include "ClientLog.h"
#include "UserSettings.h"

#include <QDebug>

// Reached from dispatchPlay by a plain call, so this runs on the library's thread and not on the
// GUI thread.
void CGlobalLogic::updateLoginLogInfo()
{
    constexpr int kMinSaveDays = 30;
    ClientLog::write(ClientLog::operation(LogOperation::Login));
    const int days = userSettings().value(UserSettings::kLogSavingDays);
    // The setting can only lengthen the period: 7 days becomes 30, while 90 stays 90.
    CSqlLogManager::Instance()->SetLogMaxSaveDays(std::max(days, kMinSaveDays));
}

void CGlobalLogic::onUpdateTalkStatus(long deviceId, int status)
{
    // A status other than 0 and 1 leaves no record.
    if (status == 0 || status == 1)
        ClientLog::write(
            ClientLog::operation(status == 1 ? LogOperation::StartTalk : LogOperation::StopTalk, deviceId, 0));
}

void CGlobalLogic::onUpdateDeviceStatus(long deviceId, int status)
{
    // Statuses other than Connected all count as a lost device here, including the error code that
    // a refused login passes on from dispatchDevice.
    if (status == DeviceStatus::Connected) {
        emit deviceConnected(deviceId);
        onDeviceConnected(deviceId);
    } else {
        emit deviceDisconected(deviceId);
    }
    // Sent for a device that has connected too, after its previews have been asked for again.
    emit updateDeviceDisconnectStatus(deviceId, status);
}

// Gives each channel of the device back one window that waits for it.
void CGlobalLogic::onDeviceConnected(long deviceId)
{
    Halden_DeviceInfo device;
    if (getDeviceInfo(deviceId, &device) <= 0)
        return;

    CGlobalData* data = CGlobalData::Instance();
    for (int channel = 0; channel < device.channelCount(); ++channel) {
        // Starting values only: the two lookups below fill in the window and stream that wait for
        // this channel.
        int window = 0;
        int streamType = StreamType::Main;
        // The resume list comes first. When it answers, the reconnect list is neither asked nor
        // changed.
        const bool resumed = data->IsResumePreview() && data->NeedResumePreview(deviceId, channel, window, streamType);
        if (!resumed) {
            if (!data->IsRealPlayReconnectItem(deviceId, channel, window, streamType))
                continue;
            // Removed before the check below, so a window that is already busy uses up the entry
            // as well.
            data->RemoveRealPlayReconnectItem(deviceId, channel);
        }

        if (IsWindowPlaying(window)) {
            qDebug() << "window playing" << window;
            continue;
        }
        qDebug() << "device" << deviceId << "channel" << channel << "start real play window no =" << window;
        startRealPlay(deviceId, channel, window, streamType);
    }
}

void CGlobalLogic::onUpdateRealPlayStatus(long deviceId, int channel, int status)
{
    // A preview that has started reports its stream type as its status. RealPlayStatus::Failed
    // matches neither branch and passes without a signal or a record.
    if (status == StreamType::Main || status == StreamType::Sub) {
        emit realPlayStarted(deviceId, channel, status);
        const QString text = ClientLog::previewText(status == StreamType::Main);
        ClientLog::write(ClientLog::operation(LogOperation::StartPreview, deviceId, channel, ClientLog::brief(text)));
    } else if (status == RealPlayStatus::Stopped) {
        emit realPlayStoped(deviceId, channel);
        ClientLog::write(ClientLog::operation(LogOperation::StopPreview, deviceId, channel));
    }
}

void CGlobalLogic::onCloseVideoByDeviceDisConnect(long deviceId, int channel, int window, int streamType)
{
    // The stop has to come first: it also notes the window as closed, which drops what waits
    // there, and would take the new entry with it.
    stopRealPlayByWnd(window);
    CGlobalData::Instance()->AddRealPlayReconnectItem({deviceId, channel, window, streamType});
}

// The library has replaced what a page's windows show. They play what the tour wants, as if it had been asked for
// here, so that a start that fails keeps its window too.
void CGlobalLogic::onTourStep(int firstWindow, const tagHalden_ProjectInfo& shown)
{
    QList<REAL_PLAY_INFO> windows;
    for (int pane = 0; pane < kWindowsPerPage; ++pane) {
        const Halden_WindowBinding& binding = shown.windows[pane];
        // Panes without a binding are left out, but the others keep their place: with firstWindow
        // 8, pane 3 is window 11 even if pane 2 is unused.
        if (binding.used)
            windows.append({binding.deviceId, binding.channel, firstWindow + pane, binding.streamType});
    }
    CGlobalData::Instance()->ReplaceRealPlayingPage(firstWindow, windows);
}

void CGlobalLogic::onAlarmInfo(const Halden_LogInfo& alarm)
{
    const AlarmRule* rule = findAlarmRule(alarm.subType);
    // An alarm without a rule is still logged, but has no sound. A rule can turn the logging off
    // and keep the sound.
    if (!rule || rule->logged)
        ClientLog::write(alarm);
    if (rule && rule->hasSound())
        m_alarmSounds->play(CGlobalData::Instance()->GetSoundPath() + rule->soundFile);
}

void CGlobalLogic::onNotifyRebootResult(long /*deviceId*/, int result)
{
    // The sum binds tighter than the choice, so the comma and the error text are added to the
    // failure message alone.
    emit notice(result > 0 ? tr("Reboot device success") : tr("Reboot error") + ',' + parseError(result));
}
