#pragma once

#include "ConfigPage.h"

// Setting the device's clock from a time server.
class CNetNTPConfig : public ConfigPage<DCC_NET_NTP> {
    Q_OBJECT

public:
    explicit CNetNTPConfig(QWidget* parent = nullptr);
};
