// A device's addresses and ports.
#pragma once

#include "records/config/Basics.h"

struct SDK_CONFIG_NET_COMMON {
    char HostName[64];
    NetworkIPv4 HostIP;
    NetworkIPv4 Submask;
    NetworkIPv4 Gateway;
    std::int32_t HttpPort;
    std::int32_t TcpPort;
    std::int32_t ExtraPort1;
    std::int32_t ExtraPort2;
    std::int32_t ExtraValue1;
    std::int32_t ExtraValue2; // in a search answer, the kind of the found device
    std::int32_t ExtraValue3;
    std::int32_t TransferPlan;
    ConfigFlag UseHSDownload;
    char MAC[35];
};
CONFIG_RECORD_SIZE(SDK_CONFIG_NET_COMMON, 144);
CONFIG_FIELD_AT(SDK_CONFIG_NET_COMMON, MAC, 109);
using tagHalden_NetworkCommon = SDK_CONFIG_NET_COMMON;

struct NET_DHCP_BLOCK {
    ConfigFlag DHCPEnable;
    std::uint8_t reserved1[65];
    ConfigFlag wifiDhcpEnable;
    std::uint8_t reserved2[65];
};
CONFIG_RECORD_SIZE(NET_DHCP_BLOCK, 132);

struct NET_DNS_BLOCK {
    NetworkIPv4 PrimaryDNS;
    NetworkIPv4 SecondaryDNS;
};

struct NET_ONVIF_BLOCK {
    std::uint8_t reserved1[160];
    std::int32_t OnvifPort;
    std::uint8_t reserved2[2052];
};

struct NET_RTSP_BLOCK {
    ConfigFlag RTSPEnable;
    std::uint8_t reserved1[71];
    std::int32_t RTSPPort;
    std::uint8_t reserved2[336];
};

struct NET_CONFIG_INFO {
    ConfigFlag SupportDHCP;
    ConfigFlag SupportDNS;
    ConfigFlag SupportModifyOnvif;
    ConfigFlag SupportNetOrder;
    SDK_CONFIG_NET_COMMON NetCommon;
    NET_DHCP_BLOCK DHCP;
    NET_DNS_BLOCK DNS;
    std::uint8_t NetOrder[64];
    NET_ONVIF_BLOCK Onvif;
    NET_RTSP_BLOCK RTSP;
};
CONFIG_RECORD_SIZE(NET_CONFIG_INFO, 2980);
CONFIG_FIELD_AT(NET_CONFIG_INFO, DNS, 280);
CONFIG_FIELD_AT(NET_CONFIG_INFO, Onvif.OnvifPort, 512);
CONFIG_FIELD_AT(NET_CONFIG_INFO, RTSP.RTSPPort, 2640);
