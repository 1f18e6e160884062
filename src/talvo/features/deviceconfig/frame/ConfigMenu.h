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
