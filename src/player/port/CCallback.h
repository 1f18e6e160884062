// A port's callbacks. Any thread may replace one while another is calling it.
#pragma once

#include "VidroTypes.h"
#include "base/Media.h"
#include "base/Threading.h"

#include <atomic>

namespace vidro {

// Function and user value are stored as one entry, so a call cannot pair the function of one set
// with the value of another. A slot that is empty or set to null swallows the call.
template <typename Function>
class CallbackSlot {
public:
    void set(Function function, long user = 0) { m_entry.set({function, user}); }
    bool isSet() const { return m_entry.get().function != nullptr; }

    // The user's value goes last, where the callback has one.
    template <typename... Arguments>
    void operator()(Arguments... arguments) const
    {
        // Works on a copy, so a set made during the call cannot change what is being called. The
        // replaced function may therefore still run shortly after set has returned.
        const Entry entry = m_entry.get();
        if (!entry.function)
            return;
        // Chosen at compile time from the signature: a function that accepts the arguments as they
        // are gets no user value.
        if constexpr (std::is_invocable_v<Function, Arguments...>)
            entry.function(arguments...);
        else
            entry.function(arguments..., entry.user);
    }

private:
    struct Entry {
        Function function = nullptr;
        long user = 0;
    };
    Guarded<Entry> m_entry;
};

// Tells once that the unread bytes have fallen to a threshold, and again only after it was re-armed.
class SourceBufferAlarm {
public:
    void set(unsigned long threshold, SourceBufCallBack function, long user)
    {
        // Arming is left as it was: a function set after the alarm has gone off stays silent until
        // ResetSourceBufFlag.
        m_threshold = threshold;
        m_slot.set(function, user);
    }

    void ProcessSourceBuf(long port, unsigned long remaining)
    {
        // The exchange must come last, or a check above the threshold, or without a callback,
        // would use up the arming. With a threshold of 1000, 900 unread bytes fire and 800 then
        // stay silent.
        if (remaining <= m_threshold && m_slot.isSet() && m_armed.exchange(false)) {
            // Noted before the call, so that the callback itself can already re-arm.
            m_hasFired = true;
            m_slot(port, remaining);
        }
    }

    bool ResetSourceBufFlag()
    {
        // Refused until the alarm has gone off once. That mark is not taken back, so later calls
        // succeed even when still armed.
        if (!m_slot.isSet() || !m_hasFired)
            return false;
        m_armed = true;
        return true;
    }

private:
    CallbackSlot<SourceBufCallBack> m_slot;
    std::atomic<unsigned long> m_threshold{0};
    std::atomic<bool> m_armed{true};
    std::atomic<bool> m_hasFired{false};
};

struct CCallback {
    explicit CCallback(long portNumber)
        : port(portNumber)
    {
    }

    void ProcessDec(std::uint8_t* data, std::size_t size, FRAME_INFO info, long playedFrames) const
    {
        // The callback gets the address of this call's own copy of info, which is gone afterwards.
        decode(port, reinterpret_cast<char*>(data), static_cast<long>(size), &info, playedFrames);
    }
    void ProcessDisplay(const Picture& picture, long playedMs) const
    {
        display(port, reinterpret_cast<char*>(picture.data), static_cast<long>(picture.size.bytes()),
                picture.size.width, picture.size.height, playedMs, VIDRO_FORMAT_YUV420);
    }
    void ProcessAudio(const PCMFrame& block, long playedMs) const
    {
        audio(port, block.data, static_cast<long>(block.length), playedMs, block.bitsPerSample);
    }
    void ProcessFileRef() const { indexReady(port); }
    void ProcessEncChange() const { sizeChanged(port); }
    void ProcessFileEnd() const { fileEnd(port); }
    void ProcessDemux(H264_FRAME_INFO& frame) const { demux(port, &frame); }

    const long port;
    CallbackSlot<DecCallBack> decode;
    CallbackSlot<DisplayCallBack> display;
    CallbackSlot<DrawFun> draw; // never called
    CallbackSlot<FileRefCallBack> indexReady;
    SourceBufferAlarm sourceBuffer;
    CallbackSlot<AudioCallBack> audio;
    CallbackSlot<VerifyCallBack> verify; // never called
    CallbackSlot<ImageSizeChangeCallBack> sizeChanged;
    CallbackSlot<FileEndCallBack> fileEnd;
    CallbackSlot<DemuxCallBack> demux;
};

} // namespace vidro
