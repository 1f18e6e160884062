#pragma once

#include <records/config/Network.h>

#include <QString>

// The ports of a device's network record must differ from each other and from the three that the device keeps for
// itself. Shows the notice of the first conflict, translated in `context`; true when there is none.
bool portsAreFree(const NET_CONFIG_INFO& record, const char* context);
