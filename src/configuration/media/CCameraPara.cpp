#include "media/CCameraPara.h"

#include "core/SaveSequence.h"

namespace ostrel {

int CCameraPara::GetCameraParaInfo(CAMERA_PARAM_INFO& info, int channel)
{
    if (!records::isIndexOf(channel, info.cameraParam))
        return ConfigResult::Invalid;

    records::clear(info);
    info.imageStyleSupported = has(IsSupportImgStyle);
    info.broadTrendsSupported = has(IsSupportBroadTrends);
    int result = read(DeviceBlock::CameraParam, info.cameraParam[channel], channel);
    if (result > 0 && info.broadTrendsSupported)
        result = read(DeviceBlock::BroadTrends, info.broadTrends[channel], channel);
    if (result <= 0)
        return result;

    if (const CAMERA_ABILITY* ability = device().GetCameraAbility()) {
        info.cameraAbility = *ability;
        info.cameraAbility.exposureSpeedCount =
            records::usedCount(ability->exposureSpeedCount, ability->exposureSpeeds);
    }
    info.clearFogSupported = has(IsSupportClearFog);
    info.fisheyeSupported = has(IsSupportFisheyeBitrate);
    if (info.clearFogSupported)
        result = read(DeviceBlock::ClearFog, info.clearFog);
    if (result > 0 && info.fisheyeSupported)
        result = read(DeviceBlock::Fisheye, info.fisheye);
    return std::min<int>(result, ConfigResult::Ok);
}

int CCameraPara::SaveCameraParaInfo(CAMERA_PARAM_INFO& info, int channel)
{
    const bool all = channel == DeviceBlock::kWholeDevice;
    if (!all && !records::isIndexOf(channel, info.cameraParam))
        return ConfigResult::Invalid;

    SaveSequence save(*this, ConfigResult::NoEffect);
    const int end = all ? GetByChannelCount() : channel + 1;
    for (int current = all ? 0 : channel; current < end; ++current) {
        save.write(DeviceBlock::CameraParam, info.cameraParam[current], current);
        if (info.broadTrendsSupported)
            save.write(DeviceBlock::BroadTrends, info.broadTrends[current], current);
        if (info.clearFogSupported)
            save.write(DeviceBlock::ClearFog, info.clearFog[current], current);
    }
    if (info.fisheyeSupported)
        save.write(DeviceBlock::Fisheye, info.fisheye);
    return save.result();
}

} // namespace ostrel
