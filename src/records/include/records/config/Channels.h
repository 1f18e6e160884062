// Channel names, and a recorder's digital channels: their sources, their state, the search for sources, and the
// modes that divide the recorder between analog and digital channels.
#pragma once

#include "records/config/Network.h"

struct SDK_ChannelNameConfigAll {
    char names[kConfigChannels][64];
};
CONFIG_RECORD_SIZE(SDK_ChannelNameConfigAll, 4096);
using tagHalden_ChannelNameConfigAll = SDK_ChannelNameConfigAll;

struct tagHalden_NetDecorderChnStatus {
    char ChannelName[64]; // an empty name ends the list
    char MaxResolution[50];
    char CurResolution[50]; // as 1920x1080, or kResolutionUnknown
    char Status[50];
};

constexpr std::string_view kChannelConnected = "Connected";
constexpr std::string_view kResolutionUnknown = "Unknown";

struct SDK_NetDecorderChnStatusAll {
    tagHalden_NetDecorderChnStatus channels[kConfigChannels]; // by digital index
};
CONFIG_RECORD_SIZE(SDK_NetDecorderChnStatusAll, 13696);
using tagHalden_NetDecorderChnStatusAll = SDK_NetDecorderChnStatusAll;

enum SourceProtocol { SOURCE_PRIVATE = 0, SOURCE_ONVIF = 1, SOURCE_MAC = 2, SOURCE_NAT = 3 };
enum SourceConnectMode { CONNECT_SINGLE_LINK = 0, CONNECT_MULTI_LINK = 1 };

// One source of a digital channel.
struct tagHalden_NetDecorderConfigV3 {
    ConfigFlag Enable;
    char UserName[64];
    char Password[64];
    char Address[131];     // empty in a free entry
    std::int32_t Protocol; // SourceProtocol
    std::int32_t Port;
    std::int32_t RemoteChannel;
    std::uint8_t reserved1[4];
    char ConfigName[64];
    std::int32_t DevType;
    std::int32_t StreamType;
    std::uint8_t reserved2[256];
};
CONFIG_RECORD_SIZE(tagHalden_NetDecorderConfigV3, 604);
CONFIG_FIELD_AT(tagHalden_NetDecorderConfigV3, Protocol, 260);
CONFIG_FIELD_AT(tagHalden_NetDecorderConfigV3, DevType, 340);

struct tagHalden_NetDecorderChannelV3 {
    ConfigFlag Enable;
    std::uint8_t reserved1[3];
    std::int32_t ConnectMode; // SourceConnectMode
    std::int32_t TourTime;
    std::int32_t CurrentConfig; // counts from 1; 0 is none
    ConfigFlag TimeSyncEnable;
    std::uint8_t reserved2[3];
    tagHalden_NetDecorderConfigV3 Configs[32]; // used entries first
    std::uint8_t reserved3[8];
};
CONFIG_RECORD_SIZE(tagHalden_NetDecorderChannelV3, 19356);
CONFIG_FIELD_AT(tagHalden_NetDecorderChannelV3, Configs, 20);

struct tagHalden_NetDecorderConfigAll_V3 {
    tagHalden_NetDecorderChannelV3 channels[kConfigChannels]; // by digital index
};

struct DIGIT_CHANNEL_CONFIG_INFO {
    ConfigFlag ShieldTimeSync;
    ConfigFlag SupportDecodeTimeZone;
    ConfigFlag TimeSyncRead;
    ConfigFlag PriorityRead;
    std::int32_t DigitalCount; // -1 in a save sends entry 0 to every channel
    std::int32_t AnalogCount;
    std::uint32_t DecodePriority[7]; // the values of the levels
    std::uint32_t ChannelPriority[kConfigChannels];
    tagHalden_NetDecorderConfigAll_V3 RemoteChannels;
    std::int32_t TimeSyncModes[kConfigChannels];
};
CONFIG_RECORD_SIZE(DIGIT_CHANNEL_CONFIG_INFO, 1239336);
CONFIG_FIELD_AT(DIGIT_CHANNEL_CONFIG_INFO, RemoteChannels, 296);

