#pragma once

#include "ConfigPage.h"

// The domain server that the device logs in to.
class CNetDomainServerSetConfig : public ConfigPage<DCC_NET_DOMAIN_SERVER> {
    Q_OBJECT

public:
    explicit CNetDomainServerSetConfig(QWidget* parent = nullptr);
};
