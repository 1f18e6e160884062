/*
 * Writes the starting values of each block or channel entry, and only those fields that have one;
 * the rest stay as the caller passed them. The alarm entries go through arm(), which shares its
 * week schedule with recordings and snapshots through armAllWeek(). Most values are constants, but
 * names, addresses and channel counts come from the settings passed in, so the same function can
 * give different results for different devices. Nothing is stored here.
 */
#include "Factory.h"

#include "Abilities.h"
#include "Conversions.h"
#include "devices/simulated/Lan.h"

using records::setText;

namespace halden::sim::factory {

namespace {

constexpr SERIAL_LINE kLine{8, 1, 0, 9600};

// Every section gets the end hour, but only the first of each day is enabled. Its start is left
// untouched, so in a zeroed sheet it runs from 0 to 24 hours.
void armAllWeek(tagHalden_WorkSheet& sheet)
{
    for (auto& day : sheet.sections) {
        for (tagHalden_TimeSection& section : day)
            section.endHour = 24;
        day[0].enable = true;
    }
}

template <class Entry>
void scheduleAllWeek(Entry& entry, int kinds)
{
    armAllWeek(entry.sheet);
    // The kinds go to the first section alone, the one that armAllWeek() enables.
    for (auto& day : entry.kindMasks)
        day[0] = kinds;
}

// A negative channel records nothing.
template <class Entry>
void arm(Entry& entry, int recordedChannel)
{
    // The channel is used as an index into recordMask and has to lie within it.
    AlarmLinkage& linkage = entry.linkage;
    entry.enable = linkage.writeLog = true;
    armAllWeek(linkage.sheet);
    linkage.recordDelay = linkage.alarmOutDelay = 10;
    linkage.interval = 1;
    if (recordedChannel >= 0)
        linkage.recordMask[recordedChannel] = linkage.recordAny = true;
}

} // namespace

void general(const Settings&, GENERAL_BLOCK& block)
{
    constexpr int kLastWeek = 5;
    block.diskFullAction = 1;
    block.standbyMinutes = 10;
    block.dateSeparator = 1;
    block.dstStart = {2024, 3, kLastWeek, 0, 2, 0};
    block.dstEnd = {2024, 10, kLastWeek, 0, 3, 0};
}

void timeZone(const Settings&, TIME_ZONE_BLOCK& block)
{
    // The sign is turned round: at two hours ahead of UTC the offset is 7200 seconds and the block
    // gets -120. The offset is the host's at the time of the call, daylight saving included.
    block.timeZoneMinutes = -QDateTime::currentDateTime().offsetFromUtc() / 60;
}

void cloudUpgrade(const Settings&, CLOUD_UPGRADE_BLOCK& block)
{
    block.enable = true;
}

void recording(const Settings&, int, CHANNEL_RECORD_CONFIG& entry)
{
    entry.preRecordSeconds = 5;
    entry.recordMinutes = 60;
    entry.recordMode = SCHEDULE_AUTO;
    // Unlike snapshots below, recordings also run without any event, through KIND_GENERAL.
    scheduleAllWeek(entry, KIND_GENERAL | KIND_ALARM | KIND_DETECT);
}

void snapshots(const Settings&, int, SDK_SnapshotConfig& entry)
{
    entry.preSnapCount = 2;
    entry.snapMode = SCHEDULE_AUTO;
    scheduleAllWeek(entry, KIND_ALARM | KIND_DETECT);
}

// With the address that the unit has now, however it came by it.
void network(const Settings& settings, SDK_CONFIG_NET_COMMON& block)
{
    setString(block.HostName, settings.profile().name);
    setString(block.MAC, settings.profile().identity.mac);
    // Name and MAC address come from the profile, but the addresses from the running unit. After a
    // change of address this block follows, while dns() and ntp() keep to the profile's gateway.
    setAddresses(block, settings.unit().network());
    block.HttpPort = 80;
}

void dns(const Settings& settings, NET_DNS_BLOCK& block)
{
    block.PrimaryDNS = block.SecondaryDNS = toNetworkIPv4(settings.profile().network.gateway);
}

void onvif(const Settings&, NET_ONVIF_BLOCK& block)
{
    block.OnvifPort = 8000;
}

void rtsp(const Settings&, NET_RTSP_BLOCK& block)
{
    block.RTSPEnable = true;
    block.RTSPPort = 554;
}

void ntp(const Settings& settings, tagHalden_NetNTPConfig& block)
{
    setString(block.serverAddress, settings.profile().network.gateway);
    block.port = 123;
    block.updateInterval = 60;
}

void cloud(const Settings&, NET_CLOUD_BLOCK& block)
{
    block.enable = true;
    block.mtu = 1280;
}

void ipv6(const Settings& settings, tagHalden_NetIPv6Config& block)
{
    // Derived from the unit's present IPv4 addresses, so these move along with them.
    setString(block.ipv6Address, toIPv6(settings.unit().network().address));
    setString(block.defaultGateway, toIPv6(settings.unit().network().gateway));
    block.prefixLength = 64;
}

void mobile(const Settings&, tagHalden_NetMobileConfig& block)
{
    block.port = 8001;
}

void alarmCenters(const Settings&, tagHalden_NetAlarmCenterConfig& block)
{
    // The address comparison holds for the first entry alone; the others are marked as unused by
    // their name.
    for (tagHalden_NetAlarmCenterEntry& entry : block.entries)
        setText(entry.protocolName, &entry == block.entries ? "GENERAL" : "NONE");
    block.entries[0].serverPort = 9000;
}

void keyboard(const Settings&, NET_KEYBOARD_BLOCK& block)
{
    block = {false, "TCP", 9001, "General", 1};
}

void email(const Settings&, tagHalden_NetEmailConfig& block)
{
    block.port = 25;
    setText(block.recipient, "none");
    setText(block.subject, "Alarm");
}

void ftp(const Settings&, tagHalden_NetFTPConfig& block)
{
    block.port = 21;
    block.maxFileLength = 128;
}

void arsp(const Settings&, tagHalden_NetARSPConfig& block)
{
    // As with the alarm centers, only the first entry gets a service and the rest say "None".
    for (tagHalden_NetARSPEntry& entry : block.entries)
        setText(entry.serviceName, &entry == block.entries ? "ARSP" : "None");
    block.entries[0].serverPort = 9002;
    block.entries[0].updateInterval = 5;
}

void motion(const Settings&, int channel, MotionBlock& entry)
{
    arm(entry, channel);
    entry.sensitivity = 3;
    // One word per row with a bit for each column: 4 columns would give 0b1111. The whole picture
    // is thus watched. The shift needs fewer than 32 columns.
    std::fill_n(entry.region, abilities::kMotionGrid.rows, (1U << abilities::kMotionGrid.cols) - 1);
}

void masking(const Settings&, int channel, ShelterBlock& entry)
{
    arm(entry, channel);
    entry.sensitivity = 3;
}

void videoLoss(const Settings&, int, AlarmEventBlock& entry)
{
    // With -1 the loss is armed and logged but marks no channel for recording.
    arm(entry, -1);
}

void alarmInput(const Settings& settings, int input, AlarmInBlock& entry)
{
    // Input n records channel n if there is one. With 4 channels, input 3 records channel 3 and
    // input 4 records nothing.
    arm(entry, input < settings.analogChannels() + settings.digitalChannels() ? input : -1);
    entry.sensorType = 1;
}

void lowSpace(const Settings& settings, STORAGE_LOW_SPACE_EVENT& block)
{
    trouble(settings, block);
    block.lowerLimit = 10;
}

void ptz(const Settings&, int channel, PTZ_CHANNEL_CONFIG& entry)
{
    // Addresses count from 1, so channel 0 gets address 1 and no two channels share one.
    entry = {"PTZ-D", channel + 1, {}, kLine};
}

void serialPorts(const Settings&, UART_PORT (&ports)[2])
{
    ports[0] = ports[1] = {"General", 0, kLine};
}

void channelName(const Settings& settings, int channel, ChannelName& entry)
{
    setString(entry.text, settings.profile().channelName(channel));
}

void overlay(const Settings& settings, int channel, CHANNEL_OVERLAY& entry)
{
    // Positions are in 32nds of the extent, whatever the picture's size. The time starts 22/32
    // across and 1/32 down, the channel title 1/32 across and 28/32 down, which keeps the two
    // apart.
    constexpr int kMargin = kOverlayExtent / 32;
    setString(entry.titleText, settings.profile().channelName(channel));
    entry.channelTitle.enable = entry.timeTitle.enable = true;
    entry.channelTitle.left = entry.timeTitle.top = kMargin;
    entry.timeTitle.left = kOverlayExtent - 10 * kMargin;
    entry.channelTitle.top = kOverlayExtent - 4 * kMargin;
}

void screen(const Settings&, DISPLAY_SETTINGS& block)
{
    block.transparency = 225;
    block.alarmStatus = block.recordStatus = true;
}

void camera(const Settings&, int, CAMERA_PARAM& entry)
{
    entry.aeReference = entry.agcUpper = 50;
    entry.agcEnable = true;
    entry.exposureTimeLower = 100;
    entry.exposureTimeUpper = 40'000;
    entry.dncThreshold = 30;
    entry.aeSensitivity = 5;
    entry.dayNtLevel = entry.nightNtLevel = 3;
}

void wideDynamic(const Settings&, int, CAMERA_BROAD_TRENDS& entry)
{
    entry.wideDynamicUpper = 50;
}

void clearFog(const Settings&, int, CAMERA_CLEAR_FOG& entry)
{
    entry.level = 50;
}

void decodePriority(const Settings&, int, std::uint32_t& entry)
{
    // The same for each digital channel; the index is not used.
    entry = abilities::kMiddlePriority;
}

} // namespace halden::sim::factory
