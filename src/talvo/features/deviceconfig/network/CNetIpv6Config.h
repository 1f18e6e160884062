#pragma once

#include "ConfigPage.h"

// The device's IPv6 address, its prefix length and the IPv6 default gateway.
class CNetIpv6Config : public ConfigPage<DCC_NET_IPV6> {
    Q_OBJECT

public:
    explicit CNetIpv6Config(QWidget* parent = nullptr);
};
