#pragma once

#include <records/client/DeviceRecords.h>

#include <QString>

#include <optional>

// What lists and dialogs share about stored groups and devices.
namespace DeviceCatalog {

// Vendor kinds that a search may report, but that cannot be chosen when adding a device by hand.
constexpr int kVendorDh = 3;
constexpr int kVendorJc = 5;

std::optional<Halden_DeviceInfo> device(long deviceId);

// The stored name, or "Default Group" in the operator's language.
QString displayName(const Halden_DeviceGroupInfo& group);

// Devices of these kinds carry a cloud serial number and let their address be changed.
bool isNativeVendor(int vendorKind);

// The name under which the client library knows a device on the local network.
QString lanKey(const QString& serial, const QString& mac);

QString addressText(const QString& address, int port);

} // namespace DeviceCatalog
