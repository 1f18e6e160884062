#pragma once

#include "ConfigPage.h"

// The service for mobile clients: on or off, and its port.
class CNetMobileConfig : public ConfigPage<DCC_NET_MOBILE> {
    Q_OBJECT

public:
    explicit CNetMobileConfig(QWidget* parent = nullptr);
};
