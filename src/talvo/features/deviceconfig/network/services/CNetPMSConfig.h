#pragma once

#include "ConfigPage.h"

class QLabel;

// The device's push messages: on or off. The server, its port and the count of subscribed phones stay hidden; the
// subscribed phones can be cleared.
class CNetPMSConfig : public ConfigPage<DCC_NET_PMS> {
    Q_OBJECT

public:
    explicit CNetPMSConfig(QWidget* parent = nullptr);

    // Asks the device to forget every phone subscribed to its messages.
    void onbtnClear();

private:
    QLabel* m_subscribers;
};
