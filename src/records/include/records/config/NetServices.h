// The network services of a device: one record per service, and all of them together.
#pragma once

#include "records/config/Network.h"

// The indexes of NET_SERVER_ABILITY, followed by those that no ability gates.
namespace NetService {
enum Index : int {
    IPFilter = 0,
    DDNS = 2,
    Email = 3,
    Block40 = 4,
    NTP = 5,
    PPPoE = 6,
    ARSP = 8,
    Net3G = 9,
    Mobile = 10,
    UPnP = 11,
    FTP = 12,
    Wifi = 13,
    AlarmCenter = 14,
    Block72 = 16,
    Block73 = 17,
    Block74 = 18,
    RTSP = 19,
    PhoneMsg = 20,
    MultiMediaMsg = 21,
    DAS = 22,
    LocalSDKPlatform = 23,
    GodEye = 24,
    Cloud = 25,
    VPN = 26,
    SPVMN = 28,
    PMS = 29,
    DomainServer = 32,
    Block144 = 33,
    Block158 = 35,
    Block159 = 36,
    Block163 = 37,
    IPv6 = 45,

    All = -1,
    DDNSTypes = 1001,
    KeyboardTable = 1003,
    PMSSettings = 1004,
    PMSValue = 1005,
    EmailTest = 1006,
    Keyboard = -1004,
};
} // namespace NetService

struct tagHalden_NetIPFilterConfig {
    ConfigFlag enable;
    std::uint8_t reserved[3];
    NetworkIPv4 bannedList[64]; // 0 marks an empty slot
    NetworkIPv4 trustList[64];
};
CONFIG_RECORD_SIZE(tagHalden_NetIPFilterConfig, 516);

struct tagHalden_NetEmailConfig {
    ConfigFlag enable;
    std::uint8_t reserved1[3];
    char serverName[64];
    std::uint8_t reserved2[4];
    std::int32_t port;
    char userName[64];
    char password[64];
    std::uint8_t reserved3[4];
    ConfigFlag safeConnection;
    char sender[64];
    char recipient[320];
    char subject[64];
    std::uint8_t reserved4[59];
};
CONFIG_RECORD_SIZE(tagHalden_NetEmailConfig, 716);
CONFIG_FIELD_AT(tagHalden_NetEmailConfig, subject, 593);

struct tagHalden_NetFTPConfig {
    ConfigFlag enable;
    std::uint8_t reserved1[3];
    char serverName[64];
    std::uint8_t reserved2[4];
    std::int32_t port;
    char userName[64];
    char password[64];
    ConfigFlag anonymous;
    std::uint8_t reserved3[3];
    char remotePath[260];
    std::int32_t maxFileLength; // MB
};
CONFIG_RECORD_SIZE(tagHalden_NetFTPConfig, 472);
CONFIG_FIELD_AT(tagHalden_NetFTPConfig, remotePath, 208);

constexpr int kDDNSTypes = 5;
using DDNSTypeList = ConfigNameList<kDDNSTypes, 64>;

struct tagHalden_DDNSEntry {
    ConfigFlag enable;
    std::uint8_t reserved1[65];
    char domain[64];
    std::uint8_t reserved2[74];
    char userName[64];
    char password[64];
    std::uint8_t reserved3[4];
};
CONFIG_RECORD_SIZE(tagHalden_DDNSEntry, 336);
CONFIG_FIELD_AT(tagHalden_DDNSEntry, userName, 204);

struct tagHalden_DDNSStatus {
    char statusText[32];
    std::int32_t connected;
    std::uint8_t reserved[8];
};
CONFIG_RECORD_SIZE(tagHalden_DDNSStatus, 44);

struct tagHalden_NetDDNSConfig {
    DDNSTypeList types;
    tagHalden_DDNSEntry entries[kDDNSTypes]; // entry i belongs to type i
    tagHalden_DDNSStatus status;
    NET_CONFIG_INFO netCommon;
};
CONFIG_RECORD_SIZE(tagHalden_NetDDNSConfig, 5028);
CONFIG_FIELD_AT(tagHalden_NetDDNSConfig, status, 2004);
CONFIG_FIELD_AT(tagHalden_NetDDNSConfig, netCommon.NetCommon.MAC, 2161);

struct tagHalden_NetPPPoEConfig {
    ConfigFlag enable;
    std::uint8_t reserved1[75];
    char userName[64];
    char password[64];
    std::uint8_t reserved2[4];
    NetworkIPv4 ipAddress;
};
CONFIG_RECORD_SIZE(tagHalden_NetPPPoEConfig, 212);

