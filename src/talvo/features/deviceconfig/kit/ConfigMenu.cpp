#include "ConfigMenu.h"

#include "CModelManager.h"

#include <QtGlobal>

namespace ConfigMenu {

Facts::Facts(const ConfigCommonInfo& selection, bool channelConnected)
    : info(selection)
    , can(*selection.systemFunction)
    , isChannel(info.channel >= 0)
    , isCamera(info.isCamera())
    , wholeDevice(!isChannel || isCamera)
    , onePicture(isChannel || isCamera)
    , online(!isChannel || channelConnected)
    , encodable(isCamera
                || (isChannel && (info.channel < info.analogChannels || (can.DigitEncode && channelConnected))))
    , digital(isChannel ? info.channel >= info.analogChannels : info.digitalChannels > 0)
{
}

Facts Facts::of(const ConfigCommonInfo& selection)
{
    return {selection,
            CModelManager::Instance()->getDecoderStatusByIDAndChannelNo(selection.deviceId, selection.channel) != 0};
}

bool offers(Rule rule, const ConfigCommonInfo& selection)
{
    return !rule || (selection.systemFunction && rule(Facts::of(selection)));
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> all{
        {PT_CFG_GENERAL, System, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "System Config"), "DeviceSystem", wholeDevice,
         nullptr},
        {PT_CFG_GENERAL, Network, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Network"), "Network", wholeDevice, nullptr},
        {PT_CFG_GENERAL, Encode, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Encode Config"), "EncodeConfig", nullptr,
         liveEncoder},
        {PT_CFG_GENERAL, CameraParam, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Camera Param"), "CameraParam", camera,
         nullptr},
        {PT_CFG_GENERAL, Overlay, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Overlay"), "OutputMode", nullptr, online},
        {PT_CFG_GENERAL, Ptz, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "PTZ Config"), "PTZConfig", ptz,
         both<ptz, liveEncoder>},
        {PT_CFG_GENERAL, Version, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Version Info"), "VersionInfo", wholeDevice,
         nullptr},
        {PT_CFG_ALARM, VideoDetect, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Video Detect"), "VideoDetect", onePicture,
         both<detection, liveEncoder>},
        {PT_CFG_ALARM, Abnormality, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Abnormality"), "ExceptionHandling",
         wholeDevice, nullptr, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Exception Handling")},
        {PT_CFG_ALARM, AlarmInput, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Input"), "AlarmIn", alarmInputs,
         alarmInputs},
        {PT_CFG_ALARM, AlarmOutput, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Alarm Output"), "AlarmOut", alarmOutputs,
         both<alarmOutputs, liveEncoder>},
        {PT_CFG_STORAGE, Disks, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Disk Manager"), "DiskManager", wholeDevice,
         nullptr},
        {PT_CFG_STORAGE, Record, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Record Config"), "DeviceRecord", onePicture,
         onePicture},
        {PT_CFG_STORAGE, Snapshot, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Snap Config"), "Pictures", onePicture,
         both<snapshots, online>},
        {PT_CFG_SYSTEM_TOOL, DigitalChannel, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Digital Channel"),
         "DigitalChannel", recorder, both<digital, recorder>},
        {PT_CFG_SYSTEM_TOOL, ChannelMode, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Mode"), "ChannelMode",
         recorder, both<wholeDevice, recorder>},
        {PT_CFG_SYSTEM_TOOL, ChannelStatus, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Channel Status"), "ChannelStatus",
         recorder, digital},
        {PT_CFG_SYSTEM_TOOL, Users, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "User Manager"), "DeviceUserManager",
         wholeDevice, both<wholeDevice, online>},
        {PT_CFG_SYSTEM_TOOL, Default, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "Default"), "Default", wholeDevice,
         both<wholeDevice, online>},
        {PT_CFG_SYSTEM_TOOL, More, QT_TRANSLATE_NOOP("CDeviceConfigWidget", "More"), "MoreFunction", wholeDevice,
         both<wholeDevice, online>},
    };
    return all;
}

} // namespace ConfigMenu
