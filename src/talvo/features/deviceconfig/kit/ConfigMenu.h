// The buttons of the device configuration menu, and the selections for which each is offered.
#pragma once

#include "ConfigCommonInfo.h"
#include "PanelType.h"

#include <vector>

namespace ConfigMenu {

enum Id : int {
    Network = 17,
    Encode = 18,
    Ptz = 19,
    CameraParam = 20,
    SerialPorts = 21, // has no button
    Abnormality = 22,
    VideoDetect = 23,
    AlarmInput = 24,
    AlarmOutput = 25,
    Disks = 27,
    Record = 28,
    Snapshot = 29,
    System = 30,
    Version = 31,
    Users = 33,
    Default = 34,
    More = 35,
    DigitalChannel = 37,
    ChannelMode = 38,
    ChannelStatus = 39,
    Overlay = 40,
};

// What the rules ask about a selection.
struct Facts {
    Facts(const ConfigCommonInfo& selection, bool channelConnected);
    // Whether the channel has a source comes from the model.
    static Facts of(const ConfigCommonInfo& selection);

    const ConfigCommonInfo& info;
    const SDK_SystemFunction& can;
    bool isChannel;
    bool isCamera;
    bool wholeDevice; // a camera is both a device and its channel
    bool onePicture;
    bool online;    // false for a channel that has no source
    bool encodable; // its encoder can be set through this device
    bool digital;
};

// A null rule leaves the button as it is.
using Rule = bool (*)(const Facts&);

// The rules of the buttons, for the tabs under them too.

inline constexpr Rule wholeDevice = [](const Facts& f) { return f.wholeDevice; };
inline constexpr Rule onePicture = [](const Facts& f) { return f.onePicture; };
inline constexpr Rule camera = [](const Facts& f) { return f.isCamera; };
inline constexpr Rule recorder = [](const Facts& f) { return !f.isCamera; };
inline constexpr Rule online = [](const Facts& f) { return f.online; };
inline constexpr Rule digital = [](const Facts& f) { return f.digital; };
inline constexpr Rule liveEncoder = [](const Facts& f) { return f.encodable && f.online; };
inline constexpr Rule ptz = [](const Facts& f) { return f.isChannel && f.info.analogChannels != 0 && f.can.Ptz; };
inline constexpr Rule snapshots = [](const Facts& f) {
    return f.isChannel && f.info.analogChannels != 0 && f.can.Snap;
};
inline constexpr Rule detection = [](const Facts& f) {
    return f.onePicture && (f.can.BlindDetect || f.can.VideoDetectExtra || f.can.VideoLoss || f.can.MotionDetect);
};
inline constexpr Rule alarmInputs = [](const Facts& f) {
    return f.wholeDevice && f.info.alarmInCount > 0 && (f.can.LocalAlarm || f.can.AlarmInExtra);
};
inline constexpr Rule alarmOutputs = [](const Facts& f) {
    return f.wholeDevice && f.info.alarmOutCount > 0 && f.can.LocalAlarm;
};

template <const Rule& first, const Rule& second>
inline bool both(const Facts& facts)
{
    return first(facts) && second(facts);
}

// While the device can do this.
template <ConfigFlag SDK_SystemFunction::*capability>
bool can(const Facts& facts)
{
    return (facts.can.*capability & 1) != 0;
}

// Whether the selection is offered what the rule guards; a null rule always offers it.
bool offers(Rule rule, const ConfigCommonInfo& selection);

struct Row {
    PanelType group;
    Id id;
    const char* text;
    const char* picture;
    Rule atSelection; // while the capabilities are still those of the selection before
    Rule withCapabilities;
    const char* hint = text;
};

// In the order of the buttons. The texts are translated in the context CDeviceConfigWidget.
const std::vector<Row>& rows();

} // namespace ConfigMenu
