#pragma once

#include <mutex>

// Logs the start and the stop of playback. It remembers the last playback, since the report that one has reached
// its end names neither device nor source. For any thread.
class PlaybackLog {
public:
    enum Source { NoSource = -1, LocalSource = 0, DeviceSource = 1 };

    void setSource(Source source);
    // State 0 is a start and 1 a stop.
    void updatePlaybackState(long deviceId, int channel, int state, int source);
    void reachedEnd();

private:
    std::mutex m_mutex;
    long m_deviceId = 0;
    int m_channel = 0;
    Source m_source = NoSource;
};
