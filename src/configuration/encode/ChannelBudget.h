// A device encodes all its channels on one set of DSPs, so each channel may use only what the others leave. This
// works out, in the record itself, what that means for one stream of one channel.
#pragma once

#include "encode/EncodeTables.h"
#include "records/config/EncoderBudget.h"

namespace ostrel {

struct EncoderTraits {
    int localCount;
    bool doubleStream;
    bool lowBitrate;
    bool fisheyeBitrate;
};

class ChannelBudget {
public:
    // The slot lies in `info` and is valid.
    ChannelBudget(ENCODE_CONFIG_INFO& info, const records::EncodeSlot& slot, const EncoderTraits& traits);

    // Sets the stream's bit rate from its quality. False when the tables have no rate for it.
    bool takeTableBitRate(EncodeStream stream, bool h265);
    // Keeps the cost per picture after a change of the frame rate.
    bool followFrameRate(EncodeStream stream, const SDK_VIDEO_FORMAT& previous);

    // On devices whose local channels must all have the same resolution and frame rate.
    void shareWithLocalChannels(EncodeStream stream);

    // Clamps the resolutions, notes the highest frame rate and the resolutions on offer, fills the first six places
    // of `list` (which may be null) and gives the stream's bit rate; negative for a quality out of range.
    int UpdateStreamValue(EncodeStream stream, int* list);

private:
    using Power = records::EncoderBudget::Power;
    using Rate = std::uint64_t; // kbit/s; a budget that is overdrawn wraps round and limits nothing
    using Limit = records::EncoderBudget::Limit;

    SDK_MEDIA_FORMAT& format(EncodeStream stream) const;
    RateTable tableFor(bool h265) const;
    Power pixels(int resolution) const { return m_budget.pixels(resolution); }
    int scaledToFrameRate(std::int64_t fullRate, int gop, int fps) const;

    Power GetUsedEnable(const SDK_MEDIA_FORMAT& media) const;
    Power usedByLocalChannels(EncodeStream stream) const;
    Power GetFreeDspPower() const;
    Power GetRealFreeDspPower() const;
    Power powerFor(EncodeStream stream, Power free) const;
    Rate GetFreeBitratePower() const;

    std::uint32_t offeredSizes(EncodeStream stream) const;
    void clampResolution(EncodeStream stream, std::uint32_t mask);
    void AddResolution(std::int32_t (&offered)[kResolutionCount], int largest, std::uint32_t mask) const;
    int updateBitRate(EncodeStream stream, Rate budget, int* list);

    ENCODE_CONFIG_INFO& m_info;
    const CONFIG_EncodeAbility& m_ability;
    records::EncodeSlot m_slot;
    EncoderTraits m_traits;
    records::EncoderBudget m_budget;
    int m_fullFps;
};

} // namespace ostrel
