// The configuration commands: the record behind each, and how its answers are taken, for the pages and the client
// library alike.
#pragma once

#include "records/config/Accounts.h"
#include "records/config/Alarm.h"
#include "records/config/Camera.h"
#include "records/config/CommandIds.h"
#include "records/config/Display.h"
#include "records/config/Encode.h"
#include "records/config/Maintenance.h"
#include "records/config/SerialPorts.h"
#include "records/config/Storage.h"
#include "records/config/SystemFunction.h"

#include <array>
#include <cstddef>
#include <tuple>

// Everything that is known of a command.
struct ConfigCommandInfo {
    enum Answer {
        ExactLength, // an answer of another length is dropped
        AnyLength,
        SaveOnly,
    };
    enum Channels {
        Selected,      // only an answer for the selected channel counts
        Any,           // one for any channel of the selected device does
        AnyFromDevice, // so does one for the device itself (channel -1)
    };

    DeviceConfigCommand id;
    int recordSize;
    Answer answer = ExactLength;
    Channels channels = Selected;
    bool minusOneAnswers = false; // a read that gives -1 has found nothing to read, and has not failed
    // What the notices after a read and after a save call it; null or empty when they say nothing of it.
    const char* readName = nullptr;
    const char* saveName = nullptr;
    // Answers that go back to whoever asked, as the answer to a request, and not to a page that holds the record.
    bool readsToRequester = false;
    bool savesToRequester = false;
    bool offersRestart = true; // after a save that is in force only once the device restarts; never to a requester
    const char* refusedText = nullptr; // told instead when the device turns down one of the values (ConfigResult -40)
    bool refreshesChannels = false;    // a save may change which channels have a source
    // A read says whose record it wants: the device's own inputs, or those of the camera behind a digital channel.
    bool readsFromSource = false;

    // Whether an answer for the channel may be one for the selected channel.
    constexpr bool isFor(int selectedChannel, int channel) const
    {
        return channel == selectedChannel || channels == Any || (channels == AnyFromDevice && channel == -1);
    }
    constexpr bool hasFailed(int readResult) const { return readResult <= 0 && !(minusOneAnswers && readResult == -1); }
};

// A row of the table, which also knows the type of its record. The facts that a row leaves out are those above.
template <class Record>
struct ConfigCommandRow : ConfigCommandInfo {
    using Type = Record;

    constexpr explicit ConfigCommandRow(DeviceConfigCommand command)
        : ConfigCommandInfo{command, sizeof(Record)}
    {
    }

    constexpr ConfigCommandRow ofAnyLength() const { return with(&ConfigCommandInfo::answer, AnyLength); }
    constexpr ConfigCommandRow saveOnly() const { return with(&ConfigCommandInfo::answer, SaveOnly); }
    constexpr ConfigCommandRow anyChannel() const { return with(&ConfigCommandInfo::channels, Any); }
    constexpr ConfigCommandRow anyChannelFromDevice() const
    {
        return with(&ConfigCommandInfo::channels, AnyFromDevice);
    }
    constexpr ConfigCommandRow minusOneAnswers() const { return with(&ConfigCommandInfo::minusOneAnswers, true); }
    constexpr ConfigCommandRow named(const char* name) const { return named(name, name); }
    constexpr ConfigCommandRow named(const char* read, const char* save) const
    {
        return with(&ConfigCommandInfo::readName, read).with(&ConfigCommandInfo::saveName, save);
    }
    constexpr ConfigCommandRow readToRequester() const { return with(&ConfigCommandInfo::readsToRequester, true); }
    constexpr ConfigCommandRow savedToRequester() const
    {
        return with(&ConfigCommandInfo::savesToRequester, true).with(&ConfigCommandInfo::offersRestart, false);
    }
    constexpr ConfigCommandRow offeringNoRestart() const { return with(&ConfigCommandInfo::offersRestart, false); }
    constexpr ConfigCommandRow refusing(const char* text) const { return with(&ConfigCommandInfo::refusedText, text); }
    constexpr ConfigCommandRow refreshesChannels() const { return with(&ConfigCommandInfo::refreshesChannels, true); }
    constexpr ConfigCommandRow readFromSource() const { return with(&ConfigCommandInfo::readsFromSource, true); }

private:
    template <class Field, class Value>
    constexpr ConfigCommandRow with(Field ConfigCommandInfo::*field, Value value) const
    {
        ConfigCommandRow changed = *this;
        changed.*field = value;
        return changed;
    }
};

