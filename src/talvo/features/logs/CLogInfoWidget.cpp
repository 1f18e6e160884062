#include "CLogInfoWidget.h"

#include "CGlobalLogic.h"
#include "CLogInfoClient.h"
#include "CLogInfoDevice.h"
#include "FixedText.h"

#include <QTabWidget>

CLogInfoWidget::CLogInfoWidget(QWidget* parent)
    : CDropWidget(parent)
    , m_deviceTab(new CLogInfoDevice)
{
    setObjectName("MainWidget_CLogInfoWidget");
    auto* tabs = new QTabWidget;
    tabs->addTab(new CLogInfoClient, tr("Client"));
    tabs->addTab(m_deviceTab, tr("Device"));
    form::fill(this, form::column({tabs}), QMargins(35, 30, 35, 30));
    connect(tabs, &QTabWidget::currentChanged, this, &CLogInfoWidget::updateDevicesInfo);
}

void CLogInfoWidget::showEvent(QShowEvent*)
{
    updateDevicesInfo();
}

// Only a device that is logged in can be asked for its log.
void CLogInfoWidget::updateDevicesInfo()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    QMap<long, QString> devices;
    Halden_DeviceInfo device;
    for (int found = logic->GetFirstDeviceInfo(&device, kAllGroups); found > 0;
         found = logic->GetNextDeviceInfo(&device, kAllGroups)) {
        if (device.loginHandle > 0)
            devices.insert(device.deviceId, FixedText::read(device.deviceName));
    }
    m_deviceTab->setDevices(devices);
}
