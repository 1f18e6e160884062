// Video and sound from a device: live streams push their frames, recordings are read.
#pragma once

#include "Result.h"

#include <cstddef>
#include <cstdint>
#include <ctime>

namespace halden {

enum class StreamKind { Main = 0, Extra = 1 };

// One whole frame in the 00 00 01 Fx framing, header included. Key frames carry the parameter sets.
struct Frame {
    enum class Kind { Key, Predicted, Audio };

    Kind kind = Kind::Key;
    const std::uint8_t* data = nullptr; // borrowed: copy what is to be kept
    std::size_t size = 0;
    std::time_t time = 0; // seconds since 1970
};

// Receives a stream on that stream's own thread, perhaps before the call that opens it has returned.
// A sink returns quickly and never destroys its stream from inside a call.
class FrameSink {
public:
    virtual ~FrameSink() = default;

    // A video stream's first frame is a key frame; its arrival is the sign that the stream has opened.
    virtual void onFrame(const Frame& frame) = 0;

    // The stream could not be opened, or has broken off; nothing follows. When the whole device is
    // lost, DeviceListener::onConnectionLost comes first and then this, with Error::Offline.
    virtual void onEnded(Error reason) = 0;
};

// A running stream. Destroying it stops it promptly, and its sink is not called afterwards. The
// destructor waits for a sink call in progress: hold no lock that the sink takes. May outlive its device.
class Stream {
public:
    virtual ~Stream() = default;
};

// A conversation: the device's microphone arrives at the sink as audio frames.
class Talk : public Stream {
public:
    // Plays 8 kHz mono samples on the device's speaker. Does not block.
    virtual Status send(const std::int16_t* samples, std::size_t count) = 0;
};

// Reads a recording as fast as it is asked to: playback paces it, pauses by not reading and seeks by
// opening another. Starts with a key frame. For one thread at a time; may outlive its device.
class RecordReader {
public:
    virtual ~RecordReader() = default;

    // The next frame, valid until the next call; none at the end. An error means that it broke off.
    virtual Result<std::optional<Frame>> read() = 0;
};

} // namespace halden
