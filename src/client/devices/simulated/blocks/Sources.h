// The cameras behind a simulated recorder's digital channels. A recorder comes with one camera of its own for each,
// on a network that nobody else sees; any other device of the site can be a source too.
#pragma once

#include "devices/Result.h"
#include "records/config/Channels.h"

namespace halden::sim {

class Settings;
class Unit;

namespace sources {

struct Source {
    std::string_view state; // as the status block words it
    int viewpoint = 0;
    int remoteChannel = 0;
    Unit* device = nullptr; // another device of the site; none for a camera of the recorder's own

    bool isConnected() const { return state == kChannelConnected; }
};

// What a digital channel is connected to at this moment.
Source resolve(const Settings& settings, int digitalIndex);

void factorySources(const Settings& settings, int digitalIndex, tagHalden_NetDecorderChannelV3& entry);
void status(const Settings& settings, int digitalIndex, tagHalden_NetDecorderChnStatus& entry);

// Fills the list of either search, whichever fits the size.
Result<std::size_t> search(const Settings& settings, int protocol, char* buffer, std::size_t size);
Status readdress(const Settings& settings, const SDK_IPSetCfg& request);

} // namespace sources
} // namespace halden::sim
