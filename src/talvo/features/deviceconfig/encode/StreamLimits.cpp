#include "StreamLimits.h"

using records::EncoderBudget;

StreamLimits::StreamLimits(const ENCODE_CONFIG_INFO& info, const records::EncodeSlot& slot)
    : m_info(info)
    , m_slot(slot)
    , m_budget(info, slot, records::kEncodePageRules)
    , m_main(slot.settings().MainFormat[0])
    , m_extra(slot.settings().ExtraFormat[0])
    , m_localCount(records::usedCount(info.analogCount, info.encodeAll.channels))
{
}

// A digital channel is encoded by another device, whose power the local channels do not draw on.
StreamLimits::Power StreamLimits::freePower() const
{
    const Power free = m_slot.isDigital() ? m_info.encodeAbility.MaxEncodePower
                                          : m_budget.leftBy(m_localCount, [](int) { return true; });
    return m_budget.cappedToChannel(free);
}

StreamLimits::Power StreamLimits::extraPower() const
{
    const Power left = freePower() - m_budget.usedBy(m_main);
    if (m_info.encodeAbility.PowerShareMode == 0 || m_localCount == 0 || m_slot.isDigital())
        return left;
    Power shared = m_info.encodeAbility.MaxEncodePower;
    for (int channel = 0; channel < m_localCount && m_info.supportDoubleStream; ++channel)
        shared -= m_budget.usedBy(m_info.encodeAll.channels[channel].ExtraFormat[0]);
    return EncoderBudget::capped(left, shared / m_localCount);
}

StreamLimits::Limit StreamLimits::ofMain() const
{
    return m_budget.limitAt({m_main.Video.Resolution, m_main.Video.FPS}, freePower());
}

StreamLimits::Limit StreamLimits::ofExtra() const
{
    return m_budget.limitAt({m_extra.Video.Resolution, m_extra.Video.FPS}, extraPower());
}

int StreamLimits::clampedExtraResolution() const
{
    const int largest = m_budget.largestOf(m_budget.extraSizesOfDevice(m_slot.entry));
    const int present = m_extra.Video.Resolution;
    return largest >= 0 && m_budget.pixels(present) > m_budget.pixels(largest) ? largest : present;
}

std::uint32_t StreamLimits::extraResolutions() const
{
    std::uint32_t mask = m_budget.extraSizes(m_slot.entry);
    const int largest = ofExtra().resolution;
    for (int candidate = 0; candidate < kResolutionCount && largest >= 0; ++candidate) {
        if (m_budget.pixels(candidate) > m_budget.pixels(largest))
            mask &= ~resolutionMask(candidate);
    }
    return mask;
}
