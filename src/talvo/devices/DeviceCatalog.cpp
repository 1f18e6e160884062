#include "DeviceCatalog.h"

#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "FixedText.h"

std::optional<Halden_DeviceInfo> DeviceCatalog::device(long deviceId)
{
    Halden_DeviceInfo record;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &record) <= 0)
        return std::nullopt;
    return record;
}

QString DeviceCatalog::displayName(const Halden_DeviceGroupInfo& group)
{
    return group.groupId == kDefaultGroupId ? CModelManager::tr("Default Group") : FixedText::read(group.groupName);
}

bool DeviceCatalog::isNativeVendor(int vendorKind)
{
    return vendorKind == VendorKind::Default || vendorKind == VendorKind::Private || vendorKind == VendorKind::Norvane;
}

QString DeviceCatalog::lanKey(const QString& serial, const QString& mac)
{
    return serial + '_' + mac;
}

QString DeviceCatalog::addressText(const QString& address, int port)
{
    return address + ':' + QString::number(port);
}
