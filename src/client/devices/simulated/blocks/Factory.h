// The settings with which a simulated device leaves the factory. Each function fills a zeroed block or entry.
#pragma once

#include "records/config/Commands.h"

namespace halden::sim {

// The functions take it by reference only, so this declaration is enough here.
class Settings;

namespace factory {

// Functions without an index fill a whole block, those with one fill a single entry of a table.
// Where the settings parameter has no name, the result does not depend on the device.
void general(const Settings&, GENERAL_BLOCK& block);
void timeZone(const Settings&, TIME_ZONE_BLOCK& block);
void cloudUpgrade(const Settings&, CLOUD_UPGRADE_BLOCK& block);

void recording(const Settings&, int channel, CHANNEL_RECORD_CONFIG& entry);
void snapshots(const Settings&, int channel, SDK_SnapshotConfig& entry);

// Reads the unit's address at the time of the call, as ipv6() does, so two calls may differ.
void network(const Settings& settings, SDK_CONFIG_NET_COMMON& block);
void dns(const Settings& settings, NET_DNS_BLOCK& block);
void onvif(const Settings&, NET_ONVIF_BLOCK& block);
void rtsp(const Settings&, NET_RTSP_BLOCK& block);
void ntp(const Settings& settings, tagHalden_NetNTPConfig& block);
void cloud(const Settings&, NET_CLOUD_BLOCK& block);
void ipv6(const Settings& settings, tagHalden_NetIPv6Config& block);
void mobile(const Settings&, tagHalden_NetMobileConfig& block);
void alarmCenters(const Settings&, tagHalden_NetAlarmCenterConfig& block);
void keyboard(const Settings&, NET_KEYBOARD_BLOCK& block);
void email(const Settings&, tagHalden_NetEmailConfig& block);
void ftp(const Settings&, tagHalden_NetFTPConfig& block);
void arsp(const Settings&, tagHalden_NetARSPConfig& block);

// Every alarm is armed round the clock, so that whatever the site file raises is reported.
void motion(const Settings&, int channel, MotionBlock& entry);
void masking(const Settings&, int channel, ShelterBlock& entry);
void videoLoss(const Settings&, int channel, AlarmEventBlock& entry);
// The input number doubles as the channel to record, where such a channel exists.
void alarmInput(const Settings& settings, int input, AlarmInBlock& entry);
// Does what trouble() does and adds the limit.
void lowSpace(const Settings& settings, STORAGE_LOW_SPACE_EVENT& block);

// For events of the device as a whole. It fits any block with an enable flag and a linkage that
// has showMessage and writeLog.
template <class Event>
void trouble(const Settings&, Event& block)
{
    // No schedule and no recorded channel are set, unlike in the alarms above.
    block.enable = block.linkage.showMessage = block.linkage.writeLog = true;
}

void ptz(const Settings&, int channel, PTZ_CHANNEL_CONFIG& entry);
void serialPorts(const Settings&, UART_PORT (&ports)[2]);

// Gives the bare text a type of fixed size, so that it can be filled and passed like the other
// entries.
struct ChannelName {
    char text[64];
};
void channelName(const Settings& settings, int channel, ChannelName& entry);
void overlay(const Settings& settings, int channel, CHANNEL_OVERLAY& entry);
void screen(const Settings&, DISPLAY_SETTINGS& block);

void camera(const Settings&, int channel, CAMERA_PARAM& entry);
void wideDynamic(const Settings&, int channel, CAMERA_BROAD_TRENDS& entry);
void clearFog(const Settings&, int channel, CAMERA_CLEAR_FOG& entry);
// Counts digital channels from 0, without the analog ones before them.
void decodePriority(const Settings&, int digitalIndex, std::uint32_t& entry);

} // namespace factory
} // namespace halden::sim
