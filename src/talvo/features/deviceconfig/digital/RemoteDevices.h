// What the digital channel dialogs share about the devices on a recorder's network: the two forms of a found device,
// addresses as text, and the login that travels with a change of a device's addresses.
#pragma once

#include <records/config/Channels.h>

#include <QString>

#include <optional>
#include <vector>

// Fills the shorter form from the longer one of the newer search; what the shorter one has no room for is dropped.
void ConvNetComm(tagHalden_NetworkCommon& dst, tagHalden_NetworkCommon_V2& src);

// Standard Base64 with padding: 4 * ceil(len / 3) characters and a terminating zero, which `dst` must have room for.
void Base64Encode(const unsigned char* src, int len, unsigned char* dst);

namespace remote {

// "192.168.1.10" for the bytes C0 A8 01 0A, first byte first.
QString addressText(NetworkIPv4 address);
// Four decimal numbers 0-255 separated by dots, and nothing else; the bytes in the order of the text.
std::optional<NetworkIPv4> parseAddress(const QString& text);
bool isAddress(const QString& text);

// The makers whose devices, found by the host name that they announce, take the password of a change of addresses
// in Base64.
bool wantsBase64Password(std::string_view hostName);

// The devices of an answer of the older search: each address once, the last device found at it, in the order of the
// address read as a little-endian number. Unused entries are found at 0.0.0.0.
std::vector<tagHalden_NetworkCommon> olderSearchList(const LocalDeviceList& answer);
// Those of the newer search, as many as the count says and the answer's length holds.
std::vector<tagHalden_NetworkCommon> searchList(const SDK_NetDevList& answer, int length);

// The request that gives a found device new addresses. The password goes as the device's maker wants it.
SDK_IPSetCfg addressChange(int channel, int deviceType, const tagHalden_NetworkCommon& device, const QByteArray& user,
                           const QByteArray& password);

} // namespace remote
