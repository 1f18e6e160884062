#pragma once

#include <records/config/Network.h>

#include <QString>

// The ports of a device's network record must differ from each other and from the three that the device keeps for
// itself. Returns the notice for the first conflict, translated in `context`, or an empty text.
QString portConflict(const NET_CONFIG_INFO& record, const char* context);
