#include "alarm/DetectionItems.h"

namespace ostrel {

namespace {

bool canAnalyse(const AnalyseAbility& ability, int channel)
{
    return std::any_of(std::begin(ability.kinds), std::end(ability.kinds),
                       [channel](const auto& kind) { return records::isIndexOf(channel, kind) && kind[channel]; });
}

} // namespace

void DetectionItem::fillHeader(AlarmRecordHeader& header) const
{
    header.supportPhoneAlarm = has(IsSupportPhoneAlarm);
    header.supportHDDRecord = has(IsSupportHDDRecord);
    header.supportSnap = has(IsSupportSnap);
    header.supportFTPTip = has(IsSupportFTPTip);
    header.supportPtz = IsSupportPtz();
    header.supportWriteLog = has(IsSupportWriteLog);
    header.digitalChannelCount = GetDigChannelCount();
    header.analogChannelCount = GetByChannelCount();
    header.alarmOutCount = GetAlarmOutCount();
}

template <class Block>
int DetectionItem::writeToOneOrAll(DeviceBlock::Id id, const Block& block, int channel)
{
    if (channel != DeviceBlock::kWholeDevice)
        return write(id, block, channel);
    return has(IsSupportSetAllChannel) ? write(id, block, DeviceBlock::kAllChannels)
                                       : ConfigResult::AllChannelsUnsupported;
}

int CMotionDetect::GetMotionAlarmConfigInfo(MOTION_ALARM_CONFIG_INFO& info, int channel)
{
    records::clear(info);
    fillHeader(info.header);

    // The length pointer only tells the read path to ask for a digital channel's grid.
    const bool digital = channel >= GetByChannelCount();
    unsigned long digitalMark = 1;
    const int result = read(DeviceBlock::Motion, info.motionBlock, channel, digital ? &digitalMark : nullptr);
    if (result < 0)
        return result;

    info.regionValid = !digital || has(IsShowSenseAndRegion);
    info.gridRows = device().GetMotionRegion().rows;
    info.gridCols = device().GetMotionRegion().cols;
    return result;
}

int CMotionDetect::SaveMotionAlarmConfigInfo(MOTION_ALARM_CONFIG_INFO& info, int channel)
{
    return writeToOneOrAll(DeviceBlock::Motion, info.motionBlock, channel);
}

int CBlind::GetShelterAlarmConfigInfo(SHELTER_ALARM_CONFIG_INFO& info, int channel)
{
    fillHeader(info.header);
    return read(DeviceBlock::Blind, info.shelterBlock, channel);
}

int CBlind::SaveShelterAlarmConfigInfo(SHELTER_ALARM_CONFIG_INFO& info, int channel)
{
    return write(DeviceBlock::Blind, info.shelterBlock, channel);
}

int CVideoLoss::GetVideoLossAlarmConfigInfo(VIDEO_LOSS_ALARM_CONFIG_INFO& info, int channel)
{
    fillHeader(info.header);
    return read(DeviceBlock::VideoLoss, info.videoLossBlock, channel);
}

int CVideoLoss::SaveVideoLossAlarmConfigInfo(VIDEO_LOSS_ALARM_CONFIG_INFO& info, int channel)
{
    return write(DeviceBlock::VideoLoss, info.videoLossBlock, channel);
}

int CVideoAnalyse::GetVideoAnalyseAlarmConfigInfo(VIDEO_ANALYSE_ALARM_CONFIG_INFO& info, int channel)
{
    AlarmRecordHeader header{};
    fillHeader(header);
    records::clear(info);
    info.supportPhoneAlarm = header.supportPhoneAlarm;
    info.supportSnap = header.supportSnap;
    info.supportFTPTip = header.supportFTPTip;
    info.supportPtz = header.supportPtz;
    info.supportWriteLog = header.supportWriteLog;
    info.digitalChannelCount = header.digitalChannelCount;
    info.analogChannelCount = header.analogChannelCount;
    info.alarmOutCount = header.alarmOutCount;

    if (const int result = read(DeviceBlock::AnalyseAbility, info.analyseAbility); result < 0)
        return result;
    if (!canAnalyse(info.analyseAbility, channel))
        return ConfigResult::NoVideoAnalysis;
    return read(DeviceBlock::VideoAnalyse, info.analyseBlock, channel);
}

int CVideoAnalyse::SaveVideoAnalyseAlarmConfigInfo(VIDEO_ANALYSE_ALARM_CONFIG_INFO& info, int channel)
{
    if (channel != DeviceBlock::kWholeDevice && !canAnalyse(info.analyseAbility, channel))
        return ConfigResult::NoVideoAnalysis;
    return writeToOneOrAll(DeviceBlock::VideoAnalyse, info.analyseBlock, channel);
}

} // namespace ostrel
