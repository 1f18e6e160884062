// A block that crosses the callback once per login, until the caches are refreshed.
#pragma once

#include "core/DeviceLink.h"

namespace ostrel {

template <class Block, DeviceBlock::Id Id, int DefaultChannel = 0, int LeastSuccess = 1>
class CachedBlock {
public:
    // The bytes of the last good read, valid or not; zeros before it.
    const Block& bytes() const { return m_block; }
    void replace(const Block& block) { m_block = block; }
    void invalidate() { m_valid = false; }

    // Reads the device unless the cache is valid. Null when that fails.
    const Block* fetch(const DeviceLink& link, int channel = DefaultChannel)
    {
        if (!m_valid && link.getCfg)
            m_valid = reread(link, channel) >= LeastSuccess;
        return m_valid ? &m_block : nullptr;
    }

    // Leaves the validity alone, and the bytes too when the read fails.
    int reread(const DeviceLink& link, int channel = DefaultChannel)
    {
        Block fresh = m_block;
        const int result = link.get(Id, channel, &fresh, sizeof fresh);
        if (result >= LeastSuccess)
            m_block = fresh;
        return result;
    }

private:
    Block m_block{};
    bool m_valid = false;
};

} // namespace ostrel