namespace records::detail {

template <class Record>
constexpr ConfigCommandRow<Record> row(DeviceConfigCommand command)
{
    return ConfigCommandRow<Record>(command);
}

// The names are those of the system's own texts; the pages translate them in the context "ConfigCommands".
// clang-format off
inline constexpr auto kConfigCommandRows = std::make_tuple(
    row<SDK_SystemFunction>(DCC_SYSTEM_FUNCTION),
    row<SYSTEM_VIRSION_INFO>(DCC_SYSTEM_VERSION),
    row<NET_CONFIG_INFO>(DCC_NET_COMMON).named("TCP/IP"),
    row<tagHalden_NetDASConfig>(DCC_NET_DAS).named("DAS"),
    row<tagHalden_NetCloudConfig>(DCC_NET_CLOUD).named("Cloud"),
    row<tagHalden_NetEmailConfig>(DCC_NET_EMAIL).named("Email"),
    row<tagHalden_NetEmailConfig>(DCC_NET_EMAIL_TEST).saveOnly().savedToRequester(),
    row<tagHalden_NetFTPConfig>(DCC_NET_FTP).named("FTP"),
    row<tagHalden_NetDDNSConfig>(DCC_NET_DDNS).named("DDNS"),
    row<tagHalden_DDNSStatus>(DCC_NET_DDNS_STATUS).ofAnyLength().readToRequester(),
    row<tagHalden_NetDDNSConfig>(DCC_NET_DDNS_APPLY).saveOnly().savedToRequester(),
    row<tagHalden_NetPPPoEConfig>(DCC_NET_PPPOE).named("PPPoE"),
    row<NET_CONFIG_INFO>(DCC_NET_RTSP).named("RTSP"),
    row<tagHalden_NetIPFilterConfig>(DCC_NET_IP_FILTER).named("IPFiliter"),
    row<tagHalden_NetNTPConfig>(DCC_NET_NTP).named("NTP"),
    row<tagHalden_NetARSPConfig>(DCC_NET_ARSP).named("ARSP"),
    row<tagHalden_Net3GConfig>(DCC_NET_3G).named("3G"),
    row<tagHalden_NetMobileConfig>(DCC_NET_MOBILE).named("Mobile"),
    row<tagHalden_NetUPNPConfig>(DCC_NET_UPNP).named("UPnP"),
    row<tagHalden_NetWifiConfig>(DCC_NET_WIFI).named("Wi-Fi"),
    row<SDK_NetWifiDeviceAll>(DCC_NET_WIFI_SEARCH).readToRequester(),
    row<tagHalden_NetAlarmCenterConfig>(DCC_NET_ALARM_CENTER).named("Alarm Center"),
    row<tagHalden_NetPMSConfig>(DCC_NET_PMS).named("Push Message"),
    row<std::int32_t>(DCC_NET_PMS_CLEAR_PHONE).saveOnly().savedToRequester(),
    row<tagHalden_NetPhoneConfig>(DCC_NET_PHONE).named("Phone"),
    row<tagHalden_NetPhoneMultiMediaMsgConfig>(DCC_NET_PHONE_MMS).named("MMS"),
    row<tagHalden_NetDomainServerConfig>(DCC_NET_DOMAIN_SERVER).named("Domain Server"),
    row<tagHalden_NetGodEyeConfig>(DCC_NET_GOD_EYE).named("GodEye"),
    row<tagHalden_NetKeyBoardConfig>(DCC_NET_KEYBOARD).named("Keyboard"),
    row<tagHalden_NetLocalSDKPlatformConfig>(DCC_NET_LOCAL_SDK_PLATFORM).named("Platform"),
    row<tagHalden_NetSPVMNConfig>(DCC_NET_SPVMN).named("SPVMN"),
    row<tagHalden_NetVPNConfig>(DCC_NET_VPN).named("VPN"),
    row<tagHalden_NetIPv6Config>(DCC_NET_IPV6).named("IPV6"),
    row<STORAGEDEVICEINFO_CONFIG>(DCC_STORAGE).savedToRequester(),
    row<RECORDSETTING_CONFIG>(DCC_RECORD).named("Record Config").refusing("this time  must be greater than 0 seconds"),
    row<SDK_SnapshotConfig>(DCC_SNAPSHOT).named("Snap Config"),
    row<GENERAL_CONFIG_INFO>(DCC_GENERAL).named("System"),
    row<RESUME_DEFAULT_INFO>(DCC_RESTORE_DEFAULT).named("Default"),
    row<ENCODE_CONFIG_INFO>(DCC_ENCODE).named("Encode"),
    row<OUTPUT_MODE_CONFIG_INFO>(DCC_OUTPUT_MODE).named("Overlay").refusing("channel name is too long"),
    row<ENCODE_CONFIG_INFO>(DCC_ENCODE_SNAPSHOT),
    row<PTZ_CONFIG_INFO>(DCC_PTZ).named("PTZ"),
    row<CAMERA_PARAM_INFO>(DCC_CAMERA_PARAM).named("Camera"),
    row<ABNORMAL_ALARM_CONFIG_INFO>(DCC_ABNORMAL).named("Exception"),
    row<MOTION_ALARM_CONFIG_INFO>(DCC_MOTION_DETECT).named("Motion Detect"),
    row<SHELTER_ALARM_CONFIG_INFO>(DCC_BLIND_DETECT).named("Camera Masking"),
    row<VIDEO_LOSS_ALARM_CONFIG_INFO>(DCC_VIDEO_LOSS).named("Video Loss Detect"),
    row<ALARM_IN_CONFIG_INFO>(DCC_ALARM_IN).anyChannel().minusOneAnswers().readFromSource().named("Alarm Input"),
    row<ALARM_OUT_CONFIG_INFO>(DCC_ALARM_OUT).named("Alarm Output"),
    row<_USER_MANAGE_INFO>(DCC_USER_MANAGER).named("User Manager", ""),
    row<_USER_INFO>(DCC_USER_ADD).saveOnly().savedToRequester(),
    row<_USER_GROUP_INFO>(DCC_GROUP_ADD).saveOnly().savedToRequester(),
    row<_CONF_MODIFYUSER>(DCC_USER_MODIFY).saveOnly().savedToRequester(),
    row<_CONF_MODIFYGROUP>(DCC_GROUP_MODIFY).saveOnly().savedToRequester(),
    row<_CONF_MODIFY_PSW>(DCC_PASSWORD_MODIFY).saveOnly().savedToRequester(),
    row<_USER_INFO>(DCC_USER_DELETE).saveOnly().savedToRequester(),
    row<_USER_GROUP_INFO>(DCC_GROUP_DELETE).saveOnly().savedToRequester(),
    row<_USER_MANAGE_INFO>(DCC_USER_INFO).readToRequester(),
    row<DIGIT_CHANNEL_CONFIG_INFO>(DCC_DIGITAL_CHANNEL).named("Digital Channel").refreshesChannels(),
    row<DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO>(DCC_REMOTE_CHANNEL).anyChannel().readToRequester(),
    row<SDK_NetDevList>(DCC_REMOTE_DEVICE_SEARCH).ofAnyLength().anyChannelFromDevice().readToRequester(),
    row<SDK_IPSetCfg>(DCC_REMOTE_DEVICE_NET).saveOnly().savedToRequester(),
    row<UART_PORT_CONFIG_INFO>(DCC_UART).named("UART"),
    row<MAINTENANCE_CONFIG_INFO>(DCC_AUTO_MAINTAIN).named("Config", "Auto Maintain"),
    row<DEVICEIMPORTANDEXPORT_CONFIG>(DCC_CONFIG_EXPORT_IMPORT).named("Export Config", "Import Config").offeringNoRestart(),
    row<SDK_NetDecorderChnStatusAll>(DCC_CHANNEL_STATUS).named("Channel Status"),
    row<CHANNEL_MODE_CONFIG>(DCC_CHANNEL_MODE).named("Channel Mode").ofAnyLength());
// clang-format on

template <DeviceConfigCommand command, std::size_t index = 0>
constexpr std::size_t rowOf()
{
    static_assert(index < std::tuple_size_v<decltype(kConfigCommandRows)>, "a command without a row");
    if constexpr (std::get<index>(kConfigCommandRows).id == command)
        return index;
    else
        return rowOf<command, index + 1>();
}

} // namespace records::detail

// All rows, for looking one up by its id.
inline constexpr auto kConfigCommands =
    std::apply([](const auto&... rows) { return std::array<ConfigCommandInfo, sizeof...(rows)>{rows...}; },
               records::detail::kConfigCommandRows);

// The record of a command, known when compiling.
template <DeviceConfigCommand command>
using ConfigRecord = typename std::tuple_element_t<records::detail::rowOf<command>(),
                                                   decltype(records::detail::kConfigCommandRows)>::Type;

template <DeviceConfigCommand command>
inline constexpr const ConfigCommandInfo& kConfigCommand = kConfigCommands[records::detail::rowOf<command>()];

// Null for an id that names nothing.
constexpr const ConfigCommandInfo* findConfigCommand(int id)
{
    for (const ConfigCommandInfo& command : kConfigCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// 0 for an id that names nothing.
inline int configRecordSize(int id)
{
    const ConfigCommandInfo* command = findConfigCommand(id);
    return command ? command->recordSize : 0;
}