struct tagHalden_NetNTPConfig {
    ConfigFlag enable;
    std::uint8_t reserved1[3];
    char serverAddress[68];
    std::int32_t port;
    std::uint8_t reserved2[132];
    std::int32_t updateInterval; // minutes
    std::int32_t timeZone;       // an index, not an offset
};
CONFIG_RECORD_SIZE(tagHalden_NetNTPConfig, 216);
CONFIG_FIELD_AT(tagHalden_NetNTPConfig, port, 72);

struct tagHalden_NetUPNPConfig {
    ConfigFlag enable;
    ConfigFlag portsValid;
    std::uint8_t reserved[2];
    std::int32_t httpPort;
    std::int32_t tcpPort;
    std::int32_t mobilePort;
};
CONFIG_RECORD_SIZE(tagHalden_NetUPNPConfig, 16);

struct tagHalden_NetMobileConfig {
    ConfigFlag enable;
    std::uint8_t reserved1[71];
    std::int32_t port;
    std::uint8_t reserved2[132];
};
CONFIG_RECORD_SIZE(tagHalden_NetMobileConfig, 208);

struct tagHalden_Net3GConfig {
    ConfigFlag enable;
    std::uint8_t reserved1[3];
    std::int32_t networkType;
    char accessPointName[64];
    char dialNumber[64];
    char userName[64];
    char password[64];
    NetworkIPv4 ipAddress;
    std::uint8_t reserved2[196];
};
CONFIG_RECORD_SIZE(tagHalden_Net3GConfig, 464);
CONFIG_FIELD_AT(tagHalden_Net3GConfig, ipAddress, 264);

struct NET_WIFI_BLOCK {
    ConfigFlag enable;
    char ssid[36];
    std::uint8_t reserved[3];
    std::int32_t clearedOnChoice; // zeroed whenever a scanned network is chosen
    char netType[32];
    char encrypType[32];
    char authMode[32];
    std::int32_t keyType; // for WEP: 0 hexadecimal, 1 ASCII
    char key[128];
    NetworkIPv4 ipAddress;
    NetworkIPv4 subMask;
    NetworkIPv4 gateway;
};

struct tagHalden_NetWifiConfig {
    ConfigFlag dhcpPresent;
    NET_DHCP_BLOCK dhcpBlock;
    std::uint8_t reserved[3];
    NET_WIFI_BLOCK wifi;
};
CONFIG_RECORD_SIZE(tagHalden_NetWifiConfig, 420);
CONFIG_FIELD_AT(tagHalden_NetWifiConfig, dhcpBlock.wifiDhcpEnable, 67);
CONFIG_FIELD_AT(tagHalden_NetWifiConfig, wifi.key, 280);

struct SDK_NetWifiScanEntry {
    char ssid[36];
    std::int32_t signalLevel; // 0 to 5
    std::int32_t reserved;
    char netType[32];
    char encrypType[32];
    char authMode[32];
};

struct SDK_NetWifiDeviceAll {
    std::int32_t count;
    SDK_NetWifiScanEntry entries[32];
};
CONFIG_RECORD_SIZE(SDK_NetWifiDeviceAll, 4484);

struct tagHalden_NetAlarmCenterEntry {
    ConfigFlag enable;
    char protocolName[67]; // "NONE" when the device does not offer the entry
    char serverAddress[68];
    std::int32_t serverPort;
    std::uint8_t reserved1[132];
    ConfigFlag alarmReport;
    ConfigFlag logReport;
    std::uint8_t reserved2[2];
};
CONFIG_FIELD_AT(tagHalden_NetAlarmCenterEntry, alarmReport, 272);

struct tagHalden_NetAlarmCenterConfig {
    tagHalden_NetAlarmCenterEntry entries[5];
};
CONFIG_RECORD_SIZE(tagHalden_NetAlarmCenterConfig, 1380);

struct tagHalden_NetARSPEntry {
    ConfigFlag enable;
    char serviceName[67]; // "None" when the device does not offer the entry
    std::int32_t updateInterval;
    std::uint8_t reserved1[64];
    char serverAddress[68];
    std::int32_t serverPort;
    char userName[64];
    char password[64];
    std::uint8_t reserved2[8];
};
CONFIG_FIELD_AT(tagHalden_NetARSPEntry, serverPort, 204);

