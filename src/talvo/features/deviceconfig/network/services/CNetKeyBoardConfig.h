#pragma once

#include "ConfigPage.h"

// The network keyboard: on or off, and the transfer protocol, port, keyboard protocol and address, chosen from what
// the device offers.
class CNetKeyBoardConfig : public ConfigPage<DCC_NET_KEYBOARD> {
    Q_OBJECT

public:
    explicit CNetKeyBoardConfig(QWidget* parent = nullptr);

private:
    void prepare() override;

    QComboBox* m_transfer;
    QComboBox* m_protocol;
};
