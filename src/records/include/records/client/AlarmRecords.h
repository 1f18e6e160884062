// Which alarms of a channel are armed, and which videos they bring up.
#pragma once

#include <cstddef>

struct Halden_LinkVideoPolicy {
    long deviceId = 0;
    int channel = 0;
    int reserved = 0;
    int window = 0;
    int presetPoint = 0; // 0 or less: none
    int stayTime = 0;
};
static_assert(sizeof(Halden_LinkVideoPolicy) == 32);

struct Halden_ArmConfig {
    unsigned char armed = 0;
    int linkCount = 0;
    Halden_LinkVideoPolicy links[9];
};
static_assert(sizeof(Halden_ArmConfig) == 296);
static_assert(offsetof(Halden_ArmConfig, links) == 8);

// A video channel uses the first three blocks (motion, masking, video loss), an alarm input the first.
struct Halden_AlarmArmConfig {
    Halden_ArmConfig armConfigs[5];
};
static_assert(sizeof(Halden_AlarmArmConfig) == 1480);

// These only ever travel as pointers.
struct AlarmSettings;
struct tagHalden_AIFaceInfo_CV_Face;
using Halden_AIFaceInfo_CV_Face = tagHalden_AIFaceInfo_CV_Face;
