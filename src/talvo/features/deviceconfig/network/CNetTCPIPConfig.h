#pragma once

#include "ConfigPage.h"
#include "PortConflict.h"

class CMyIpAddrEdit;

// The device's IPv4 address, mask, gateway, DNS servers and ports, its DHCP switch and its transmission policy.
class CNetTCPIPConfig : public ConfigPage<DCC_NET_COMMON> {
    Q_OBJECT

public:
    explicit CNetTCPIPConfig(QWidget* parent = nullptr);

private:
    CMyIpAddrEdit* addressEdit(const QString& name, const QString& message, NetworkIPv4& field);

    void prepare() override;
    void fill() override;
    bool store() override;

    QComboBox* m_interfaces;
    QCheckBox* m_dhcp;
    QComboBox* m_policy;
    PortControls m_ports;
};
