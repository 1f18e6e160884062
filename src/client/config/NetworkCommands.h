// The network commands whose records the configuration module does not have, and which are put together here.
#pragma once

#include "config/CommandTable.h"

namespace halden {

// With the code of the device's cloud id. There are no phone applications, so their codes have size 0.
int getCloud(const ModuleCall& call);

int getDdns(const ModuleCall& call);
// These two concern the customer service. The second succeeds with one of that service's negative answer codes.
int getDdnsStatus(const ModuleCall& call);
int applyDdns(const ModuleCall& call);

} // namespace halden
