#include "encode/CEncodeConfig.h"

#include <memory>
#include <utility>
#include <vector>

using namespace records;

namespace ostrel {
namespace {

constexpr std::uint32_t kDefaultMaxBitrate = 24576;
constexpr int kSaveToAll = -1;

bool isStream(int stream)
{
    return stream >= ENCODE_MAIN && stream <= ENCODE_SNAPSHOT;
}

// The recorder passes encode settings only to a connected source that is its channel's only one and speaks the
// recorder's own protocol.
bool takesSettings(const ENCODE_CONFIG_INFO& info, int digitalIndex)
{
    const tagHalden_NetDecorderChannelV3& channel = info.digitalChannels.channels[digitalIndex];
    const tagHalden_NetDecorderConfigV3* source = currentSource(channel);
    return textOf(info.channelStatus.channels[digitalIndex].Status) == kChannelConnected
           && channel.ConnectMode == CONNECT_SINGLE_LINK && source && source->Protocol != SOURCE_ONVIF;
}

bool hasPossibleCount(const REMOTE_ENCODE_ABILITY& remote)
{
    return remote.channelCount >= 0 && remote.channelCount <= kConfigChannels;
}

// The recorder takes the source's channel count from the excess length of this block.
std::vector<char> remoteEncodeBuffer(const ENCODE_CONFIG_INFO& info, int digitalIndex)
{
    std::vector<char> buffer(sizeof(SIMPLE_ENCODE_ALL) + info.remoteAbility[digitalIndex].channelCount);
    std::memcpy(buffer.data(), &info.remoteSimpleEncode[digitalIndex], sizeof(SIMPLE_ENCODE_ALL));
    return buffer;
}

// What a get leaves of a channel on firmware too old for either form of the settings.
bool isBlank(const SDK_CONFIG_ENCODE& settings)
{
    static constexpr SDK_CONFIG_ENCODE kBlank{};
    return std::memcmp(&settings, &kBlank, sizeof kBlank) == 0;
}

void AddCodeMode(std::int32_t (&offered)[kCompressionCount], const ENCODE_STREAM_ABILITY& ability)
{
    for (int compression = 0; compression < kCompressionCount; ++compression)
        offered[compression] = static_cast<std::int32_t>(ability.CompressionMask >> compression & 1);
}

} // namespace

EncodeSlot CEncodeConfig::slotOf(ENCODE_CONFIG_INFO& info, int channel) const
{
    return encodeSlot(info, channel, GetByChannelCount());
}

std::optional<ChannelBudget> CEncodeConfig::budgetOf(ENCODE_CONFIG_INFO& info, int channel) const
{
    const EncodeSlot slot = slotOf(info, channel);
    if (!slot)
        return std::nullopt;
    return ChannelBudget(
        info, slot,
        {GetByChannelCount(), has(IsSupportDoubleStream), has(IsSupportLowBitrate), has(IsSupportFisheyeBitrate)});
}

int CEncodeConfig::GetEncodeConfigInfo(ENCODE_CONFIG_INFO& info, int channel)
{
    if (channel < 0 || channel >= GetByChannelCount() + kConfigChannels)
        return ConfigResult::Invalid;

    clear(info);
    info.analogCount = GetByChannelCount();
    info.digitalCount = GetDigChannelCount();
    info.supportLowBitrate = has(IsSupportLowBitrate);
    info.supportFisheyeBitrate = has(IsSupportFisheyeBitrate);
    info.supportSnapConfig = has(IsSupportSnapConfig);
    info.supportSmartH264 = has(IsSupportSmartH264);

    if (const int result = readCombinedEncoding(info); result != ConfigResult::Ok)
        return result;
    readCarriedBlocks(info);
    // Only the sources tell where a digital channel's settings lie.
    if (const int result = readSources(info); result != ConfigResult::Ok && channel >= info.analogCount)
        return result;
    if (const int result = readLocalSettings(info, channel); result != ConfigResult::Ok)
        return result;

    info.generalInfo = device().GetSystemNormal();
    info.supportDoubleStream = has(IsSupportDoubleStream);
    info.audioInCount = GetSysInfo().audioInCount;
    readProfiles(info);

    if (const int result = readAbility(info, channel); result != ConfigResult::Ok)
        return result;
    if (const int result = readRemoteSettings(info, channel); result != ConfigResult::Ok)
        return result;
    if (info.supportSmartH264) {
        if (const int result = read(DeviceBlock::SmartH264, info.smartH264); result <= 0)
            return result;
    }
    return workOutChoices(info, channel);
}

int CEncodeConfig::readCombinedEncoding(ENCODE_CONFIG_INFO& info)
{
    info.supportCombDecoderConfig = hasCombinedEncoding();
    if (!info.supportCombDecoderConfig)
        return ConfigResult::Ok;
    int result = read(DeviceBlock::CombineEncode, info.combineEncode);
    if (isPlainSuccess(result)) {
        info.supportCombDecoderSet = has(IsSupportCombDecoderSet);
        if (info.supportCombDecoderSet)
            result = read(DeviceBlock::CombineEncodeMode, info.combineEncodeMode);
    }
    return isPlainSuccess(result) ? ConfigResult::Ok : result;
}

void CEncodeConfig::readCarriedBlocks(ENCODE_CONFIG_INFO& info)
{
    info.supportWaterMark = has(IsSupportWaterMark);
    if (info.supportWaterMark)
        read(DeviceBlock::WaterMark, info.waterMark);
    readAhdChannels(info.ahdChannels);
}

int CEncodeConfig::readSources(ENCODE_CONFIG_INFO& info)
{
    info.supportDigitEncode = has(IsSupportDigitEncode);
    if (!info.supportDigitEncode || info.digitalCount == 0)
        return ConfigResult::Ok;

    read(DeviceBlock::DigitEncodeInfo, info.digitEncodeInfo);
    const int states = read(DeviceBlock::ChannelStatus, info.channelStatus);
    const int sources = read(DeviceBlock::DigitalChannels, info.digitalChannels);
    if (states <= 0)
        clear(info.channelStatus);
    if (sources <= 0)
        clear(info.digitalChannels);
    return std::min<int>({states, sources, ConfigResult::Ok});
}

int CEncodeConfig::readLocalSettings(ENCODE_CONFIG_INFO& info, int channel)
{
    if (info.supportSnapConfig || channel >= info.analogCount)
        return std::min<int>(read(DeviceBlock::Encode, info.encodeAll), ConfigResult::Ok);

    info.supportSimpleEncodeConfig = has(IsSupportSimpleEncodeCfg);
    if (!info.supportSimpleEncodeConfig)
        return ConfigResult::Ok;
    const int result = read(DeviceBlock::SimpleEncode, info.simpleEncode);
    for (int local = 0; local < info.analogCount && result == ConfigResult::Ok; ++local)
        applySimple(info.simpleEncode.channels[local], info.encodeAll.channels[local]);
    return std::min<int>(result, ConfigResult::Ok);
}

void CEncodeConfig::readProfiles(ENCODE_CONFIG_INFO& info)
{
    if (GetSysInfo().deviceType == kDeviceTypeCamera) {
        info.supportStaticEncoderParam = has(IsSupportStaticEncorderParam);
        if (info.supportStaticEncoderParam)
            read(DeviceBlock::StaticEncoderParam, info.staticEncoderParam);
        return;
    }

    constexpr int kAllProfiles = 7;
    const std::int32_t& mask = info.profileMask;
    if (read(DeviceBlock::ProfileMask, info.profileMask) < 0 || mask < 0 || mask > kAllProfiles)
        return;
    m_sendsProfileSelect = true;
    const bool offersChoice = (mask & (mask - 1)) != 0;
    if (offersChoice)
        read(DeviceBlock::ProfileSelect, info.profileSelect);
}

int CEncodeConfig::readRemoteAbility(ENCODE_CONFIG_INFO& info, int digitalIndex)
{
    REMOTE_ENCODE_ABILITY& remote = info.remoteAbility[digitalIndex];
    const int result = read(DeviceBlock::RemoteAbility, remote, digitalIndex);
    if (result <= 0)
        return result;
    return hasPossibleCount(remote) ? ConfigResult::Ok : ConfigResult::Invalid;
}

int CEncodeConfig::readAbility(ENCODE_CONFIG_INFO& info, int channel)
{
    CONFIG_EncodeAbility& ability = info.encodeAbility;
    if (channel < info.analogCount) {
        ability = device().GetEncodeAbility();
    } else {
        const int digitalIndex = channel - info.analogCount;
        if (const int result = readRemoteAbility(info, digitalIndex); result != ConfigResult::Ok)
            return result;
        ability = info.remoteAbility[digitalIndex].ability;
        ability.EncodeInfo[ENCODE_MAIN].CompressionMask = ability.RemoteCompressionMask;
        ability.EncodeInfo[ENCODE_EXTRA].CompressionMask = ability.RemoteCompressionMask;
        info.generalInfo.videoStandard = info.remoteAbility[digitalIndex].videoStandard;
    }
    if (ability.MaxBitrate == 0)
        ability.MaxBitrate = kDefaultMaxBitrate;
    return ConfigResult::Ok;
}

int CEncodeConfig::readRemoteSettings(ENCODE_CONFIG_INFO& info, int channel)
{
    bool anyTakesSettings = false;
    for (int index = 0; index < std::min(GetChannelCount(), kConfigChannels); ++index)
        anyTakesSettings |= takesSettings(info, index);
    if (channel < info.analogCount || !anyTakesSettings)
        return ConfigResult::Ok;

    const int digitalIndex = channel - info.analogCount;
    if (const int result = readRemoteAbility(info, digitalIndex); result != ConfigResult::Ok)
        return result;
    const EncodeSlot slot = slotOf(info, channel);
    if (!slot || !currentSource(info.digitalChannels.channels[digitalIndex]))
        return ConfigResult::Ok;

    std::vector<char> buffer = remoteEncodeBuffer(info, digitalIndex);
    const int result =
        GetConfigInfo(DeviceBlock::RemoteEncode, buffer.data(), long(buffer.size()), digitalIndex, nullptr);
    if (result <= 0)
        return result;
    SIMPLE_ENCODE_ALL& remote = info.remoteSimpleEncode[digitalIndex];
    std::memcpy(&remote, buffer.data(), sizeof remote);

    const SIMPLE_ENCODE& settings = remote.channels[slot.entry];
    if (settings.main.Video.GOP == 0 && settings.extra.Video.GOP == 0)
        return ConfigResult::Invalid;
    applySimple(settings, slot.settings());
    return ConfigResult::Ok;
}

int CEncodeConfig::workOutChoices(ENCODE_CONFIG_INFO& info, int channel)
{
    const auto& streams = info.encodeAbility.EncodeInfo;
    AddCodeMode(info.mainCompressionEnable, streams[ENCODE_MAIN]);
    AddCodeMode(info.extraCompressionEnable, streams[info.supportDoubleStream ? ENCODE_EXTRA : ENCODE_MAIN]);

    if (std::optional<ChannelBudget> budget = budgetOf(info, channel)) {
        for (const EncodeStream stream : {ENCODE_MAIN, ENCODE_EXTRA}) {
            budget->shareWithLocalChannels(ENCODE_MAIN);
            // The update puts the table's rate in place of a variable one, and the next save would keep it.
            std::int32_t& rate = formatOf(slotOf(info, channel).settings(), stream).Video.BitRate;
            const std::int32_t stored = rate;
            if (budget->UpdateStreamValue(stream, nullptr) < 0)
                return ConfigResult::Invalid;
            rate = stored;
        }
    }
    m_firstRequest.fill(channel == 0);
    return ConfigResult::Ok;
}

int CEncodeConfig::SaveEncodeConfigInfo(ENCODE_CONFIG_INFO& info)
{
    if (info.analogCount > kConfigChannels
        || !std::all_of(std::begin(info.remoteAbility), std::end(info.remoteAbility), hasPossibleCount))
        return ConfigResult::Invalid;

    // Only the digital channel that was read has an ability.
    bool remote = false;
    for (int index = 0; index < GetDigChannelCount(); ++index)
        remote |= takesSettings(info, index) && info.remoteAbility[index].valid;

    SaveSequence save(*this, ConfigResult::Invalid);
    if (has(IsSupportSnapConfig))
        saveFullSettings(save, info);
    if (!remote)
        saveLocalSettings(save, info);
    saveCarriedBlocks(save, info);
    if (remote)
        saveRemoteSettings(save, info);
    return save.result();
}

void CEncodeConfig::saveFullSettings(SaveSequence& save, ENCODE_CONFIG_INFO& info)
{
    if (info.analogCount != kSaveToAll) {
        save.writeEach(DeviceBlock::Encode, info.encodeAll.channels, info.analogCount);
        return;
    }
    SDK_CONFIG_ENCODE& first = info.encodeAll.channels[0];
    first.MainFormat[1] = first.MainFormat[2] = first.MainFormat[0];
    save.write(DeviceBlock::Encode, first, DeviceBlock::kAllChannels);
}

void CEncodeConfig::saveLocalSettings(SaveSequence& save, ENCODE_CONFIG_INFO& info)
{
    const int count = GetByChannelCount();
    if (!has(IsSupportSetAllChannel)) {
        for (int channel = 0; channel < count; ++channel) {
            if (!isBlank(info.encodeAll.channels[channel]))
                save.write(DeviceBlock::Encode, info.encodeAll.channels[channel], channel);
        }
        return;
    }
    std::transform(info.encodeAll.channels, info.encodeAll.channels + count, info.simpleEncode.channels, simpleView);
    if (info.analogCount == kSaveToAll && count > 0)
        save.write(DeviceBlock::SimpleEncode, info.simpleEncode.channels[0], DeviceBlock::kAllChannels);
    else
        save.writeEach(DeviceBlock::SimpleEncode, info.simpleEncode.channels, count);
}

void CEncodeConfig::saveCarriedBlocks(SaveSequence& save, const ENCODE_CONFIG_INFO& info)
{
    if (has(IsSupportStaticEncorderParam))
        save.writeUnlessUnread(DeviceBlock::StaticEncoderParam, info.staticEncoderParam);
    if (hasCombinedEncoding()) {
        if (has(IsSupportCombDecoderSet))
            save.write(DeviceBlock::CombineEncodeMode, info.combineEncodeMode);
        save.write(DeviceBlock::CombineEncode, info.combineEncode[0], 0);
    }
    if (has(IsSupportWaterMark))
        save.writeUnlessUnread(DeviceBlock::WaterMark, info.waterMark);
    if (m_sendsProfileSelect && !isUnread(DeviceBlock::ProfileMask))
        save.writeUnlessUnread(DeviceBlock::ProfileSelect, info.profileSelect);
    if (has(IsSupportSmartH264))
        save.write(DeviceBlock::SmartH264, info.smartH264);
}

void CEncodeConfig::saveRemoteSettings(SaveSequence& save, ENCODE_CONFIG_INFO& info)
{
    for (int index = 0; index < GetDigChannelCount(); ++index) {
        const EncodeSlot slot = slotOf(info, GetByChannelCount() + index);
        if (!slot || !currentSource(info.digitalChannels.channels[index])
            || info.remoteAbility[index].channelCount == 0)
            continue;
        info.remoteSimpleEncode[index].channels[slot.entry] = simpleView(slot.settings());
        const std::vector<char> buffer = remoteEncodeBuffer(info, index);
        save.writeBytes(DeviceBlock::RemoteEncode, buffer.data(), long(buffer.size()), index);
    }
}

int CEncodeConfig::GetCodeStreamValue(ENCODE_CONFIG_INFO& info, int channel, int stream, int* list)
{
    const EncodeSlot slot = slotOf(info, channel);
    if (!isStream(stream) || !slot)
        return ConfigResult::Invalid;
    const bool onCopy = std::exchange(m_firstRequest[stream], false);
    if (slot.isDigital() && info.remoteAbility[slot.digitalIndex].channelCount == 0)
        return 0;

    const auto copy = onCopy ? std::make_unique<ENCODE_CONFIG_INFO>(info) : nullptr;
    std::optional<ChannelBudget> budget = budgetOf(copy ? *copy : info, channel);
    const auto kind = static_cast<EncodeStream>(stream);
    const bool keepCurrent = list && list[kBitRateListKeepCurrent] != 0;
    if (!budget || (!keepCurrent && !budget->takeTableBitRate(kind, info.streamIsH265[stream])))
        return ConfigResult::Invalid;
    budget->shareWithLocalChannels(kind);
    return budget->UpdateStreamValue(kind, list);
}

int CEncodeConfig::FrameChange(ENCODE_CONFIG_INFO& info, int channel, const SDK_VIDEO_FORMAT& previous, int stream,
                               int* list)
{
    std::optional<ChannelBudget> budget = budgetOf(info, channel);
    if (!isStream(stream) || !budget)
        return ConfigResult::Invalid;
    const auto kind = static_cast<EncodeStream>(stream);
    if (!budget->followFrameRate(kind, previous))
        return ConfigResult::Invalid;
    budget->shareWithLocalChannels(kind);
    return budget->UpdateStreamValue(kind, list);
}

} // namespace ostrel
