#pragma once

#include "ConfigPage.h"

// The phones that the device sends its messages to.
class CNetPhoneConfig : public ConfigPage<DCC_NET_PHONE> {
    Q_OBJECT

public:
    explicit CNetPhoneConfig(QWidget* parent = nullptr);
};
