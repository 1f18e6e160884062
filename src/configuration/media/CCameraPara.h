// The image settings of a camera.
#pragma once

#include "core/CConfigBase.h"

namespace ostrel {

class CCameraPara : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetCameraParaInfo(CAMERA_PARAM_INFO& info, int channel);
    // Channel -1 saves every local channel. The record's own flags decide which blocks are written.
    int SaveCameraParaInfo(CAMERA_PARAM_INFO& info, int channel);
};

} // namespace ostrel
