// Where each network service lies on the device and in NET_SERVICE_INFO.
#pragma once

#include "records/config/DeviceBlock.h"
#include "records/config/NetServices.h"

namespace ostrel {

struct ServiceBlock {
    enum Use {
        Savable,
        ReadOnly,
        Alone, // read-only, and without a place in NET_SERVICE_INFO
    };

    NetService::Index index;
    DeviceBlock::Id id;
    Use use;
    std::size_t offset;
    long size;
};

// For a service of several blocks, its main one. Null for an index without a block.
const ServiceBlock* findService(int index);

// The Wi-Fi service's first block, which has no index of its own.
extern const ServiceBlock kWifiDhcp;

} // namespace ostrel
