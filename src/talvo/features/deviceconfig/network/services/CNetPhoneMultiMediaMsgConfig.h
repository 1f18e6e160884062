#pragma once

#include "ConfigPage.h"

// Multimedia messages: the phones, the gateway and the message centre.
class CNetPhoneMultiMediaMsgConfig : public ConfigPage<DCC_NET_PHONE_MMS> {
    Q_OBJECT

public:
    explicit CNetPhoneMultiMediaMsgConfig(QWidget* parent = nullptr);
};
