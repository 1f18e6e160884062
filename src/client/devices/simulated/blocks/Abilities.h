// What a simulated device says about itself. Each function fills a zeroed block.
#pragma once

#include "records/config/Commands.h"

namespace halden::sim {

class Settings;
struct Profile;

namespace abilities {

void systemInfo(const Settings& settings, SDK_DeviceSystemInfo& info);
void functions(const Settings& settings, SDK_SystemFunction& flags);
void languages(const Settings&, LanguageList& list);
void videoStandards(const Settings&, VideoStandardList& list);
void ptzProtocols(const Settings&, ProtocolList& list);
void motionGrid(const Settings&, MotionGrid& grid);
void maskCount(const Settings&, std::int32_t& count);
void camera(const Settings&, CAMERA_ABILITY& ability);
void decodePriorities(const Settings&, std::uint32_t (&levels)[7]);
void ddnsTypes(const Settings&, DDNSTypeList& list);
void keyboardProtocols(const Settings&, NET_KEYBOARD_TABLE& table);
void wifiNetworks(const Settings&, SDK_NetWifiDeviceAll& found);
void cloudStatus(const Settings& settings, NAT_STATUS_BLOCK& status);
void cloudId(const Settings& settings, PRODUCT_ID_BLOCK& id);
void onlineVersions(const Settings& settings, ONLINE_VERSION_LIST& list);
void channelModes(const Settings& settings, CHANNEL_MODE_LIST& list);

// The analog and the digital channels of a mode. Mode 0, and any that the device lacks, is the site file's.
std::pair<int, int> channelCounts(const Profile& profile, int mode);

constexpr MotionGrid kMotionGrid{18, 22};
constexpr std::uint32_t kMiddlePriority = 300;

} // namespace abilities
} // namespace halden::sim
