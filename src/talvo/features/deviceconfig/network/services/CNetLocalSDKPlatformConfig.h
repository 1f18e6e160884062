#pragma once

#include "ConfigPage.h"

// The device's access to a remote platform server.
class CNetLocalSDKPlatformConfig : public ConfigPage<DCC_NET_LOCAL_SDK_PLATFORM> {
    Q_OBJECT

public:
    explicit CNetLocalSDKPlatformConfig(QWidget* parent = nullptr);
};
