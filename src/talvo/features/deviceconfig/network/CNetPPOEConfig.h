#pragma once

#include "ConfigPage.h"

// The device's PPPoE dial-up: on or off, its account, and the address that the record carries.
class CNetPPOEConfig : public ConfigPage<DCC_NET_PPPOE> {
    Q_OBJECT

public:
    explicit CNetPPOEConfig(QWidget* parent = nullptr);

private:
    void fill() override;

    // The address can be edited only after a record that has PPPoE on, until the box is next clicked.
    bool m_addressEditable = false;
};
