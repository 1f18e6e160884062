// The requests of the pages on their way to the selected device, and its answers on their way back.
#include "CDeviceConfigWidget.h"

#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "CModelManager.h"
#include "DeviceCatalog.h"
#include "FancyMessageBox.h"

#include <records/config/Commands.h>

#include <QApplication>

namespace {

constexpr int kNoFlag = -1;

// Whose alarm inputs to read: the device's own, or those of the camera behind a digital channel.
int alarmInputSource(long deviceId, int channel)
{
    constexpr int kOwnInputs = 0;
    constexpr int kSourceCamera = 1;
    const Halden_DeviceInfo device = DeviceCatalog::device(deviceId).value_or(Halden_DeviceInfo());
    if (device.alarmInCount != 0)
        return kOwnInputs;
    return device.digitalChannels > 0 && channel >= device.analogChannels ? kSourceCamera : kNoFlag;
}

// An alarm input read that found no local input to read answers -1.
bool hasFailed(int command, int result)
{
    return result <= 0 && !(command == DCC_ALARM_IN && result == -1);
}

bool hasRightLength(int command, int length)
{
    const ConfigCommandInfo* info = findConfigCommand(command);
    return !info || info->answer != ConfigCommandInfo::ExactLength || length == info->recordSize;
}

} // namespace

// Requests

void CDeviceConfigWidget::onGetDeviceConfig(int command, char* buffer, int length)
{
    if (m_selection.device > 0 && buffer && length > 0)
        read(command == DCC_ALARM_IN ? m_selection.channelOrFirst() : m_selection.channel, command, buffer, length);
}

void CDeviceConfigWidget::onGetDeviceConfigByID(long device, int channel, int command, char* buffer, int length)
{
    if (device <= 0 || !buffer || length <= 0)
        return;
    if (!m_restore)
        m_restore = m_selection;
    m_selection = {device, channel};
    emit deviceChanged(device, channel);
    read(channel, command, buffer, length);
}

void CDeviceConfigWidget::read(int channel, int command, char* buffer, int length)
{
    const int flag = command == DCC_ALARM_IN ? alarmInputSource(m_selection.device, m_selection.channel) : kNoFlag;
    CGlobalLogic::Instance()->getDeviceConfig(m_selection.device, channel, command, m_reads.begin(buffer, length),
                                              length, flag);
}

void CDeviceConfigWidget::onSaveDeviceConfig(int command, char* buffer, int length)
{
    CGlobalLogic::Instance()->saveDeviceConfig(m_selection.device, m_selection.channelOrFirst(), command, buffer,
                                               length);
}

void CDeviceConfigWidget::onClearPboneInfoNum(int command, char* buffer, int length)
{
    CGlobalLogic::Instance()->saveDeviceConfig(m_selection.device, m_selection.channel, command, buffer, length);
}

void CDeviceConfigWidget::ongetCodeStearmValue(char* record, int channel, int stream, int* rates)
{
    CGlobalLogic::Instance()->getCodeStreamValue(m_selection.device, m_selection.channel, record, channel, stream,
                                                 rates);
}

void CDeviceConfigWidget::ongetCodeStearmValueByFrameChanged(char* record, int channel, char* previousFormat,
                                                             int stream, int* rates)
{
    CGlobalLogic::Instance()->getCodeStreamValueByFrameChanged(m_selection.device, m_selection.channel, record, channel,
                                                               previousFormat, stream, rates);
}

void CDeviceConfigWidget::onSearchWifiDevices(char* buffer)
{
    CGlobalLogic::Instance()->searchWifiDevices(m_selection.device, m_selection.channel, buffer);
}

void CDeviceConfigWidget::onCatchPicture()
{
    CGlobalLogic::Instance()->captureByChannel(m_selection.device, m_selection.channelOrFirst());
}

void CDeviceConfigWidget::onStartUpgrade(char* data, int length, int mode)
{
    CGlobalLogic::Instance()->startDeviceUpgrade(m_selection.device, data, length, mode);
}

// Answers

bool CDeviceConfigWidget::isWanted(long device, int channel, int command) const
{
    const bool anyChannel = command == DCC_REMOTE_CHANNEL || command == DCC_ALARM_IN
                            || (command == DCC_REMOTE_DEVICE_SEARCH && channel == -1);
    return device == m_selection.device && (channel == m_selection.channel || anyChannel);
}

