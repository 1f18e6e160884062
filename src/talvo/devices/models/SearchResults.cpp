#include "SearchResults.h"

#include "CMainIni.h"
#include "CModelManager.h"
#include "DeviceCatalog.h"
#include "FixedText.h"
#include "TableCells.h"

namespace {

using DeviceCatalog::kVendorDh;
using DeviceCatalog::kVendorJc;

QString vendorText(int vendorKind)
{
    switch (vendorKind) {
    case VendorKind::Default:
        return CMainIni::DeviceDefaultVendor();
    case VendorKind::Onvif:
        return CModelManager::tr("Onvif");
    case kVendorDh:
        return CModelManager::tr("DH");
    case kVendorJc:
        return CModelManager::tr("JC");
    case VendorKind::Private:
        return CModelManager::tr("Private");
    case VendorKind::Norvane:
        return CModelManager::tr("Norvane");
    default:
        return {};
    }
}

QString deviceKey(int vendorKind, const QString& serial, const QString& mac)
{
    if (vendorKind == VendorKind::Default)
        return DeviceCatalog::lanKey(serial, mac);
    if (vendorKind == VendorKind::Onvif || vendorKind == kVendorJc)
        return DeviceCatalog::lanKey(serial, serial);
    return {};
}

void setNetworkRoles(QStandardItem& item, const Halden_LanDeviceInfo& found, bool ipv6)
{
    using FixedText::read;
    item.setData(ipv6 ? read(found.hostAddress) : read(found.ipAddress), ROLE_ADDRESS);
    item.setData(ipv6 ? read(found.ipv6SubnetMask) : read(found.subnetMask), ROLE_SUBMASK);
    item.setData(ipv6 ? read(found.ipv6Gateway) : read(found.gateway), ROLE_GATEWAY);
    item.setData(found.port, ROLE_PORT);
    item.setData(read(found.macAddress), ROLE_MAC);
    item.setData(read(found.serialNo), ROLE_SERIAL);
}

} // namespace

SearchResults::SearchResults(const QString& cloudIdCaption, int vendorCapability)
    : m_showsVendor((vendorCapability & ~vendorBit(VendorKind::Default)) != 0)
{
    QStringList labels = {QString(), CModelManager::tr("Name"), cloudIdCaption, CModelManager::tr("IP/Port")};
    if (m_showsVendor)
        labels << CModelManager::tr("Vendor");
    m_model.setHorizontalHeaderLabels(labels << CModelManager::tr("Group"));
}

void SearchResults::clear()
{
    m_model.setRowCount(0);
}

void SearchResults::add(const Halden_LanDeviceInfo& found, int searchType)
{
    const bool ipv6 = searchType == SEARCH_DEVICE_IPV6;
    const bool native = DeviceCatalog::isNativeVendor(found.vendorKind);
    const QString serial = FixedText::read(found.serialNo);

    QStandardItem* first = TableCells::checkBox();
    setNetworkRoles(*first, found, ipv6);
    first->setData(found.deviceType, ROLE_DEVICE_TYPE);
    first->setData(found.vendorKind, ROLE_VENDOR);
    first->setData(deviceKey(found.vendorKind, serial, FixedText::read(found.macAddress)), ROLE_DEVICE_KEY);
    first->setData(int{kDefaultGroupId}, ROLE_GROUP_ID);
    first->setData(CMainIni::DeviceDefaultUser(), ROLE_USER);
    first->setData(CMainIni::DeviceDefaultPwd(), ROLE_PASSWORD);

    const QString address = first->data(ROLE_ADDRESS).toString();
    const QString cloudId = native || found.vendorKind == kVendorJc ? serial : CModelManager::tr("Not Available");
    QList<QStandardItem*> row = {first, TableCells::text(address), TableCells::text(cloudId),
                                 TableCells::text(DeviceCatalog::addressText(address, found.port), native)};
    setNetworkRoles(*row.last(), found, ipv6);
    if (m_showsVendor) {
        row << TableCells::text(vendorText(found.vendorKind));
        row.last()->setData(found.vendorKind, ROLE_VENDOR);
    }
    row << TableCells::text(CModelManager::tr("Default Group"), true);
    row.last()->setData(int{kDefaultGroupId}, ROLE_GROUP_ID);
    m_model.appendRow(row);
}
