#include "media/CDisplayConfig.h"

#include "core/SaveSequence.h"

namespace ostrel {

int CDisplayConfig::GetDisplayConfigInfo(OUTPUT_MODE_CONFIG_INFO& info)
{
    std::memset(&info, 0, offsetof(OUTPUT_MODE_CONFIG_INFO, analogCount));

    int result = ConfigResult::Invalid;
    const auto reads = [&](DeviceBlock::Id id, auto& block) {
        result = read(id, block);
        return isPlainSuccess(result);
    };
    if (hasOverlays() && !reads(DeviceBlock::Overlay, info.channelOverlays))
        return result;
    if (!reads(DeviceBlock::ChannelNames, info.channelNames)
        || !reads(DeviceBlock::DisplaySettings, info.displaySettings))
        return result;
    if (!IsIPC()) {
        if (!reads(DeviceBlock::Block128, info.block128) || !reads(DeviceBlock::Block127, info.block127))
            return result;
        info.localBlocksRead = true;
    }
    info.supportCar = has(IsSupportCar);
    if (info.supportCar && !reads(DeviceBlock::CarInfo, info.carInfo))
        return result;
    info.supportOSDInfo = has(IsSupportOSDInfo);
    if (info.supportOSDInfo)
        read(DeviceBlock::OsdInfo, info.osdInfo);

    info.supportHDDRecord = has(IsSupportHDDRecord);
    info.supportModifyDigChannelName = has(IsSupportModifyDigChannelName);
    info.supportCarPlateSet = has(IsSupportCarPlateSet);
    info.isIPC = IsIPC();
    info.analogCount = GetByChannelCount();
    info.digitalCount = GetDigChannelCount();
    if (info.digitalCount > 0 && !info.isIPC) {
        read(DeviceBlock::DigitalChannels, info.digitalChannels);
        read(DeviceBlock::ChannelStatus, info.channelStatus);
    }
    return result;
}

int CDisplayConfig::SaveDisplayConfigInfo(OUTPUT_MODE_CONFIG_INFO& info)
{
    constexpr int kMostChannelsInOneWrite = 16;

    SaveSequence save(*this, ConfigResult::NoEffect, {SaveRule::Passed});
    save.write(DeviceBlock::DisplaySettings, info.displaySettings);
    if (info.localBlocksRead) {
        save.setRule({SaveRule::Reported});
        save.write(DeviceBlock::Block127, info.block127);
        save.setRule({SaveRule::Passed});
    }
    if (GetByChannelCount() > 0 || has(IsSupportModifyDigChannelName)) {
        if (GetChannelCount() > kMostChannelsInOneWrite)
            save.writeEach(DeviceBlock::Overlay, info.channelOverlays, GetByChannelCount());
        else if (hasOverlays())
            save.write(DeviceBlock::Overlay, info.channelOverlays);
        save.write(DeviceBlock::ChannelNames, info.channelNames);
    }
    if (IsIPC())
        save.write(DeviceBlock::TitleDots, info.titleDots, 0);
    save.write(DeviceBlock::CarInfo, info.carInfo);
    if (has(IsSupportOSDInfo)) {
        save.setRule({SaveRule::Final, true});
        save.writeUnlessUnread(DeviceBlock::OsdInfo, info.osdInfo);
    }
    return save.result();
}

} // namespace ostrel
