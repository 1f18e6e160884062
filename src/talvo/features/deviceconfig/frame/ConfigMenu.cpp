/*
 * Decides which buttons of the configuration menu suit a selected device or channel. The
 * constructor of Facts boils the selection and the device's capabilities down to a few flags,
 * small stateless rules test those flags, and the table in rows() ties up to two rules to each
 * button. A row's first rule gives an early answer from the selection, and its second settles it
 * once the new capabilities are in.
 */
#include "ConfigMenu.h"

#include <QtGlobal>

namespace ConfigMenu {
namespace {

// The rules are named constants because both takes them by reference as template arguments, which
// needs objects of static storage. They capture nothing, so they convert to the plain function
// pointer that Rule is.
constexpr Rule wholeDevice = [](const Facts& f) { return f.wholeDevice; };
constexpr Rule onePicture = [](const Facts& f) { return f.onePicture; };
constexpr Rule camera = [](const Facts& f) { return f.isCamera; };
constexpr Rule recorder = [](const Facts& f) { return !f.isCamera; };
constexpr Rule online = [](const Facts& f) { return f.online; };
constexpr Rule digital = [](const Facts& f) { return f.digital; };
// Both flags are needed: an analog channel counts as encodable even while it is not connected.
constexpr Rule liveEncoder = [](const Facts& f) { return f.encodable && f.online; };
constexpr Rule ptz = [](const Facts& f) { return f.isChannel && f.info.analogChannels != 0 && f.can.Ptz; };
constexpr Rule snapshots = [](const Facts& f) { return f.isChannel && f.info.analogChannels != 0 && f.can.Snap; };
// Any one of the four capabilities is enough, but a recorder's own node fails at onePicture
// whatever it can do.
constexpr Rule detection = [](const Facts& f) {
    return f.onePicture && (f.can.BlindDetect || f.can.VideoDetectExtra || f.can.VideoLoss || f.can.MotionDetect);
};
constexpr Rule alarmInputs = [](const Facts& f) {
    return f.wholeDevice && f.info.alarmInCount > 0 && (f.can.LocalAlarm || f.can.AlarmInExtra);
};
// AlarmInExtra does not count here: with 2 outputs but no LocalAlarm the answer is false.
constexpr Rule alarmOutputs = [](const Facts& f) {
    return f.wholeDevice && f.info.alarmOutCount > 0 && f.can.LocalAlarm;
};

// Each pair makes a function of its own, so a combined rule still fits a Rule pointer.
template <const Rule& first, const Rule& second>
bool both(const Facts& facts)
{
    return first(facts) && second(facts);
}

} // namespace

// The members are set in the order of their declaration, and the later flags read the earlier
// ones. The selection must outlive the Facts, which refers to it, and its systemFunction must be
// set. With 4 analog channels, channel 3 is analog and encodable, while channel 4 is digital and
// encodable only with DigitEncode and a connection. At channel -1, digital asks instead whether
// the device has digital channels at all.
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

const std::vector<Row>& rows()
{
    // Built once, on the first call. The panel's buttons point to these rows, so the vector must
    // stay unchanged.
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
