#pragma once

#include "ConfigPage.h"

// The device's VPN account and server, given by name and port or by address as the record says.
class CNetVPNConfig : public ConfigPage<DCC_NET_VPN> {
    Q_OBJECT

public:
    explicit CNetVPNConfig(QWidget* parent = nullptr);
};
