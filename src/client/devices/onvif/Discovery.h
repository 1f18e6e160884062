// Finds standard cameras by WS-Discovery.
#pragma once

#include "Blocking.h"
#include "devices/DeviceTypes.h"

#include <QHostAddress>
#include <QStringList>

#include <vector>

namespace halden::onvif {

// Probes on the named interfaces, or on all for an empty list, and listens for as long as the patience lasts.
std::vector<FoundDevice> discover(AddressFamily family, const QStringList& interfaces, const Patience& patience);

// The cameras in an answer to the probe with this id. Their addresses are of the sender's family.
std::vector<FoundDevice> readProbeMatches(const QByteArray& datagram, const QString& probeId,
                                          const QHostAddress& sender);

} // namespace halden::onvif
