#include "DeviceCommands.h"

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "FancyMessageBox.h"
#include "FixedText.h"

#include <QCoreApplication>

namespace {

constexpr int kNobodyTalks = -1;

void showIfFailed(int result)
{
    if (result < 0)
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
}

// Rebooting a device, setting its clock and removing a group are device management.
bool mayManageDevices()
{
    if (CGlobalLogic::Instance()->getUserPower(USER_RIGHT_DEVICE_MANAGER))
        return true;
    FancyMessageBox::showMessage(QCoreApplication::translate("CRealPlayWidget", "No Power!"));
    return false;
}

} // namespace

DeviceCommands::DeviceCommands(QWidget* page)
    : QObject(page)
    , m_page(page)
{
    connect(CGlobalLogic::Instance(), &CGlobalLogic::timeSyncResult, this, &DeviceCommands::onTimeSyncResult);
}

void DeviceCommands::onRebootDevice(long lDeviceID)
{
    Halden_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &device) <= 0 || !mayManageDevices())
        return;
    const QString question = QCoreApplication::translate("CRealPlayWidget", "Are you sure to restart device:");
    if (CMessageBox::confirm(m_page, question + FixedText::read(device.deviceName) + " ?"))
        showIfFailed(CGlobalLogic::Instance()->rebootDevice(lDeviceID));
}

void DeviceCommands::onSynDeviceTime(long lDeviceID)
{
    if (!mayManageDevices())
        return;
    const int queued = CGlobalLogic::Instance()->synDeviceTime(lDeviceID);
    if (queued > 0)
        ++m_awaitedClocks[lDeviceID];
    showIfFailed(queued);
}

// Only what the operator asked for device by device is told; a group's and the automatic ones are not.
void DeviceCommands::onTimeSyncResult(long deviceId, int result)
{
    const auto awaited = m_awaitedClocks.find(deviceId);
    if (awaited == m_awaitedClocks.end())
        return;
    if (--*awaited == 0)
        m_awaitedClocks.erase(awaited);
    showIfFailed(result);
}

void DeviceCommands::onSyncDeviceTimeByGroup(long lGroupID)
{
    if (!mayManageDevices())
        return;
    for (const Halden_DeviceInfo& device : CGlobalLogic::Instance()->devicesOfGroup(lGroupID))
        CGlobalLogic::Instance()->synDeviceTime(device.deviceId);
}

void DeviceCommands::onTalk(long lDeviceID)
{
    CGlobalData* data = CGlobalData::Instance();
    if (DEVICE_INFO* talking = data->GetDevice(data->GetTalkingDeviceID())) {
        CGlobalLogic::Instance()->stopTalk(talking->deviceId);
        talking->talking = false;
        data->SetTalkingDeviceID(kNobodyTalks);
        if (talking->deviceId == lDeviceID)
            return;
    }
    if (DEVICE_INFO* device = data->GetDevice(lDeviceID)) {
        CGlobalLogic::Instance()->startTalk(lDeviceID);
        device->talking = true;
        data->SetTalkingDeviceID(static_cast<int>(lDeviceID));
    }
}

void DeviceCommands::onRemoveGroup(long lGroupID)
{
    if (mayManageDevices())
        CGlobalLogic::Instance()->removeGroup(lGroupID);
}
