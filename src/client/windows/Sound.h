#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace halden {

// Mono samples, borrowed: unsigned when of 8 bits, else signed and little-endian.
struct PcmView {
    const char* data = nullptr;
    int size = 0;
    int bitsPerSample = 16;
    int sampleRate = 8000;
};

// This computer's speaker and microphone, served by a thread that starts on first use. No call waits for the sound
// system, and without a speaker the sound goes nowhere.
class Sound {
public:
    // The sources that can be heard at the same time.
    enum class Voice { Live, Recorded, Talk };
    // Takes 8 kHz samples, on the sound thread.
    using Listener = std::function<void(const std::int16_t* samples, std::size_t count)>;

    Sound();
    ~Sound();

    // Sound that gets more than a second ahead of the speaker is dropped.
    void play(Voice voice, const PcmView& pcm);
    void silence(Voice voice);

    void openMicrophone(Listener listener, std::function<void()> whenMissing);
    void closeMicrophone();

private:
    class Hardware;
    Hardware& hardware();

    std::once_flag m_started;
    std::unique_ptr<Hardware> m_hardware;
};

} // namespace halden
