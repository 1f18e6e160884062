#pragma once

#include "ConfigPage.h"

// The device's account on a DAS server.
class CNetDASConfig : public ConfigPage<DCC_NET_DAS> {
    Q_OBJECT

public:
    explicit CNetDASConfig(QWidget* parent = nullptr);
};
