#pragma once

#include <records/config/EncoderBudget.h>

// What the encoder's power leaves for the two streams of one channel, as the record stands, by the encode page's
// rules: the main stream may take all that the other channels leave, the extra stream what the main one leaves.
class StreamLimits {
public:
    using Limit = records::EncoderBudget::Limit;

    StreamLimits(const ENCODE_CONFIG_INFO& info, const records::EncodeSlot& slot);

    Limit ofMain() const;
    Limit ofExtra() const;
    // The extra stream's resolution, brought down to the largest that the device has beside the main stream's.
    int clampedExtraResolution() const;
    // A mask of those to choose from.
    std::uint32_t extraResolutions() const;

private:
    using Power = records::EncoderBudget::Power;

    Power freePower() const;
    Power extraPower() const;

    const ENCODE_CONFIG_INFO& m_info;
    const records::EncodeSlot m_slot;
    const records::EncoderBudget m_budget;
    const SDK_MEDIA_FORMAT& m_main;
    const SDK_MEDIA_FORMAT& m_extra;
    const int m_localCount;
};
