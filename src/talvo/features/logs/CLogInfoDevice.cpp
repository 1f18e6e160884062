#include "CLogInfoDevice.h"

#include "CGlobalLogic.h"
#include "DeviceLogTexts.h"
#include "FancyMessageBox.h"
#include "FixedText.h"

CLogInfoDevice::CLogInfoDevice(QWidget* parent)
    : LogTab(parent)
    , m_type(form::comboBox("comboBoxType", DeviceLogTexts::typeFilters()))
    , m_device(form::comboBox("comboBoxDevice"))
{
    m_device->setFixedWidth(kFieldWidth);
    setUp(tr("Begin Time:"), tr("End Time:"), {tr("Type:"), m_type, tr("Device Name:"), m_device},
          {{tr("User Name"), 3}, {tr("Type"), 4}, {tr("Remark"), 9}});

    const CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::deviceLogInfoSearch, this, &CLogInfoDevice::onDeviceLogInfoSearch);
    connect(logic, &CGlobalLogic::emitLoginfoDeviceBtnState, this, &CLogInfoDevice::onSetBtnState);
    connect(this, &LogTab::spanChanged, this, &CLogInfoDevice::updatePaging);
    for (QComboBox* box : {m_type, m_device})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &CLogInfoDevice::updatePaging);
}

void CLogInfoDevice::setDevices(const QMap<long, QString>& devices)
{
    const QVariant chosen = m_device->currentData();
    m_device->clear();
    for (auto device = devices.begin(); device != devices.end(); ++device)
        m_device->addItem(device.value(), static_cast<int>(device.key()));

    const int index = m_device->findData(chosen);
    if (index >= 0)
        m_device->setCurrentIndex(index);
    else
        onClearLogInfo();
}

void CLogInfoDevice::query(int direction)
{
    if (direction == LogPage::First)
        m_searched = filter();
    m_hasPrevious = m_hasNext = false; // until the device has answered
    updatePaging();

    if (m_device->count() == 0)
        FancyMessageBox::showMessage(tr("There is no device!"));
    else
        CGlobalLogic::Instance()->queryDeviceLogInfo(m_device->currentText(), 0, m_type->currentIndex(), begin(), end(),
                                                     direction);
}

// In a device's record the sub-type holds the type, the status the sub-type, and the device name the user.
void CLogInfoDevice::onDeviceLogInfoSearch(const Halden_LogInfo& record, int result)
{
    if (result <= 0) {
        FancyMessageBox::showMessage(result == 0 ? tr("No logs") : CGlobalLogic::parseError(result));
        return;
    }
    appendRow(record, {FixedText::read(record.deviceName), DeviceLogTexts::type(record.subType),
                       DeviceLogTexts::remark(record.subType, record.status, FixedText::read(record.info))});
}

void CLogInfoDevice::onSetBtnState(long /*deviceId*/, int previous, int next)
{
    m_hasPrevious = previous != 0;
    m_hasNext = next != 0;
    updatePaging();
}

CLogInfoDevice::Filter CLogInfoDevice::filter() const
{
    return {begin(), end(), m_type->currentIndex(), m_device->currentData()};
}

void CLogInfoDevice::updatePaging()
{
    const bool asSearched = m_searched == filter();
    enablePaging(asSearched && m_hasPrevious, asSearched && m_hasNext);
}
