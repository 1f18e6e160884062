#include "core/SaveSequence.h"

namespace ostrel {

void SaveSequence::writeBytes(DeviceBlock::Id id, const char* data, long size, int channel)
{
    if (m_failed)
        return;
    m_last = m_item.SaveConfigInfo(id, data, size, channel);
    if (m_last == ConfigResult::NeedsRestart) {
        m_needsRestart |= m_rule.restart == SaveRule::Reported;
        m_failed = m_rule.restart == SaveRule::Final;
    } else {
        m_failed = m_last < 0 || (m_last == 0 && !m_rule.zeroGoesOn);
    }
}

} // namespace ostrel
