// The writes of one save. After the first failure it sends nothing more, and that failure is its result.
#pragma once

#include "core/CConfigBase.h"

namespace ostrel {

// What a save makes of the two answers that are neither a plain success nor a plain failure.
struct SaveRule {
    enum Restart {
        Reported, // the save goes on and ends with NeedsRestart
        Passed,   // the save goes on as after a success
        Final,    // the save ends there
    };

    Restart restart = Reported;
    bool zeroGoesOn = false;
};

class SaveSequence {
public:
    // `idleResult` is the result when nothing gets written.
    explicit SaveSequence(CConfigBase& item, int idleResult, SaveRule rule = {})
        : m_item(item)
        , m_rule(rule)
        , m_last(idleResult)
    {
    }

    void setRule(SaveRule rule) { m_rule = rule; }

    void writeBytes(DeviceBlock::Id id, const char* data, long size, int channel = DeviceBlock::kWholeDevice);

    template <class Block>
    void write(DeviceBlock::Id id, const Block& block, int channel = DeviceBlock::kWholeDevice)
    {
        writeBytes(id, reinterpret_cast<const char*>(&block), sizeof block, channel);
    }

    // For a block whose failed read does not fail the get: the device keeps what we could not read.
    template <class Block>
    void writeUnlessUnread(DeviceBlock::Id id, const Block& block)
    {
        if (!m_item.isUnread(id))
            write(id, block);
    }

    // Entry i goes to channel i.
    template <class Entry, std::size_t N>
    void writeEach(DeviceBlock::Id id, const Entry (&entries)[N], int count)
    {
        for (int channel = 0; channel < records::usedCount(count, entries); ++channel)
            write(id, entries[channel], channel);
    }

    bool failed() const { return m_failed; }
    int result() const { return m_needsRestart && !m_failed ? ConfigResult::NeedsRestart : m_last; }

private:
    CConfigBase& m_item;
    SaveRule m_rule;
    int m_last;
    bool m_failed = false;
    bool m_needsRestart = false;
};

} // namespace ostrel
