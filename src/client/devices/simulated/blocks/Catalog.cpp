#include "Catalog.h"

#include "Abilities.h"
#include "Disks.h"
#include "Encoder.h"
#include "Factory.h"
#include "Sources.h"

#include <vector>

namespace halden::sim {

namespace {

constexpr BlockGroup kReported{};
constexpr BlockGroup kGeneral{"GeneralConfig", &RESUME_SELECTION::generalConfig};
constexpr BlockGroup kMaintenance{"AutoMaintain", &RESUME_SELECTION::generalConfig};
constexpr BlockGroup kEncode{"EncodeConfig", &RESUME_SELECTION::encodeConfig};
constexpr BlockGroup kRecord{"RecordConfig", &RESUME_SELECTION::recordConfig};
constexpr BlockGroup kService{"NetConfig", &RESUME_SELECTION::netService};
constexpr BlockGroup kServiceLogin{"NetConfig", &RESUME_SELECTION::netService, true};
constexpr BlockGroup kNetwork{"NetConfig", &RESUME_SELECTION::netCommonConfig};
constexpr BlockGroup kAddress{"NetConfig", &RESUME_SELECTION::netCommonConfig, false, false};
constexpr BlockGroup kAlarm{"AlarmConfig", &RESUME_SELECTION::alarmConfig};
constexpr BlockGroup kPtz{"PtzConfig", &RESUME_SELECTION::commConfig};
constexpr BlockGroup kSerial{"CommConfig", &RESUME_SELECTION::commConfig};
constexpr BlockGroup kDisplay{"OutputConfig", &RESUME_SELECTION::displayConfig};
constexpr BlockGroup kTitles{"ChannelTitle", &RESUME_SELECTION::displayConfig};
constexpr BlockGroup kCamera{"IPCCamera", &RESUME_SELECTION::cameraPara};
constexpr BlockGroup kChannels{"DigitalManager"};
constexpr BlockGroup kSources{"DigitalManager", nullptr, true};
constexpr BlockGroup kDisks{"StorageManager", nullptr, false, false};

template <class Entry>
BlockKind entries(DeviceBlock::Id id, const char* name, BlockGroup group, BlockKind::Shape shape,
                  BlockKind::Extent extent, void (*fill)(const Settings&, int, Entry&))
{
    return {id, name, group, shape, extent, sizeof(Entry), [fill](const Settings& settings, int index, void* entry) {
                fill(settings, index, *static_cast<Entry*>(entry));
            }};
}

template <class Block>
BlockKind single(DeviceBlock::Id id, const char* name, BlockGroup group, void (*fill)(const Settings&, Block&))
{
    return {id,
            name,
            group,
            BlockKind::Single,
            BlockKind::One,
            sizeof(Block),
            [fill](const Settings& settings, int, void* block) { fill(settings, *static_cast<Block*>(block)); }};
}

BlockKind blank(DeviceBlock::Id id, const char* name, BlockGroup group, std::size_t size,
                BlockKind::Shape shape = BlockKind::Single, BlockKind::Extent extent = BlockKind::One)
{
    return {id, name, group, shape, extent, size, [](const Settings&, int, void*) {}};
}

std::vector<BlockKind> allKinds()
{
    using K = BlockKind;

// An id, and its name.
#define NAMED(id) DeviceBlock::id, #id

    return {
        single(NAMED(SystemInfo), kReported, abilities::systemInfo),
        single(NAMED(SystemFunction), kReported, abilities::functions),
        single(NAMED(Languages), kReported, abilities::languages),
        single(NAMED(VideoStandards), kReported, abilities::videoStandards),
        single(NAMED(PtzProtocols), kReported, abilities::ptzProtocols),
        single(NAMED(MotionGrid), kReported, abilities::motionGrid),
        single(NAMED(CoverArea), kReported, abilities::maskCount),
        single(NAMED(CameraAbility), kReported, abilities::camera),
        single(NAMED(DecodePriority), kReported, abilities::decodePriorities),
        single(NAMED(DDNSTypes), kReported, abilities::ddnsTypes),
        single(NAMED(KeyboardTable), kReported, abilities::keyboardProtocols),
        single(NAMED(WifiScan), kReported, abilities::wifiNetworks),
        single(NAMED(NatStatus), kReported, abilities::cloudStatus),
        single(NAMED(ProductId), kReported, abilities::cloudId),
        single(NAMED(OnlineVersions), kReported, abilities::onlineVersions),
        single(NAMED(ChannelModes), kChannels, abilities::channelModes),
        blank(NAMED(AnalyseAbility), kReported, sizeof(AnalyseAbility)),
        blank(NAMED(NetOrderAbility), kReported, sizeof(ConfigFlag)),
        blank(NAMED(AhdChannels), kReported, sizeof(ENCODE_CONFIG_INFO::ahdChannels)),
        blank(NAMED(DigitEncodeInfo), kReported, sizeof(ENCODE_CONFIG_INFO::digitEncodeInfo)),

        single(NAMED(General), kGeneral, factory::general),
        single(NAMED(TimeZone), kGeneral, factory::timeZone),
        single(NAMED(CloudUpgrade), kMaintenance, factory::cloudUpgrade),
        blank(NAMED(AutoMaintain), kMaintenance, sizeof(AUTO_MAINTAIN_BLOCK)),

        single(NAMED(EncodeAbility), kReported, encoder::ability),
        single(NAMED(ProfileMask), kReported, encoder::profiles),
        entries(NAMED(Encode), kEncode, K::Table, K::AllChannels, encoder::factorySettings),
        single(NAMED(StaticEncoderParam), kEncode, encoder::staticParameters),
        blank(NAMED(SmartH264), kEncode, sizeof(ENCODE_CONFIG_INFO::smartH264)),
        blank(NAMED(ProfileSelect), kEncode, sizeof(PROFILE_SELECT)),

        entries(NAMED(Record), kRecord, K::PerChannel, K::AllChannels, factory::recording),
        entries(NAMED(Snapshot), kRecord, K::PerChannel, K::AllChannels, factory::snapshots),
        blank(NAMED(RecordMedia), kRecord, sizeof(RECORD_MEDIA)),
        single(NAMED(Storage), kDisks, disks::factoryLayout),

        single(NAMED(NetCommon), kAddress, factory::network),
        single(NAMED(DNS), kNetwork, factory::dns),
        single(NAMED(Onvif), kNetwork, factory::onvif),
        blank(NAMED(DHCP), kNetwork, sizeof(NET_DHCP_BLOCK)),

        single(NAMED(RTSP), kService, factory::rtsp),
        single(NAMED(NTP), kService, factory::ntp),
        single(NAMED(Cloud), kService, factory::cloud),
        single(NAMED(IPv6), kService, factory::ipv6),
        single(NAMED(Mobile), kService, factory::mobile),
        single(NAMED(AlarmCenter), kService, factory::alarmCenters),
        single(NAMED(Keyboard), kService, factory::keyboard),
        blank(NAMED(IPFilter), kService, sizeof(tagHalden_NetIPFilterConfig)),
        blank(NAMED(UPnP), kService, sizeof(tagHalden_NetUPNPConfig)),
        blank(NAMED(PhoneMsg), kService, sizeof(tagHalden_NetPhoneConfig)),
        blank(NAMED(MultiMediaMsg), kService, sizeof(tagHalden_NetPhoneMultiMediaMsgConfig)),
        blank(NAMED(GodEye), kService, sizeof(tagHalden_NetGodEyeConfig)),
        blank(NAMED(PMS), kService, sizeof(NET_PMS_BLOCK)),
        blank(NAMED(PMSValue), kService, sizeof(std::int32_t)),
        single(NAMED(Email), kServiceLogin, factory::email),
        single(NAMED(FTP), kServiceLogin, factory::ftp),
        single(NAMED(ARSP), kServiceLogin, factory::arsp),
        blank(NAMED(DDNS), kServiceLogin, sizeof(NET_SERVICE_INFO::DDNS)),
        blank(NAMED(PPPoE), kServiceLogin, sizeof(tagHalden_NetPPPoEConfig)),
        blank(NAMED(Net3G), kServiceLogin, sizeof(tagHalden_Net3GConfig)),
        blank(NAMED(Wifi), kServiceLogin, sizeof(NET_WIFI_BLOCK)),
        blank(NAMED(DAS), kServiceLogin, sizeof(tagHalden_NetDASConfig)),
        blank(NAMED(VPN), kServiceLogin, sizeof(NET_VPN_BLOCK)),
        blank(NAMED(SPVMN), kServiceLogin, sizeof(tagHalden_NetSPVMNConfig)),
        blank(NAMED(DomainServer), kServiceLogin, sizeof(tagHalden_NetDomainServerConfig)),
        blank(NAMED(LocalSDKPlatform), kServiceLogin, sizeof(tagHalden_NetLocalSDKPlatformConfig)),

        entries(NAMED(Motion), kAlarm, K::PerChannel, K::AllChannels, factory::motion),
        entries(NAMED(Blind), kAlarm, K::PerChannel, K::AllChannels, factory::masking),
        entries(NAMED(VideoLoss), kAlarm, K::PerChannel, K::AllChannels, factory::videoLoss),
        entries(NAMED(AlarmIn), kAlarm, K::PerChannel, K::AlarmInputs, factory::alarmInput),
        entries(NAMED(IpcAlarms), kAlarm, K::Table, K::DigitalChannels, factory::alarmInput),
        blank(NAMED(AlarmOut), kAlarm, sizeof(ALARM_OUT_CONFIG_INFO::alarmOutBlock)),
        single(NAMED(StorageNotExist), kAlarm, factory::trouble<ABNORMAL_EVENT>),
        single(NAMED(StorageFailure), kAlarm, factory::trouble<STORAGE_FAILURE_EVENT>),
        single(NAMED(StorageLowSpace), kAlarm, factory::lowSpace),
        single(NAMED(NetAbort), kAlarm, factory::trouble<ABNORMAL_EVENT>),
        single(NAMED(IPConflict), kAlarm, factory::trouble<ABNORMAL_EVENT>),

        entries(NAMED(Ptz), kPtz, K::Table, K::AnalogChannels, factory::ptz),
        blank(NAMED(RS485), kPtz, sizeof(PTZ_CONFIG_INFO::Block85)),
        single(NAMED(Uart), kSerial, factory::serialPorts),

        entries(NAMED(Overlay), kDisplay, K::Table, K::AllChannels, factory::overlay),
        entries(NAMED(ChannelNames), kTitles, K::Table, K::AllChannels, factory::channelName),
        single(NAMED(DisplaySettings), kDisplay, factory::screen),
        blank(NAMED(TitleDots), kTitles, sizeof(TITLE_DOTS)),
        blank(NAMED(Block127), kDisplay, sizeof(OUTPUT_MODE_CONFIG_INFO::block127)),
        blank(NAMED(Block128), kReported, sizeof(OUTPUT_MODE_CONFIG_INFO::block128)),
        blank(NAMED(CarInfo), kDisplay, sizeof(OUTPUT_MODE_CONFIG_INFO::carInfo)),

        entries(NAMED(CameraParam), kCamera, K::PerChannel, K::AnalogChannels, factory::camera),
        entries(NAMED(BroadTrends), kCamera, K::PerChannel, K::AnalogChannels, factory::wideDynamic),
        entries(NAMED(ClearFog), kCamera, K::Table, K::AnalogChannels, factory::clearFog),

        entries(NAMED(DigitalChannels), kSources, K::Table, K::DigitalChannels, sources::factorySources),
        entries(NAMED(ChannelStatus), kReported, K::Table, K::DigitalChannels, sources::status),
        entries(NAMED(ChannelPriority), kChannels, K::Table, K::DigitalChannels, factory::decodePriority),
        blank(NAMED(TimeSyncModes), kChannels, sizeof(DIGIT_CHANNEL_CONFIG_INFO::TimeSyncModes)),
    };
}

} // namespace

const BlockKind* findBlockKind(int id)
{
    static const std::vector<BlockKind> kinds = allKinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(), [id](const BlockKind& kind) { return kind.id == id; });
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace halden::sim
