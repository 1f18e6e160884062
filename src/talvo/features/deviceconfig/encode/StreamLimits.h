#pragma once

#include <records/config/Encode.h>

// What the encoder's power leaves for the two streams of one channel, as the record stands.
class StreamLimits {
public:
    struct Limit {
        int resolution; // the largest at one frame a second; both are -1 when the present one is too large
        int fps;        // the highest at the present resolution
    };

    StreamLimits(const ENCODE_CONFIG_INFO& info, const records::EncodeSlot& slot);

    Limit ofMain() const;
    Limit ofExtra() const;
    // The extra stream's resolution, brought down to the largest that the device has beside the main stream's.
    int clampedExtraResolution() const;
    // A mask of those to choose from.
    std::uint32_t extraResolutions() const;

private:
    using Power = std::int64_t; // pixels per second

    Power pixels(int resolution) const;
    Power usedBy(const SDK_MEDIA_FORMAT& format) const;
    Power freePower() const;
    Power extraPower() const;
    std::uint32_t abilityMask() const;
    Limit GetMaxResolAndRate(const SDK_VIDEO_FORMAT& video, Power power) const;

    const ENCODE_CONFIG_INFO& m_info;
    const records::EncodeSlot m_slot;
    const SDK_MEDIA_FORMAT& m_main;
    const SDK_MEDIA_FORMAT& m_extra;
    const bool m_ntsc;
    const int m_localCount;
};
