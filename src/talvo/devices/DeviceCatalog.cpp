#include "DeviceCatalog.h"

#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "FixedText.h"

namespace {

template <typename Record, typename Fetch>
std::vector<Record> fetchList(int capacity, Fetch fetch)
{
    std::vector<Record> records(capacity);
    int count = capacity;
    records.resize(fetch(records.data(), &count) > 0 ? std::clamp(count, 0, capacity) : 0);
    return records;
}

} // namespace

std::vector<Halden_DeviceGroupInfo> DeviceCatalog::groups()
{
    return fetchList<Halden_DeviceGroupInfo>(
        kMaxGroups, [](auto* records, int* count) { return CGlobalLogic::Instance()->getGroupList(records, count); });
}

std::vector<Halden_DeviceInfo> DeviceCatalog::devicesOf(long groupId)
{
    return fetchList<Halden_DeviceInfo>(kMaxDevicesPerGroup, [groupId](auto* records, int* count) {
        return CGlobalLogic::Instance()->GetLocalDeviceList(groupId, records, count);
    });
}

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
