#include "StreamLimits.h"

using records::isIndexOf;

namespace {

constexpr std::uint32_t kUpToCif = resolutionMask(RESOLUTION_CIF, RESOLUTION_QCIF);
constexpr std::uint32_t kUpToD1 = kUpToCif | resolutionMask(RESOLUTION_D1, RESOLUTION_HD1);
constexpr std::uint32_t kUpTo720P = kUpToD1 | resolutionMask(RESOLUTION_720P);

// By main resolution. These are not the configuration module's.
constexpr std::uint32_t kExtraResolutions[kResolutionCount] = {
    kUpToD1,                                                                    // D1
    kUpToCif | resolutionMask(RESOLUTION_HD1),                                  // HD1
    kUpToCif | resolutionMask(RESOLUTION_BCIF),                                 // BCIF
    kUpToCif,                                                                   // CIF
    resolutionMask(RESOLUTION_QCIF),                                            // QCIF
    resolutionMask(RESOLUTION_VGA, RESOLUTION_QVGA),                            // VGA
    resolutionMask(RESOLUTION_QVGA),                                            // QVGA
    resolutionMask(RESOLUTION_SVCD),                                            // SVCD
    resolutionMask(RESOLUTION_QQVGA),                                           // QQVGA
    resolutionMask(RESOLUTION_ND1),                                             // ND1
    kUpToD1,                                                                    // 960H
    kUpToD1,                                                                    // 720P
    kUpToD1,                                                                    // 960P
    kUpToD1,                                                                    // UXGA
    kUpTo720P,                                                                  // 1080P
    kUpTo720P,                                                                  // WUXGA
    kUpTo720P,                                                                  // 2.5M
    kUpTo720P,                                                                  // 3M
    ~0U,                                                                        // 5M: whatever the device offers
    kUpToCif | resolutionMask(RESOLUTION_D1, RESOLUTION_960H, RESOLUTION_720P), // 1080N
    kUpTo720P,                                                                  // 4M
    0,                                                                          // 6M
    0,                                                                          // 8M
    0,                                                                          // 12M
    0,                                                                          // 4K
    kUpToCif,                                                                   // 720N; the rest have none
};

// Devices compare powers as unsigned numbers, so an overdrawn budget ends at the cap too.
std::int64_t capped(std::int64_t power, std::int64_t cap)
{
    return static_cast<std::uint64_t>(power) < static_cast<std::uint64_t>(cap) ? power : cap;
}

} // namespace

StreamLimits::StreamLimits(const ENCODE_CONFIG_INFO& info, const records::EncodeSlot& slot)
    : m_info(info)
    , m_slot(slot)
    , m_main(slot.settings().MainFormat[0])
    , m_extra(slot.settings().ExtraFormat[0])
    , m_ntsc(info.generalInfo.videoStandard != VIDEO_STANDARD_PAL)
    , m_localCount(records::usedCount(info.analogCount, info.encodeAll.channels))
{
}

StreamLimits::Power StreamLimits::pixels(int resolution) const
{
    return isIndexOf(resolution, kResolutionSizes) ? kResolutionSizes[resolution].pixels(m_ntsc) : 0;
}

StreamLimits::Power StreamLimits::usedBy(const SDK_MEDIA_FORMAT& format) const
{
    return format.VideoEnable ? pixels(format.Video.Resolution) * format.Video.FPS : 0;
}

// A digital channel is encoded by another device, whose power the local channels do not draw on.
StreamLimits::Power StreamLimits::freePower() const
{
    const CONFIG_EncodeAbility& ability = m_info.encodeAbility;
    Power free = ability.MaxEncodePower;
    for (int other = 0; other < m_localCount && !m_slot.isDigital(); ++other) {
        const SDK_CONFIG_ENCODE& settings = m_info.encodeAll.channels[other];
        if (other != m_slot.entry)
            free -= usedBy(settings.MainFormat[0]) + usedBy(settings.ExtraFormat[0]);
    }
    const Power cap = isIndexOf(m_slot.entry, ability.ChannelMaxPower) ? ability.ChannelMaxPower[m_slot.entry] : 0;
    return cap != 0 ? capped(free, cap) : free;
}

StreamLimits::Power StreamLimits::extraPower() const
{
    const Power left = freePower() - usedBy(m_main);
    if (m_info.encodeAbility.PowerShareMode == 0 || m_localCount == 0 || m_slot.isDigital())
        return left;
    Power shared = m_info.encodeAbility.MaxEncodePower;
    for (int channel = 0; channel < m_localCount && m_info.supportDoubleStream; ++channel)
        shared -= usedBy(m_info.encodeAll.channels[channel].ExtraFormat[0]);
    return capped(left, shared / m_localCount);
}

StreamLimits::Limit StreamLimits::GetMaxResolAndRate(const SDK_VIDEO_FORMAT& video, Power power) const
{
    const Power frameCost = pixels(video.Resolution);
    if (power < 1 || frameCost == 0)
        return {video.Resolution, video.FPS};
    if (frameCost > power)
        return {-1, -1};

    int largest = video.Resolution;
    for (int candidate = 0; candidate < kResolutionCount; ++candidate) {
        if (pixels(candidate) > pixels(largest) && pixels(candidate) <= power)
            largest = candidate;
    }
    return {largest, static_cast<int>(std::min<Power>(power / frameCost, m_ntsc ? 30 : 25))};
}

StreamLimits::Limit StreamLimits::ofMain() const
{
    return GetMaxResolAndRate(m_main.Video, freePower());
}

StreamLimits::Limit StreamLimits::ofExtra() const
{
    return GetMaxResolAndRate(m_extra.Video, extraPower());
}

std::uint32_t StreamLimits::abilityMask() const
{
    const auto& masks = m_info.encodeAbility.ExtraImageSize;
    const int main = m_main.Video.Resolution;
    return isIndexOf(m_slot.entry, masks) && isIndexOf(main, masks[0]) ? masks[m_slot.entry][main] : 0;
}

int StreamLimits::clampedExtraResolution() const
{
    int largest = -1;
    for (int candidate = 0; candidate < kResolutionCount; ++candidate) {
        if ((abilityMask() & resolutionMask(candidate)) && pixels(candidate) > pixels(largest))
            largest = candidate;
    }
    const int present = m_extra.Video.Resolution;
    return largest >= 0 && pixels(present) > pixels(largest) ? largest : present;
}

std::uint32_t StreamLimits::extraResolutions() const
{
    if (!isIndexOf(m_main.Video.Resolution, kExtraResolutions))
        return 0;
    std::uint32_t mask = abilityMask() & kExtraResolutions[m_main.Video.Resolution];
    const int largest = ofExtra().resolution;
    for (int candidate = 0; candidate < kResolutionCount && largest >= 0; ++candidate) {
        if (pixels(candidate) > pixels(largest))
            mask &= ~resolutionMask(candidate);
    }
    return mask;
}
