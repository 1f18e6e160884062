#pragma once

#include "ConfigPage.h"

class EntryChooser;
class QToolButton;

// The device's dynamic DNS: an entry for each type that it offers. The customer's own service registers its domain at
// once through "APPly" and shows the device's MAC address and the registration's status.
class CNetDDNSConfig : public ConfigPage<DCC_NET_DDNS> {
    Q_OBJECT

public:
    explicit CNetDDNSConfig(QWidget* parent = nullptr);

private:
    void onSelectDDNS(int entry);
    void onBtnApply();
    void onApplied(int result);
    void askStatus();
    void showStatus(const tagHalden_DDNSStatus& status);

    void fill() override;
    bool isCustomerType(int entry);

    EntryChooser* m_types;
    QLineEdit* m_domain;
    QCheckBox* m_enable;
    QToolButton* m_apply;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLabel* m_notes;
    QLabel* m_domainSuffix;
    QLabel* m_mac;
    QLabel* m_status;
    // The domain at the last status query, which a refused name gives way to.
    QString m_domainAsked;
};
