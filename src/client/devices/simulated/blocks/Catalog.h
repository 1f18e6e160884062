// Every block that a simulated device can be asked for: its shape, who may change it, and what it holds as it leaves
// the factory.
#pragma once

#include "records/config/DeviceBlock.h"
#include "records/config/Maintenance.h"

#include <functional>

namespace halden::sim {

class Settings;

// Blocks that are restored together and need the same right.
struct BlockGroup {
    const char* right = nullptr; // null for what only the device itself fills
    ConfigFlag RESUME_SELECTION::*restoredBy = nullptr;
    bool holdsSecrets = false; // reading needs the right too
    bool exported = true;
};

struct BlockKind {
    enum Shape {
        Single,
        PerChannel, // one entry is read and written at a time
        Table,      // read whole, and written whole or by entry
    };
    enum Extent { One, AnalogChannels, DigitalChannels, AllChannels, AlarmInputs };

    DeviceBlock::Id id;
    const char* name; // for the log
    BlockGroup group;
    Shape shape;
    Extent extent;
    std::size_t entrySize;
    std::function<void(const Settings&, int index, void* zeroedEntry)> fill;
};

// Null for a block that simulated devices do not have.
const BlockKind* findBlockKind(int id);

} // namespace halden::sim
