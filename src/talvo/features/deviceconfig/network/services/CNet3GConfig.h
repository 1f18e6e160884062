#pragma once

#include "ConfigPage.h"

// The device's 3G dial-up link.
class CNet3GConfig : public ConfigPage<DCC_NET_3G> {
    Q_OBJECT

public:
    explicit CNet3GConfig(QWidget* parent = nullptr);
};
