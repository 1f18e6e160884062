#include "DeviceTables.h"

#include "CModelManager.h"
#include "DeviceCatalog.h"
#include "FixedText.h"
#include "TableCells.h"

namespace {

QString cloudIdText(const Halden_DeviceInfo& device)
{
    const QString serial = FixedText::read(device.serialNo);
    return DeviceCatalog::isNativeVendor(device.deviceType) && !serial.isEmpty() ? serial
                                                                                 : CModelManager::tr("Not Available");
}

QString addressText(const Halden_DeviceInfo& device)
{
    return DeviceCatalog::addressText(FixedText::read(device.address), device.port);
}

QString classText(const Halden_DeviceInfo& device)
{
    static const QStringList texts = {"DVR", "NVR", "IPC", "NVR", "DVR", "DVR"};
    return texts.value(device.deviceClass);
}

QStandardItem* idCell(long deviceId)
{
    QStandardItem* item = TableCells::checkBox();
    item->setData(static_cast<int>(deviceId), ROLE_ID);
    return item;
}

void setText(const QStandardItem& firstCell, int column, const QString& text)
{
    firstCell.model()->item(firstCell.row(), column)->setText(text);
}

} // namespace

DeviceTables::DeviceTables(const QString& cloudIdCaption)
{
    m_added.setHorizontalHeaderLabels({QString(), CModelManager::tr("Name"), cloudIdCaption,
                                       CModelManager::tr("IP/Port"), CModelManager::tr("Group"),
                                       CModelManager::tr("Status"), CModelManager::tr("Operation")});
    m_upgrade.setHorizontalHeaderLabels({QString(), CModelManager::tr("Device Name"),
                                         CModelManager::tr("Device Status"), CModelManager::tr("Device Type"),
                                         CModelManager::tr("Group"), CModelManager::tr("Upgrade Progress"),
                                         CModelManager::tr("Result")});
}

QStandardItem* DeviceTables::deviceItem(ModelType type, long deviceId) const
{
    if (type == MT_ADDED_DEVICES)
        return m_rows.value(deviceId).added;
    return type == MT_BATCH_UPGRADE ? m_rows.value(deviceId).upgrade : nullptr;
}

bool DeviceTables::holds(const QString& address, const QString& serial) const
{
    return m_byAddress.contains(address) || m_bySerial.contains(serial);
}

void DeviceTables::addDevice(const Halden_DeviceInfo& device, const QString& groupName)
{
    if (m_rows.contains(device.deviceId))
        return;

    const Row row{idCell(device.deviceId), idCell(device.deviceId)};
    m_rows.insert(device.deviceId, row);
    rememberIdentity(*row.added, device);

    using TableCells::text;
    const QString name = FixedText::read(device.deviceName);
    m_added.appendRow({row.added, text(name, true), text(cloudIdText(device)), text(addressText(device)),
                       text(groupName), text(CModelManager::tr("Not Connnected")), text()});
    m_upgrade.appendRow({row.upgrade, text(name), text(CModelManager::tr("Not Connected")), text(classText(device)),
                         text(groupName), text(), text()});
}

void DeviceTables::updateDevice(const Halden_DeviceInfo& device, const QString& groupName)
{
    const Row row = m_rows.value(device.deviceId);
    if (!row.added)
        return;

    forgetIdentity(*row.added);
    rememberIdentity(*row.added, device);

    const QString name = FixedText::read(device.deviceName);
    setText(*row.added, AddedColumn::Name, name);
    setText(*row.added, AddedColumn::CloudId, cloudIdText(device));
    setText(*row.added, AddedColumn::Address, addressText(device));
    setText(*row.added, AddedColumn::Group, groupName);
    setText(*row.upgrade, UpgradeColumn::Name, name);
    setText(*row.upgrade, UpgradeColumn::Type, classText(device));
    setText(*row.upgrade, UpgradeColumn::Group, groupName);
}

void DeviceTables::removeDevice(long deviceId)
{
    const Row row = m_rows.take(deviceId);
    if (!row.added)
        return;
    forgetIdentity(*row.added);
    m_added.removeRow(row.added->row());
    m_upgrade.removeRow(row.upgrade->row());
}

void DeviceTables::setStatus(long deviceId, const QString& status)
{
    const Row row = m_rows.value(deviceId);
    if (!row.added)
        return;
    setText(*row.added, AddedColumn::Status, status);
    setText(*row.upgrade, UpgradeColumn::Status, status);
}

void DeviceTables::rememberIdentity(QStandardItem& added, const Halden_DeviceInfo& device)
{
    const QString address = FixedText::read(device.address);
    const QString serial = FixedText::read(device.serialNo);
    added.setData(address, ROLE_ADDRESS);
    added.setData(serial, ROLE_SERIAL);
    if (!address.isEmpty())
        m_byAddress.insert(address, &added);
    if (!serial.isEmpty())
        m_bySerial.insert(serial, &added);
}

void DeviceTables::forgetIdentity(const QStandardItem& added)
{
    m_byAddress.remove(added.data(ROLE_ADDRESS).toString(), &added);
    m_bySerial.remove(added.data(ROLE_SERIAL).toString(), &added);
}
