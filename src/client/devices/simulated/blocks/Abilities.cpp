#include "Abilities.h"

#include "Conversions.h"
#include "devices/simulated/Unit.h"

namespace halden::sim::abilities {

namespace {

constexpr const char* kOnlineReleaseDate = "2025-06-02";

std::vector<std::pair<int, int>> modesOf(const Profile& profile)
{
    const int analog = profile.identity.analogChannels;
    const int digital = profile.identity.digitalChannels;
    const int total = analog + digital;
    std::vector<std::pair<int, int>> modes{{analog, digital}};
    const auto offer = [&](std::pair<int, int> mode) {
        if (mode.first + mode.second > 0 && std::find(modes.begin(), modes.end(), mode) == modes.end())
            modes.push_back(mode);
    };
    if (profile.identity.deviceClass == DeviceClass::Dvr) {
        offer({total, 0});
        offer({total / 2, total - total / 2});
        offer({0, total});
    } else if (profile.identity.deviceClass != DeviceClass::Camera) {
        offer({0, std::min(2 * total, kConfigChannels)});
        offer({0, total / 2});
    }
    return modes;
}

} // namespace

void systemInfo(const Settings& settings, SDK_DeviceSystemInfo& info)
{
    const DeviceIdentity& identity = settings.profile().identity;
    setString(info.softVersion, settings.unit().version());
    setString(info.upgradeIdentity, identity.model);
    const QDate& built = settings.profile().built;
    info.buildTime = {built.year(), built.month(), built.day(), 0, 9, 41, 27, 0};
    info.analogChannelCount = settings.analogChannels();
    info.digitalChannelCount = settings.digitalChannels();
    info.alarmInCount = identity.alarmInputs;
    info.alarmOutCount = identity.alarmOutputs;
    info.audioInCount = settings.analogChannels();
    info.deviceRunTime = settings.minutesRunning();
    info.deviceType = static_cast<int>(identity.deviceClass);
}

void functions(const Settings& settings, SDK_SystemFunction& flags)
{
    using F = SDK_SystemFunction;
    const auto set = [&](bool has, std::initializer_list<ConfigFlag F::*> list) {
        for (const auto flag : list)
            flags.*flag = has;
    };
    const Profile& profile = settings.profile();
    const bool hasDigital = settings.digitalChannels() > 0;

    set(true,
        {&F::DoubleStream, &F::Snap, &F::SnapConfig, &F::TimeZone, &F::WriteLog, &F::VersionProduct, &F::CloudUpgrade});
    set(true, {&F::MotionDetect, &F::BlindDetect, &F::VideoLoss, &F::IPConflictEvent, &F::NetAbortEvent,
               &F::AbnormalSendEmail, &F::PhoneAlarm});
    set(true, {&F::NetIPFilter, &F::NetDHCP, &F::NetDDNS, &F::NetEmail, &F::NetNTP, &F::NetPPPoE, &F::NetDNS,
               &F::NetUPNP, &F::NetFTP, &F::NetService81, &F::NetCloud, &F::NetIPv6});
    set(!profile.diskGigabytes.empty(), {&F::StorageNotExistEvent, &F::StorageLowSpaceEvent, &F::StorageFailureEvent});
    set(profile.diskGigabytes.empty(), {&F::NoHDDRecord});
    set(profile.identity.alarmInputs + profile.identity.alarmOutputs > 0, {&F::LocalAlarm});
    set(profile.hasPtz, {&F::Ptz});
    set(settings.isCamera(),
        {&F::BroadTrends, &F::SD, &F::NetWifi, &F::ModifyOnvif, &F::AbnormalExtra, &F::NoBeep, &F::SmartH264});
    set(!settings.isCamera(), {&F::USB, &F::ShowPlaybackMaxNum});
    set(hasDigital, {&F::DigitEncode, &F::LocalSearch, &F::SetIP, &F::OnvifClient, &F::ModifyDigChannelName});
    set(hasDigital && profile.tellsMotionRegion, {&F::ShowSenseAndRegion});
    set(hasDigital && settings.analogChannels() == 0, {&F::NVR, &F::IPCAlarm});
}

void languages(const Settings&, LanguageList& list)
{
    setNames(list, {"English", "French", "German", "Italian", "Spanish", "Swedish"});
}

void videoStandards(const Settings&, VideoStandardList& list)
{
    setNames(list, {"PAL", "NTSC"});
}

void ptzProtocols(const Settings&, ProtocolList& list)
{
    setNames(list, {"NONE", "PTZ-D", "PTZ-P", "DOME-485"});
}

void motionGrid(const Settings&, MotionGrid& grid)
{
    grid = kMotionGrid;
}

void maskCount(const Settings&, std::int32_t& count)
{
    count = std::extent_v<decltype(CHANNEL_OVERLAY::masks)>;
}

void camera(const Settings&, CAMERA_ABILITY& ability)
{
    for (const std::uint32_t perSecond : {50, 120, 250, 500, 1000, 2000, 4000, 10000})
        ability.exposureSpeeds[ability.exposureSpeedCount++] = 1'000'000 / perSecond;
}

// The milliseconds of picture that a level holds back.
void decodePriorities(const Settings&, std::uint32_t (&levels)[7])
{
    const std::uint32_t delays[] = {0, 100, kMiddlePriority, 500, 800, 1200, 2000};
    std::copy(std::begin(delays), std::end(delays), levels);
}

void ddnsTypes(const Settings&, DDNSTypeList& list)
{
    setNames(list, {"Custom DDNS", "Norvane DDNS - Free"});
}

void keyboardProtocols(const Settings&, NET_KEYBOARD_TABLE& table)
{
    setNames(table.transferProtocols, {"TCP", "UDP"});
    setNames(table.protocols, {"General"});
}

void wifiNetworks(const Settings&, SDK_NetWifiDeviceAll& found)
{
    for (const SDK_NetWifiScanEntry& network : {SDK_NetWifiScanEntry{"Campus", 5, 0, "Infra", "AES", "WPA2PSK"},
                                                {"Campus Guests", 4, 0, "Infra", "NONE", "OPEN"},
                                                {"Workshop", 2, 0, "Infra", "WEP", "SHARED"}})
        found.entries[found.count++] = network;
}

void cloudStatus(const Settings& settings, NAT_STATUS_BLOCK& status)
{
    status.natStatus = settings.get<NET_CLOUD_BLOCK>(DeviceBlock::Cloud).enable ? CLOUD_CONNECTED : CLOUD_DISABLED;
}

void cloudId(const Settings& settings, PRODUCT_ID_BLOCK& id)
{
    setString(id.cloudId, settings.profile().identity.serial);
    setString(id.cloudIdCheck, settings.profile().identity.model);
}

void onlineVersions(const Settings& settings, ONLINE_VERSION_LIST& list)
{
    const Profile& profile = settings.profile();
    if (profile.onlineVersion <= settings.unit().version())
        return;
    OnlineVersionInfo& offer = list.onlineVersions[list.onlineVersionCount++];
    setString(offer.name, profile.identity.model + '_' + profile.onlineVersion);
    records::setText(offer.releaseDate, kOnlineReleaseDate);
}

void channelModes(const Settings& settings, CHANNEL_MODE_LIST& list)
{
    constexpr int k720P = 2;
    constexpr int k1080P = 3;
    const int factoryTotal = settings.profile().identity.channelCount();
    for (const auto& [analog, digital] : modesOf(settings.profile())) {
        CHANNEL_MODE_INFO& mode = list.Modes[list.ModeNum++];
        mode.VirtualChannels[k1080P] = analog;
        mode.NetChannels[digital > factoryTotal ? k720P : k1080P] = digital;
        mode.NetChannels[kChannelModePlayback] = std::min(analog + digital, 8);
        mode.VirtualChannels[kChannelModePlayback] = std::min(analog + digital, 4);
    }
}

std::pair<int, int> channelCounts(const Profile& profile, int mode)
{
    const auto modes = modesOf(profile);
    return modes[mode >= 0 && mode < static_cast<int>(modes.size()) ? mode : 0];
}

} // namespace halden::sim::abilities
