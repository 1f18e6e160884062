#include "CConfigPageBase.h"

#include "CDeviceConfigWidget.h"
#include "CGlobalLogic.h"
#include "FancyMessageBox.h"

#include <QComboBox>
#include <QShowEvent>
#include <QtEndian>

namespace {

constexpr int kPowerMaskSize = 128;

// What the messages about a failed read and about a save call a page.
struct PageName {
    DeviceConfigCommand command;
    const char* get;
    const char* save = get;
};

constexpr PageName kPageNames[] = {
    {DCC_NET_COMMON, QT_TRANSLATE_NOOP("CConfigPageBase", "TCP/IP")},
    {DCC_NET_DAS, QT_TRANSLATE_NOOP("CConfigPageBase", "DAS")},
    {DCC_NET_CLOUD, QT_TRANSLATE_NOOP("CConfigPageBase", "Cloud")},
    {DCC_NET_EMAIL, QT_TRANSLATE_NOOP("CConfigPageBase", "Email")},
    {DCC_NET_FTP, QT_TRANSLATE_NOOP("CConfigPageBase", "FTP")},
    {DCC_NET_DDNS, QT_TRANSLATE_NOOP("CConfigPageBase", "DDNS")},
    {DCC_NET_PPPOE, QT_TRANSLATE_NOOP("CConfigPageBase", "PPPoE")},
    {DCC_NET_RTSP, QT_TRANSLATE_NOOP("CConfigPageBase", "RTSP")},
    {DCC_RECORD, "", QT_TRANSLATE_NOOP("CConfigPageBase", "Record Config")},
    {DCC_GENERAL, QT_TRANSLATE_NOOP("CConfigPageBase", "System")},
    {DCC_ENCODE, QT_TRANSLATE_NOOP("CConfigPageBase", "Encode")},
    {DCC_PTZ, QT_TRANSLATE_NOOP("CConfigPageBase", "PTZ")},
    {DCC_CAMERA_PARAM, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera")},
    {DCC_ABNORMAL, QT_TRANSLATE_NOOP("CConfigPageBase", "Exception")},
    {DCC_MOTION_DETECT, QT_TRANSLATE_NOOP("CConfigPageBase", "Motion Detect")},
    {DCC_BLIND_DETECT, QT_TRANSLATE_NOOP("CConfigPageBase", "Camera Masking")},
    {DCC_VIDEO_LOSS, QT_TRANSLATE_NOOP("CConfigPageBase", "Video Loss Detect")},
    {DCC_USER_MANAGER, QT_TRANSLATE_NOOP("CConfigPageBase", "User Manager"), ""},
    {DCC_UART, QT_TRANSLATE_NOOP("CConfigPageBase", "UART")},
    {DCC_AUTO_MAINTAIN, QT_TRANSLATE_NOOP("CConfigPageBase", "Config"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Auto Maintain")},
    {DCC_CONFIG_EXPORT_IMPORT, QT_TRANSLATE_NOOP("CConfigPageBase", "Export Config"),
     QT_TRANSLATE_NOOP("CConfigPageBase", "Import Config")},
};

QString pageName(int command, const char* PageName::*column)
{
    for (const PageName& name : kPageNames) {
        if (name.command == command)
            return CConfigPageBase::tr(name.*column);
    }
    return {};
}

} // namespace

int Local2Net(int value)
{
    return qToBigEndian(value);
}

ConfigCommonInfo CConfigPageBase::_commonInfo;

CConfigPageBase::CConfigPageBase(QWidget* parent)
    : CLoadingWidget(parent)
{
}

void CConfigPageBase::init(int command, void** out, int length)
{
    if (!out)
        return;
    m_commandId = command;
    m_buffer.assign(length, 0);
    *out = m_buffer.data();
}

bool CConfigPageBase::getPower(char* out, const QComboBox* box)
{
    for (int i = 0; i < kPowerMaskSize; ++i)
        out[i] = static_cast<char>(box ? box->itemData(i).toInt() : 0);
    return std::any_of(out, out + kPowerMaskSize, [](char power) { return static_cast<signed char>(power) > 0; });
}

bool CConfigPageBase::isLoaded() const
{
    return m_loadedFor == Selection(_commonInfo.deviceId, _commonInfo.channel);
}

// The alarm input page walks through its inputs as if they were channels.
bool CConfigPageBase::isOwnAnswer(int command, long device, int channel) const
{
    return command == m_commandId && device == _commonInfo.deviceId
           && (channel == _commonInfo.channel || command == DCC_ALARM_IN);
}

void CConfigPageBase::showEvent(QShowEvent* event)
{
    CLoadingWidget::showEvent(event);
    if (event->spontaneous()) // the window was only restored
        return;
    attachToFrame();
    reload();
}

void CConfigPageBase::attachToFrame()
{
    if (m_frame)
        return;
    m_frame = CDeviceConfigWidget::around(this);
    if (!m_frame)
        return;
    connect(this, &CConfigPageBase::getConfig, m_frame, &CDeviceConfigWidget::onGetDeviceConfig);
    connect(this, &CConfigPageBase::saveConfig, m_frame, &CDeviceConfigWidget::onSaveDeviceConfig);
    connect(this, &CConfigPageBase::returnToMainPanel, m_frame, &CDeviceConfigWidget::onReturnMainPanel);
    connect(m_frame, &CDeviceConfigWidget::updateConfig, this, &CConfigPageBase::onUpdateConfig);
    connect(m_frame, &CDeviceConfigWidget::notifySaveConfigResult, this, &CConfigPageBase::onNotifySavedResult);
    connect(m_frame, &CDeviceConfigWidget::notifyUpdateConfigResult, this, &CConfigPageBase::onNotifyUpdateResult);
    connectTo(*m_frame);
}

void CConfigPageBase::awaitRecord()
{
    setLoadedFor(std::nullopt);
    setDisabled(true);
    if (m_commandId == DCC_SYSTEM_FUNCTION)
        emit hideLoading();
}

void CConfigPageBase::reload()
{
    awaitRecord();
    emit getConfig(m_commandId, m_buffer.data(), static_cast<int>(m_buffer.size()));
}

void CConfigPageBase::setLoadedFor(std::optional<Selection> selection)
{
    m_loadedFor = std::move(selection);
    emit loadedChanged();
}

void CConfigPageBase::onUpdateConfig(int command, long device, int channel, char*, int result)
{
    if (command != m_commandId)
        return;
    setDisabled(false);
    const bool arrived = result > 0 && isOwnAnswer(command, device, channel);
    setLoadedFor(arrived ? std::optional(Selection(device, _commonInfo.channel)) : std::nullopt);
}

bool CConfigPageBase::apply()
{
    m_sent = false;
    if (isLoaded())
        onSaveConfig();
    return m_sent;
}

void CConfigPageBase::onSaveConfig()
{
    if (!isLoaded())
        return;
    m_sent = true;
    emit saveConfig(m_commandId, m_buffer.data(), static_cast<int>(m_buffer.size()));
}

void CConfigPageBase::onNotifyUpdateResult(int command, int result)
{
    if (command != m_commandId)
        return;
    setDisabled(false);
    FancyMessageBox::showMessage(pageName(command, &PageName::get) + ' ' + tr("Get Config") + ' '
                                 + CGlobalLogic::parseError(result));
}

void CConfigPageBase::onNotifySavedResult(int command, int result)
{
    if (command != m_commandId)
        return;
    if (command == DCC_RECORD && result == kValueRefused) {
        FancyMessageBox::showMessage(tr("this time  must be greater than 0 seconds"));
        return;
    }
    QString text = pageName(command, &PageName::save) + ' ';
    if (result != ClientResult::Success)
        text += tr("Save Config") + ' ';
    FancyMessageBox::showMessage(text + CGlobalLogic::parseError(result));
}
