// A recorder's digital channels: their sources, the search for sources, their state, and the channel modes.
#pragma once

#include "core/CConfigBase.h"

namespace ostrel {

class CChannelManager : public CConfigBase {
public:
    using CConfigBase::CConfigBase;

    int GetDigChannelInfo(DIGIT_CHANNEL_CONFIG_INFO& info);
    int SaveDigChannelInfo(DIGIT_CHANNEL_CONFIG_INFO& info);
    int GetRemoteChannelInfo(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO& info);

    int SearchLocalDeviceList(LocalDeviceList& list, SearchDeviceProtocol protocol);
    int SearchDeviceList(SDK_NetDevList& list, SearchDeviceProtocol protocol);
    int ModifyDeviceCommNetInfo(SDK_IPSetCfg& request);

    int GetDecorderChannelState(SDK_NetDecorderChnStatusAll& states);
    int GetChannelName(SDK_ChannelNameConfigAll& names);
    int GetChannelModeConfigInfo(CHANNEL_MODE_CONFIG& info);
    int SaveChannelModeConfigInfo(CHANNEL_MODE_CONFIG& info);

private:
    bool isRecentBuild() const;
};

} // namespace ostrel
