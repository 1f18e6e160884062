#pragma once

#include "ConfigPage.h"

// UPnP port mapping on or off, with the ports that the device has mapped.
class CNetUPNPConfig : public ConfigPage<DCC_NET_UPNP> {
    Q_OBJECT

public:
    explicit CNetUPNPConfig(QWidget* parent = nullptr);
};
