// The overlays, channel names and local screen of a device.
#pragma once

#include "core/CConfigBase.h"
#include "records/config/Display.h"

namespace ostrel {

class CDisplayConfig : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetDisplayConfigInfo(OUTPUT_MODE_CONFIG_INFO& info);
    int SaveDisplayConfigInfo(OUTPUT_MODE_CONFIG_INFO& info);

private:
    // A recorder of nothing but digital channels has none of its own.
    bool hasOverlays() const { return GetByChannelCount() != 0 || GetDigChannelCount() == 0; }
};

} // namespace ostrel
