#pragma once

#include "ConfigPage.h"

// Whether the device's RTSP service runs, and on which port. It edits the RTSP block of the network record.
class CNetRTSPConfig : public ConfigPage<DCC_NET_RTSP> {
    Q_OBJECT

public:
    explicit CNetRTSPConfig(QWidget* parent = nullptr);

private:
    bool store() override;

    QLineEdit* m_port;
};
