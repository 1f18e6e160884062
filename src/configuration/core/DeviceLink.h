// The two callbacks of a login: the only way from this module to a device.
#pragma once

#include "OstrelCallbacks.h"
#include "records/config/DeviceBlock.h"
#include "records/config/Results.h"

#include <cstdint>

namespace ostrel {

struct DeviceLink {
    GetConfigCallBack getCfg = nullptr;
    SetConfigCallBack setCfg = nullptr;
    unsigned long user = 0;

    int get(unsigned long block, int channel, void* buffer, long size, unsigned long* length = nullptr) const
    {
        return getCfg ? getCfg(block, widened(channel), static_cast<char*>(buffer), size, user, length)
                      : ConfigResult::NotServed;
    }

    int set(unsigned long block, int channel, const void* data, long size, unsigned long* result = nullptr) const
    {
        // The callback only reads the data, though its type does not say so.
        auto* bytes = static_cast<char*>(const_cast<void*>(data));
        return setCfg ? setCfg(block, widened(channel), bytes, size, user, result) : ConfigResult::NoEffect;
    }

private:
    // Callbacks read the channel from the low half and expect the high half to be zero.
    static unsigned long widened(int channel) { return static_cast<std::uint32_t>(channel); }
};

} // namespace ostrel