struct DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO {
    char SoftwareVersion[64];
    ConfigFlag SupportOnvifClient;
    ConfigFlag SupportProtocolMac;
    ConfigFlag SupportProtocolNat;
    ConfigFlag SupportLocalSearch;
    ConfigFlag SupportSetIP;
    ConfigFlag SupportNVR;
    std::uint8_t reserved[2];
    SDK_CONFIG_NET_COMMON NetCommon;
};
CONFIG_RECORD_SIZE(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO, 216);

// The values are device block ids.
enum SearchDeviceProtocol : int { SEARCH_PRIVATE = 129, SEARCH_ONVIF = 65534, SEARCH_MAC = 65535, SEARCH_ALL = 65536 };

// The answer of the older search; unused entries are zero.
using LocalDeviceList = SDK_CONFIG_NET_COMMON[500];

struct tagHalden_NetworkCommon_V2 {
    char HostName[64];
    NetworkIPv4 HostIP;
    NetworkIPv4 Submask;
    NetworkIPv4 Gateway;
    std::uint8_t ExtraBlock[160];
    std::int32_t HttpPort;
    std::int32_t TcpPort;
    std::int32_t ExtraPort1;
    std::int32_t ExtraPort2;
    std::int32_t ExtraValue1;
    std::int32_t ExtraValue2; // the kind of the found device
    std::int32_t ExtraValue3;
    std::int32_t TransferPlan;
    ConfigFlag UseHSDownload;
    char MAC[135];
};
CONFIG_FIELD_AT(tagHalden_NetworkCommon_V2, MAC, 269);

struct SDK_NetDevList {
    std::int32_t Count;
    tagHalden_NetworkCommon_V2 Devices[256];
};
CONFIG_RECORD_SIZE(SDK_NetDevList, 103428);

enum IPSetPasswordType { IPSET_PASSWORD_PLAIN = 1, IPSET_PASSWORD_BASE64 = 2 };

// New addresses for a device that a recorder has found.
struct SDK_IPSetCfg {
    std::int32_t Channel;
    std::int32_t DevType;
    SDK_CONFIG_NET_COMMON NetCommon;
    char UserName[32];
    char Password[32];
    std::int32_t PasswordType; // IPSetPasswordType
};
CONFIG_RECORD_SIZE(SDK_IPSetCfg, 220);

// Channel counts by a resolution numbering of their own. Index 6 holds the playback counts: the highest in
// NetChannels, the default in VirtualChannels.
struct CHANNEL_MODE_INFO {
    std::uint8_t NetChannels[32];
    std::uint8_t VirtualChannels[32];
};
constexpr int kChannelModePlayback = 6;

struct CHANNEL_MODE_LIST {
    std::int32_t ModeNum;
    CHANNEL_MODE_INFO Modes[32];
    std::int32_t CurrentMode;
};

struct CHANNEL_MODE_CONFIG {
    ConfigFlag ShowPlaybackMaxNum;
    ConfigFlag RecentBuild;
    ConfigFlag AhdChannels[128];
    std::uint8_t reserved[2];
    CHANNEL_MODE_LIST ChannelModes;
};
CONFIG_RECORD_SIZE(CHANNEL_MODE_CONFIG, 2188);
CONFIG_FIELD_AT(CHANNEL_MODE_CONFIG, ChannelModes.CurrentMode, 2184);

namespace records {

// The source that a single-link channel shows, or null.
inline const tagHalden_NetDecorderConfigV3* currentSource(const tagHalden_NetDecorderChannelV3& channel)
{
    const bool chosen = channel.CurrentConfig > 0 && isIndexOf(channel.CurrentConfig - 1, channel.Configs);
    return chosen ? &channel.Configs[channel.CurrentConfig - 1] : nullptr;
}

} // namespace records
