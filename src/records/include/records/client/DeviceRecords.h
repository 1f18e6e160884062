// Stored devices, their groups, and devices found on the local network.
#pragma once

#include <cstddef>

namespace LoginType {
enum : int { LanSearch = -1, Address = 0, CloudSerial = 2, Uuid = 4, Ipv6Address = 5 };
}

namespace DeviceClass {
enum : int { Dvr = 0, Nvr = 1, IpCamera = 2, Decoder = 3 };
}

// The protocol of a device: Halden_DeviceInfo::deviceType and Halden_LanDeviceInfo::vendorKind.
namespace VendorKind {
enum : int { Default = 0, Onvif = 1, Private = 8, Norvane = 9 };
}

// The bit of a protocol in the mask of Halden_Client_GetVendorCap.
constexpr int vendorBit(int vendorKind)
{
    return 1 << vendorKind;
}

enum tagHalden_SearchDeviceType : int { SEARCH_DEVICE_LAN = 0, SEARCH_DEVICE_IPV6 = 1 };

constexpr long kDefaultGroupId = 0;
constexpr long kAllGroups = 1; // for walking the store; no group has this id
constexpr int kMaxGroups = 128;
constexpr int kMaxDevicesPerGroup = 512;
constexpr int kChannelNameBlockSize = 4096;
constexpr int kDecoderStatusBlockSize = 13696;

struct Halden_DeviceInfo {
    long deviceId = 0;
    long groupId = kDefaultGroupId;
    char deviceName[64] = {};
    char address[64] = {};
    char userName[64] = "admin";
    char password[64] = {};
    char macAddress[32] = {};
    char serialNo[64] = {};
    int port = 25001;
    int analogChannels = 0;
    int digitalChannels = 0;
    int alarmInCount = 0;
    int alarmOutCount = 0;
    int reserved1 = 0;
    int loginType = LoginType::Address;
    long loginHandle = 0; // positive while logged in
    int deviceClass = DeviceClass::IpCamera;
    int deviceType = VendorKind::Default;
    int reserved2[2] = {};
    long reserved3 = 0;
    char modelName[64] = {};
    int reserved4 = 1;

    int channelCount() const { return analogChannels + digitalChannels; }
};
static_assert(sizeof(Halden_DeviceInfo) == 504);
static_assert(offsetof(Halden_DeviceInfo, macAddress) == 272);
static_assert(offsetof(Halden_DeviceInfo, port) == 368);
static_assert(offsetof(Halden_DeviceInfo, loginHandle) == 400);
static_assert(offsetof(Halden_DeviceInfo, modelName) == 432);

// Its LAN key, which a stored device shares, is serialNo + "_" + macAddress.
struct Halden_LanDeviceInfo {
    char hostName[64] = {};
    char ipAddress[16] = {};
    char subnetMask[16] = {};
    char gateway[16] = {};
    char serialNo[64] = {};
    char macAddress[32] = {};
    int port = 34567;
    int reserved1 = 0;
    int httpPort = 0;
    int reserved2[5] = {};
    bool reserved3 = false;
    int vendorKind = VendorKind::Default;
    int deviceType = 0;
    int reserved4 = 0;
    char ipv6SubnetMask[32] = {};
    char hostAddress[64] = {}; // the address found by an IPv6 search
    char ipv6Gateway[64] = {};
    char reserved5[8] = {};
};
static_assert(sizeof(Halden_LanDeviceInfo) == 424);
static_assert(offsetof(Halden_LanDeviceInfo, port) == 208);
static_assert(offsetof(Halden_LanDeviceInfo, vendorKind) == 244);
static_assert(offsetof(Halden_LanDeviceInfo, hostAddress) == 288);

// The request of Halden_Client_ModifyDeviceIP.
struct Halden_ModifyIpRequest {
    Halden_LanDeviceInfo device; // as found, with the new address, mask and gateway, and the user in hostName
    char userName[64] = {};
    char password[64] = {};
    char proposedMac[32] = {};
    int reserved = 0;
};
static_assert(sizeof(Halden_ModifyIpRequest) == 588);
static_assert(offsetof(Halden_ModifyIpRequest, password) == 488);

struct Halden_DeviceGroupInfo {
    long groupId = kDefaultGroupId;
    char groupName[64] = {};
};
static_assert(sizeof(Halden_DeviceGroupInfo) == 72);

// How a network decoder divides its screen; saved as configuration command 0.
struct Halden_ScreenDivision {
    int splitMode = 0;
    int value = 0;
};
static_assert(sizeof(Halden_ScreenDivision) == 8);