struct tagHalden_NetARSPConfig {
    tagHalden_NetARSPEntry entries[5];
};
CONFIG_RECORD_SIZE(tagHalden_NetARSPConfig, 1720);

struct tagHalden_NetDASConfig {
    ConfigFlag enable;
    char serverAddress[67];
    std::int32_t serverPort;
    char userName[64];
    char password[64];
    char serialNumber[64];
};
CONFIG_RECORD_SIZE(tagHalden_NetDASConfig, 264);

struct tagHalden_NetIPv6Config {
    std::uint8_t reserved1[33];
    char ipv6Address[64];
    char defaultGateway[64];
    std::uint8_t reserved2[3];
    std::int32_t prefixLength;
};
CONFIG_RECORD_SIZE(tagHalden_NetIPv6Config, 168);

struct NET_PMS_BLOCK {
    ConfigFlag enable;
    char serverName[64];
    std::uint8_t reserved[3];
    std::int32_t port;
    char boxId[152];
};

struct tagHalden_NetPMSConfig {
    ConfigFlag phoneInfoNumValid;
    std::uint8_t reserved[3];
    NET_PMS_BLOCK pms;
    std::int32_t phoneInfoNum; // phones subscribed to the device's messages
};
CONFIG_RECORD_SIZE(tagHalden_NetPMSConfig, 232);
CONFIG_FIELD_AT(tagHalden_NetPMSConfig, pms.port, 72);

struct tagHalden_NetPhoneConfig {
    ConfigFlag enable;
    char phoneNumber1[16];
    char phoneNumber2[16];
    char phoneNumber3[16];
    std::uint8_t reserved[3];
    std::int32_t sendTimes;
};
CONFIG_RECORD_SIZE(tagHalden_NetPhoneConfig, 56);

struct tagHalden_NetPhoneMultiMediaMsgConfig {
    ConfigFlag enable;
    char phoneNumber1[16];
    char phoneNumber2[16];
    char phoneNumber3[16];
    char gatewayDomain[40];
    std::uint8_t reserved[3];
    std::int32_t gatewayPort;
    char mmscDomain[40];
    std::int32_t mmscPort;
};
CONFIG_RECORD_SIZE(tagHalden_NetPhoneMultiMediaMsgConfig, 140);

struct NET_KEYBOARD_BLOCK {
    ConfigFlag enable;
    char transferProtocol[7];
    std::int32_t port;
    char protocol[32];
    std::int32_t address;
};

struct NET_KEYBOARD_TABLE {
    ConfigNameList<32, 32> transferProtocols;
    ConfigNameList<32, 32> protocols;
};

struct tagHalden_NetKeyBoardConfig {
    NET_KEYBOARD_BLOCK keyboard;
    NET_KEYBOARD_TABLE table;
};
CONFIG_RECORD_SIZE(tagHalden_NetKeyBoardConfig, 2104);
CONFIG_FIELD_AT(tagHalden_NetKeyBoardConfig, table.protocols, 1076);

struct tagHalden_NetGodEyeConfig {
    ConfigFlag enable;
    char mainAddress[64];
    std::uint8_t reserved[3];
    std::int32_t mainPort;
    char extraAddress[64];
    std::int32_t extraPort;
};
CONFIG_RECORD_SIZE(tagHalden_NetGodEyeConfig, 140);

struct tagHalden_NetLocalSDKPlatformConfig {
    std::int32_t enable;
    std::int32_t ispType;
    char serviceName[32];
    char platformId[32];
    char userName[32];
    char password[32];
    NetworkIPv4 serverIp;
    std::int32_t port;
};
CONFIG_RECORD_SIZE(tagHalden_NetLocalSDKPlatformConfig, 144);

struct NET_VPN_BLOCK {
    ConfigFlag enable;
    std::uint8_t reserved[3];
    NetworkIPv4 hostIp;
    char userName[64];
    char password[64];
    NetworkIPv4 ipAddress;
    char serverName[64];
    std::int32_t port;
};

struct tagHalden_NetVPNConfig {
    ConfigFlag serverNameMode; // the server is given by name and port, not by address
    std::uint8_t reserved[3];
    NET_VPN_BLOCK vpn;
};
CONFIG_RECORD_SIZE(tagHalden_NetVPNConfig, 212);
CONFIG_FIELD_AT(tagHalden_NetVPNConfig, vpn.serverName, 144);

