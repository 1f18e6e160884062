#pragma once

#include "ConfigPage.h"

// The device's main and extra platform servers.
class CNetGodEyeConfig : public ConfigPage<DCC_NET_GOD_EYE> {
    Q_OBJECT

public:
    explicit CNetGodEyeConfig(QWidget* parent = nullptr);
};
