#pragma once

#include "records/config/CommandIds.h"

#include <functional>

namespace halden {

// One get or save, on its way to the configuration module.
struct ModuleCall {
    unsigned long login;
    int channel; // never negative
    int flag;
    char* data; // ours, and at least as long as the command's record

    template <typename Record>
    Record* record() const
    {
        return reinterpret_cast<Record*>(data);
    }
};

// What the configuration module is asked for each command. Both give the module's result, above 0 for a success.
struct CommandRoute {
    using Step = std::function<int(const ModuleCall&)>;
    enum Kind {
        Settings, // a save writes back what a get has read
        Request,  // a save stands by itself
    };

    DeviceConfigCommand id;
    Step get; // empty when the command has no such direction
    Step save = {};
    Kind kind = Settings;
};

// Null for an id that names nothing.
const CommandRoute* findCommandRoute(int id);

// With this flag a device search is of the older kind, whose answer is a LocalDeviceList.
constexpr int kOlderSearchFlag = -1;

} // namespace halden
