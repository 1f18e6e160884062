#pragma once

#include <records/config/Network.h>

#include <QString>

class QWidget;

// The ports of a network record that a page may show, each in a control of its own or in none (null).
struct PortControls {
    QWidget* tcp = nullptr;
    QWidget* http = nullptr;
    QWidget* rtsp = nullptr;
    QWidget* onvif = nullptr;
};

// The ports of a device's network record must differ from each other and from the three that the device keeps for
// itself. Shows the notice of the first conflict, translated in `context`, and focuses the first port that it names
// among those that the page shows; true when there is none.
bool portsAreFree(const NET_CONFIG_INFO& record, const char* context, const PortControls& controls);
