// A device encodes all its local channels on one set of DSPs, so each channel may use only what the others leave. The
// configuration module and the encode page both count that here, in pixels per second, each under its own rules.
#pragma once

#include "records/config/Encode.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace records {

// The extra stream's resolutions beside each main resolution.
using ExtraSizeTable = std::array<std::uint32_t, kResolutionCount>;

namespace detail {

inline constexpr std::uint32_t kUpToCif = resolutionMask(RESOLUTION_CIF, RESOLUTION_QCIF);
inline constexpr std::uint32_t kUpToD1 = kUpToCif | resolutionMask(RESOLUTION_D1, RESOLUTION_HD1);
inline constexpr std::uint32_t kUpTo720P = kUpToD1 | resolutionMask(RESOLUTION_720P);
inline constexpr std::uint32_t kWithWsvga = kUpTo720P | resolutionMask(RESOLUTION_WSVGA);

constexpr int k3M = 17, k5M = 18, k1080N = 19, k4M = 20;

// What the encode page offers differs in a few rows; a device may narrow it further.
constexpr ExtraSizeTable encodePageExtraSizes(ExtraSizeTable sizes)
{
    sizes[RESOLUTION_1080P] = sizes[k3M] = sizes[k4M] = kUpTo720P; // no WSVGA
    sizes[k5M] = ~0U;                                              // whatever the device offers
    sizes[k1080N] |= resolutionMask(RESOLUTION_720P);
    return sizes;
}

} // namespace detail

// clang-format off
inline constexpr ExtraSizeTable kDeviceExtraSizes = {
    detail::kUpToD1,                                                                // D1
    detail::kUpToCif | resolutionMask(RESOLUTION_HD1),                              // HD1
    detail::kUpToCif | resolutionMask(RESOLUTION_BCIF),                             // BCIF
    detail::kUpToCif,                                                               // CIF
    resolutionMask(RESOLUTION_QCIF),                                                // QCIF
    resolutionMask(RESOLUTION_VGA, RESOLUTION_QVGA),                                // VGA
    resolutionMask(RESOLUTION_QVGA),                                                // QVGA
    resolutionMask(RESOLUTION_SVCD),                                                // SVCD
    resolutionMask(RESOLUTION_QQVGA),                                               // QQVGA
    resolutionMask(RESOLUTION_ND1),                                                 // ND1
    detail::kUpToD1, detail::kUpToD1, detail::kUpToD1, detail::kUpToD1,             // 960H to UXGA
    detail::kWithWsvga,                                                             // 1080P
    detail::kUpTo720P, detail::kUpTo720P,                                           // WUXGA, 2.5M
    detail::kWithWsvga,                                                             // 3M
    detail::kUpTo720P,                                                              // 5M
    detail::kUpToCif | resolutionMask(RESOLUTION_D1, RESOLUTION_960H),              // 1080N
    detail::kWithWsvga,                                                             // 4M
    0, 0, 0, 0,                                                                     // 6M to 4K
    detail::kUpToCif,                                                               // 720N; the rest have none
};
// clang-format on
inline constexpr ExtraSizeTable kEncodePageExtraSizes = detail::encodePageExtraSizes(kDeviceExtraSizes);

// Where the configuration module and the encode page count differently.
struct EncoderRules {
    const ExtraSizeTable& extraSizes;
    int countedResolutions; // those from this index on cost nothing
};

inline constexpr EncoderRules kDeviceEncoderRules{kDeviceExtraSizes, RESOLUTION_WSVGA + 1};
inline constexpr EncoderRules kEncodePageRules{kEncodePageExtraSizes, kResolutionCount};

// The budget of the channel in `slot`, over the record that holds it.
class EncoderBudget {
public:
    using Power = std::int64_t; // pixels per second; negative when the others use more than there is
    struct Limit {
        int resolution; // the largest at one frame a second; both are -1 when the present one is too large
        int fps;        // the highest at the present resolution
    };