void CDeviceConfigWidget::onDeviceConfigUpdate(long device, int channel, int command, const char* data, int length,
                                               int result)
{
    // The answer to a read that went straight to the facade lies in its caller's buffer already.
    const std::optional<PendingReads::Read> pending = m_reads.finish(data);
    if ((pending && !pending->record) || !isWanted(device, channel, command))
        return;
    char* record = const_cast<char*>(data);

    if (hasFailed(command, result)) {
        if (command == DCC_NET_DDNS_STATUS) {
            emit updateDDNSStatus(device, channel, command, record, result);
            return;
        }
        char nothing = '\0';
        emit notifyUpdateConfigResult(command, result);
        emit updateConfig(command, device, channel, &nothing, 0);
    } else if (record && hasRightLength(command, length)) {
        if (pending)
            std::copy_n(record, pending->length, pending->record);
        deliver(device, channel, command, record, length, result);
    }
}

void CDeviceConfigWidget::deliver(long device, int channel, int command, char* data, int length, int result)
{
    switch (command) {
    case DCC_NET_DDNS_STATUS:
        emit updateDDNSStatus(device, channel, command, data, result);
        break;
    case DCC_NET_WIFI_SEARCH:
        emit getSeviceWifiDevices(data);
        break;
    case DCC_USER_INFO:
        emit updateUserManagerInfo(device, channel, command, data, result);
        break;
    case DCC_REMOTE_CHANNEL:
        emit updateDigRemoteChannelConfig(device, channel, command, data, result);
        break;
    case DCC_REMOTE_DEVICE_SEARCH:
        emit updateDigRemoteChannelSearchDevice(device, channel, command, data, result, length);
        break;
    case DCC_CONFIG_EXPORT_IMPORT:
        emit updateDeviceExportConfig(device, channel, command, data, result);
        [[fallthrough]];
    default:
        emit updateConfig(command, device, channel, data, 1);
    }
}

void CDeviceConfigWidget::onDeviceConfigSaved(long device, int channel, int command, int result)
{
    const bool needsRestart = result == ClientResult::SavedNeedsReboot;
    switch (command) {
    case DCC_NET_PMS_CLEAR_PHONE:
        emit updateNetPMSClearPhoneInfoNum(result);
        return;
    case DCC_NET_EMAIL_TEST:
        emit updateNetEmailTestResult(device, channel, result);
        return;
    case DCC_NET_DDNS_APPLY:
        emit updateDDNSStatus(device, channel, command, nullptr, result);
        return;
    case DCC_REMOTE_DEVICE_NET:
        emit updateDigitalChannelModifyDeviceIP(device, channel, command, result);
        return;
    case DCC_STORAGE:
        emit updateSaveOpertionStorageInfoResult(device, channel, command, result);
        return;
    case DCC_CONFIG_EXPORT_IMPORT:
        if (!needsRestart)
            emit notifySaveConfigResult(command, result);
        emit updateDeviceImportConfigResult(device, channel, command, result);
        return;
    default:
        break;
    }

    if (command >= DCC_USER_ADD && command <= DCC_GROUP_DELETE)
        emit updateUserManagerResult(device, channel, command, result);
    if (needsRestart)
        offerRestart(device);
    else if (command == DCC_OUTPUT_MODE && result == kValueRefused)
        FancyMessageBox::showMessage(tr("channel name is too long"));
    else
        emit notifySaveConfigResult(command, result);
    if (command == DCC_DIGITAL_CHANNEL && result > 0)
        CModelManager::Instance()->getDecoderStatusByDevice(device);
}

void CDeviceConfigWidget::offerRestart(long device)
{
    const QString question = tr("Save Config") + CGlobalLogic::parseError(ClientResult::SavedNeedsReboot) + ','
                             + tr("Whether to restart immediately?");
    if (CMessageBox::confirm(QApplication::activeWindow(), question))
        CGlobalLogic::Instance()->rebootDevice(device);
}

void CDeviceConfigWidget::onDeviceConfigGetEncodeBitRateValue(long device, int channel, int stream,
                                                              const QVector<int>& rates, int current)
{
    if (m_selection == Selection{device, channel})
        emit updateEncodeBitRateValue(stream, rates, current);
}

void CDeviceConfigWidget::onUpdateQualifiedRate(long device, int channel, int stream, const QVector<int>& rates)
{
    if (m_selection == Selection{device, channel})
        emit updateQualifiedRate(stream, rates);
}

void CDeviceConfigWidget::onCapturePictureByDeviceConfig(long device, int channel, int, const QString& path)
{
    if (device == m_selection.device && channel == m_selection.channelOrFirst())
        emit updateCapturePic(path);
}
