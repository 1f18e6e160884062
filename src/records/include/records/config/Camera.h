// The image settings of a camera.
#pragma once

#include "records/config/Basics.h"

struct CAMERA_PARAM {
    std::int32_t sceneMode;    // 0 automatic, 1 indoor, 2 outdoor
    std::int32_t dayNightMode; // 0 automatic, 1 colour, 2 black and white
    std::int32_t aeReference;
    std::int32_t autoIris;
    std::int32_t backLight;
    std::int32_t exposureLevel;     // 0 automatic, n the n-th longest of CAMERA_ABILITY::exposureSpeeds
    std::int32_t exposureTimeLower; // microseconds
    std::int32_t exposureTimeUpper;
    std::int32_t agcUpper;
    std::int32_t agcEnable;
    std::int32_t flip;
    std::int32_t mirror;
    std::int32_t antiFlashing;
    std::int32_t slowShutter; // twice the level
    std::int32_t irCut;
    std::int32_t dncThreshold;
    std::int32_t aeSensitivity;
    std::int32_t dayNtLevel;
    std::int32_t nightNtLevel;
    std::int32_t irSwap;
    std::int32_t reserved;
};
CONFIG_RECORD_SIZE(CAMERA_PARAM, 84);

struct CAMERA_BROAD_TRENDS {
    std::int32_t wideDynamicUpper;
    std::int32_t wideDynamicEnable;
    std::int32_t videoProfile;
    std::uint8_t reserved[252];
};

struct CAMERA_ABILITY {
    std::int32_t exposureSpeedCount;
    std::uint32_t exposureSpeeds[43]; // microseconds
};

struct CAMERA_CLEAR_FOG {
    ConfigFlag enable;
    std::uint8_t reserved1[3];
    std::int32_t level;
    std::int32_t reserved2;
};

struct CAMERA_FISHEYE {
    std::int32_t app; // mounting: 0 ceiling, 1 table, 2 wall
    std::int32_t scene;
    std::uint8_t reserved[56];
};

struct CAMERA_PARAM_INFO {
    ConfigFlag broadTrendsSupported;
    ConfigFlag imageStyleSupported;
    ConfigFlag clearFogSupported;
    std::uint8_t reserved;
    ConfigFlag fisheyeSupported;
    std::uint8_t padding[3];
    CAMERA_BROAD_TRENDS broadTrends[kConfigChannels];
    CAMERA_PARAM cameraParam[kConfigChannels];
    CAMERA_ABILITY cameraAbility;
    CAMERA_CLEAR_FOG clearFog[kConfigChannels];
    CAMERA_FISHEYE fisheye;
};
CONFIG_RECORD_SIZE(CAMERA_PARAM_INFO, 23288);
CONFIG_FIELD_AT(CAMERA_PARAM_INFO, cameraParam, 16904);
CONFIG_FIELD_AT(CAMERA_PARAM_INFO, clearFog, 22456);