    EncoderBudget(const ENCODE_CONFIG_INFO& info, const EncodeSlot& slot, const EncoderRules& rules)
        : m_info(info)
        , m_slot(slot)
        , m_rules(rules)
        , m_ntsc(info.generalInfo.videoStandard != VIDEO_STANDARD_PAL)
    {
    }

    bool isNtsc() const { return m_ntsc; }
    int fullFps() const { return m_ntsc ? 30 : 25; }

    Power pixels(int resolution) const
    {
        return resolution >= 0 && resolution < m_rules.countedResolutions ? kResolutionSizes[resolution].pixels(m_ntsc)
                                                                          : 0;
    }
    Power usedBy(const SDK_MEDIA_FORMAT& format) const
    {
        return format.VideoEnable ? pixels(format.Video.Resolution) * format.Video.FPS : 0;
    }
    // What the encoder leaves after the streams of the first `count` channels of the slot's device but this one;
    // `countsMain` says whether a channel's main stream counts.
    template <class CountsMain>
    Power leftBy(int count, CountsMain countsMain) const
    {
        Power free = m_info.encodeAbility.MaxEncodePower;
        for (int other = 0; other < usedCount(count, m_slot.all->channels); ++other) {
            if (other == m_slot.entry)
                continue;
            const SDK_CONFIG_ENCODE& settings = m_slot.all->channels[other];
            if (countsMain(other))
                free -= usedBy(settings.MainFormat[0]);
            free -= usedBy(settings.ExtraFormat[0]);
        }
        return free;
    }
    // No more than the device allows this channel, when it says.
    Power cappedToChannel(Power free) const
    {
        const auto& caps = m_info.encodeAbility.ChannelMaxPower;
        const std::uint32_t cap = isIndexOf(m_slot.entry, caps) ? caps[m_slot.entry] : 0;
        return cap != 0 ? capped(free, cap) : free;
    }
    // Devices compare powers as unsigned numbers, so an overdrawn budget ends at the cap too.
    static Power capped(Power power, std::uint64_t cap)
    {
        return static_cast<Power>(std::min(static_cast<std::uint64_t>(power), cap));
    }

    // The highest frame rate at the present resolution, and the largest resolution at one frame a second. A power
    // below 1 limits nothing.
    Limit limitAt(Limit present, Power power) const
    {
        const Power cost = pixels(present.resolution);
        if (power <= 0 || cost == 0)
            return present;
        if (cost > power)
            return {-1, -1};
        Limit limit{present.resolution, static_cast<int>(std::min<Power>(power / cost, fullFps()))};
        for (int resolution = 0; resolution < kResolutionCount; ++resolution) {
            if (pixels(resolution) > pixels(limit.resolution) && pixels(resolution) <= power)
                limit.resolution = resolution;
        }
        return limit;
    }
    // The first of the largest in the mask, or -1.
    int largestOf(std::uint32_t mask) const
    {
        int largest = -1;
        for (int resolution = 0; resolution < kResolutionCount; ++resolution) {
            if ((mask & resolutionMask(resolution)) && pixels(resolution) > pixels(largest))
                largest = resolution;
        }
        return largest;
    }
    // The extra stream's resolutions that the device offers beside the main stream's, in the row of its ability.
    std::uint32_t extraSizesOfDevice(int abilityRow) const
    {
        const auto& masks = m_info.encodeAbility.ExtraImageSize;
        const int main = m_slot.settings().MainFormat[0].Video.Resolution;
        return isIndexOf(abilityRow, masks) && isIndexOf(main, masks[0]) ? masks[abilityRow][main] : 0;
    }
    // Those of them that the rules' table offers too.
    std::uint32_t extraSizes(int abilityRow) const
    {
        const int main = m_slot.settings().MainFormat[0].Video.Resolution;
        return main >= 0 && main < kResolutionCount ? extraSizesOfDevice(abilityRow) & m_rules.extraSizes[main] : 0;
    }

private:
    const ENCODE_CONFIG_INFO& m_info;
    EncodeSlot m_slot;
    const EncoderRules& m_rules;
    bool m_ntsc;
};

} // namespace records
