// The addresses and ports of a device.
#pragma once

#include "core/CConfigBase.h"

namespace ostrel {

class CNetCommonConfig : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetNetCommonConfigInfo(NET_CONFIG_INFO& info);
    // Refuses a broken mask or a gateway outside the subnet. Never writes the RTSP block.
    int SaveNetCommonConfigInfo(NET_CONFIG_INFO& info);

    // Asks the device every time.
    bool IsSupportNetOrder();

private:
    bool m_orderMissed = false; // the last get could not ask for that ability, and so did not read the order
};

} // namespace ostrel
