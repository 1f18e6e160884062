/*
 * Computes four seconds of A-law sound at the first call, then lets every microphone step through
 * that one loop at its own position, one frame at a time.
 */
#include "Microphone.h"

#include <cmath>
#include <random>

namespace halden::sim {

namespace {

constexpr std::size_t kSampleRate = 8000;
constexpr std::size_t kFrameSamples = kSampleRate * Microphone::kFrameLength.count() / 1000;

std::uint8_t toALaw(int sample)
{
    // 1000 gives magnitude 125, segment 2 and step 15, so 0x2f, which the mask turns into 0xfa.
    // The extra -1 maps -1 to magnitude 0, as for 0.
    const int magnitude = (sample < 0 ? -sample - 1 : sample) >> 3;
    int segment = 0;
    while (segment < 7 && magnitude >= 32 << segment)
        ++segment;
    const int step = (magnitude >> std::max(segment, 1)) & 0x0f;
    return static_cast<std::uint8_t>((segment << 4 | step) ^ (sample < 0 ? 0x55 : 0xd5));
}

double chime(double seconds, double hertz)
{
    return seconds < 0 ? 0
                       : std::min(1.0, seconds * 100) * std::exp(-4 * seconds) * std::sin(2 * M_PI * hertz * seconds);
}

const std::vector<std::uint8_t>& soundLoop()
{
    static const auto loop = [] {
        std::vector<std::uint8_t> samples(4 * kSampleRate);
        std::minstd_rand random;
        double wind = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double seconds = static_cast<double>(i) / kSampleRate;
            // The wind stays below 50 / 0.03, about 1667, so with both chimes the sum fits 16
            // bits.
            wind = 0.97 * wind + (static_cast<double>(random() % 101) - 50);
            samples[i] = toALaw(static_cast<int>(wind + 3000 * (chime(seconds, 660) + chime(seconds - 0.4, 523))));
        }
        return samples;
    }();
    return loop;
}

} // namespace

Frame Microphone::listen(std::time_t time)
{
    // The loop holds 32000 samples, exactly 100 frames of 320, so no frame runs past its end.
    const Bytes samples{&soundLoop()[m_position], kFrameSamples};
    m_position = (m_position + kFrameSamples) % soundLoop().size();
    return m_packer.audio(AudioCodec::ALaw, samples, time);
}

} // namespace halden::sim