struct tagHalden_NetDomainServerConfig {
    ConfigFlag enable;
    std::uint8_t reserved1[7];
    char serverName[64];
    std::int32_t port;
    char userName[64];
    char password[64];
    std::uint8_t reserved2[24];
};
CONFIG_RECORD_SIZE(tagHalden_NetDomainServerConfig, 228);

struct tagHalden_NetSPVMNConfig {
    std::uint8_t reserved[9064];
};

enum CloudStatus { CLOUD_DISABLED = 0, CLOUD_DETECTING_DNS = 1, CLOUD_CONNECTING = 2, CLOUD_CONNECTED = 3 };

struct NET_CLOUD_BLOCK {
    ConfigFlag enable;
    std::uint8_t reserved1[3];
    std::int32_t mtu;
    std::uint8_t reserved2[76];
};

// A QR symbol. Module (r, c) is bit r * size + c of the stream, least significant bit first; a set bit is dark.
struct tagHalden_DimenCode {
    std::int32_t size;
    std::uint8_t bits[3920];
};

struct tagHalden_NetCloudConfig {
    NET_CLOUD_BLOCK cloud;
    std::int32_t statusValid;
    std::uint8_t reserved1[120];
    std::int32_t connectStatus; // CloudStatus
    std::uint8_t reserved2[948];
    std::int32_t codeCount;
    tagHalden_DimenCode idCode;
    tagHalden_DimenCode iPhoneAppCode;
    tagHalden_DimenCode androidAppCode;
    tagHalden_DimenCode reserved3;
};
CONFIG_RECORD_SIZE(tagHalden_NetCloudConfig, 16860);
CONFIG_FIELD_AT(tagHalden_NetCloudConfig, connectStatus, 208);
CONFIG_FIELD_AT(tagHalden_NetCloudConfig, idCode, 1164);

struct NET_SERVICE_INFO {
    tagHalden_NetPhoneMultiMediaMsgConfig MultiMediaMsg;
    tagHalden_NetPhoneConfig PhoneMsg;
    tagHalden_NetIPFilterConfig IPFilter;
    DDNSTypeList DDNSExtra;
    tagHalden_DDNSEntry DDNS[kDDNSTypes];
    tagHalden_NetEmailConfig Email;
    std::uint8_t Block40[208];
    tagHalden_NetNTPConfig NTP;
    tagHalden_NetPPPoEConfig PPPoE;
    tagHalden_NetARSPConfig ARSP;
    tagHalden_NetMobileConfig Mobile;
    tagHalden_Net3GConfig Net3G;
    tagHalden_NetUPNPConfig UPnP;
    tagHalden_NetFTPConfig FTP;
    NET_DHCP_BLOCK DHCP;
    NET_WIFI_BLOCK Wifi;
    tagHalden_NetAlarmCenterConfig AlarmCenter;
    NET_RTSP_BLOCK RTSP;
    tagHalden_NetDASConfig DAS;
    tagHalden_NetLocalSDKPlatformConfig LocalSDKPlatform;
    NET_CLOUD_BLOCK Cloud;
    NET_VPN_BLOCK VPN;
    NET_KEYBOARD_TABLE KeyboardTable;
    NET_KEYBOARD_BLOCK Keyboard;
    tagHalden_NetSPVMNConfig SPVMN;
    NET_PMS_BLOCK PMS;
    std::int32_t PMSValue;
    tagHalden_NetDomainServerConfig DomainServer;
    std::uint8_t Block159[1972];
    std::uint8_t Block163[1112];
    std::uint8_t reserved[484];
    tagHalden_NetIPv6Config IPv6;
    std::uint8_t Block158[392];
};
CONFIG_RECORD_SIZE(NET_SERVICE_INFO, 25608);
CONFIG_FIELD_AT(NET_SERVICE_INFO, Email, 2716);
CONFIG_FIELD_AT(NET_SERVICE_INFO, Mobile, 5788);
CONFIG_FIELD_AT(NET_SERVICE_INFO, Wifi, 7080);
CONFIG_FIELD_AT(NET_SERVICE_INFO, Cloud, 9564);
CONFIG_FIELD_AT(NET_SERVICE_INFO, Keyboard, 11912);
CONFIG_FIELD_AT(NET_SERVICE_INFO, PMSValue, 21248);
CONFIG_FIELD_AT(NET_SERVICE_INFO, IPv6, 25048);
