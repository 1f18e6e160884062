// The alarms that a device finds in a channel's picture.
#pragma once

#include "core/CConfigBase.h"

namespace ostrel {

class DetectionItem : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

protected:
    void fillHeader(AlarmRecordHeader& header) const;

    // Channel -1 means all channels, which not every device can set at once.
    template <class Block>
    int writeToOneOrAll(DeviceBlock::Id id, const Block& block, int channel);
};

class CMotionDetect : public DetectionItem {
public:
    using DetectionItem::DetectionItem;

    int GetMotionAlarmConfigInfo(MOTION_ALARM_CONFIG_INFO& info, int channel);
    int SaveMotionAlarmConfigInfo(MOTION_ALARM_CONFIG_INFO& info, int channel);
};

class CBlind : public DetectionItem {
public:
    using DetectionItem::DetectionItem;

    int GetShelterAlarmConfigInfo(SHELTER_ALARM_CONFIG_INFO& info, int channel);
    int SaveShelterAlarmConfigInfo(SHELTER_ALARM_CONFIG_INFO& info, int channel);
};

class CVideoLoss : public DetectionItem {
public:
    using DetectionItem::DetectionItem;

    int GetVideoLossAlarmConfigInfo(VIDEO_LOSS_ALARM_CONFIG_INFO& info, int channel);
    int SaveVideoLossAlarmConfigInfo(VIDEO_LOSS_ALARM_CONFIG_INFO& info, int channel);
};

class CVideoAnalyse : public DetectionItem {
public:
    using DetectionItem::DetectionItem;

    int GetVideoAnalyseAlarmConfigInfo(VIDEO_ANALYSE_ALARM_CONFIG_INFO& info, int channel);
    int SaveVideoAnalyseAlarmConfigInfo(VIDEO_ANALYSE_ALARM_CONFIG_INFO& info, int channel);
};

} // namespace ostrel
