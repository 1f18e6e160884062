#pragma once

#include "ConfigPage.h"

// The device's cloud service: its switch, its connection and the codes of its cloud ID and of the phone apps.
class CNetQZCloudConfig : public ConfigPage<DCC_NET_CLOUD> {
    Q_OBJECT

public:
    explicit CNetQZCloudConfig(QWidget* parent = nullptr);

private:
    struct CodeLabels {
        QLabel* caption;
        QLabel* picture;
    };

    void fill() override;
    void showStatus();
    void showCode(const CodeLabels& labels, const tagHalden_DimenCode& code);

    QLabel* m_statusCaption;
    QLabel* m_status;
    CodeLabels m_iPhoneCode;
    CodeLabels m_androidCode;
    CodeLabels m_idCode;
    // The device whose codes are shown, so that another device's never stay.
    std::optional<std::pair<long, int>> m_codesOf;
};
