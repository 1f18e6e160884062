/*
 * Turns playback reports into log records and holds the last device, channel and source under a
 * mutex, so that reachedEnd() can log a stop from them.
 */
#include "PlaybackLog.h"

#include "ClientLog.h"

#include <utility>

namespace {

constexpr int kStarted = 0;
constexpr int kStopped = 1;

int operationOf(int state)
{
    if (state == kStarted)
        return LogOperation::StartPlayback;
    return state == kStopped ? LogOperation::StopPlayback : LogOperation::Unknown;
}

} // namespace

void PlaybackLog::setSource(Source source)
{
    const std::lock_guard lock(m_mutex);
    m_source = source;
}

void PlaybackLog::updatePlaybackState(long deviceId, int channel, int state, int source)
{
    if (deviceId <= 0)
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_deviceId = deviceId;
        m_channel = channel;
    }
    ClientLog::writeWindowOperation(operationOf(state), deviceId, channel,
                                    ClientLog::brief(ClientLog::playbackSourceText(source)));
}

void PlaybackLog::reachedEnd()
{
    std::unique_lock lock(m_mutex);
    // Taking the source out makes a second report of the same end log nothing, until setSource()
    // names one again.
    const Source source = std::exchange(m_source, NoSource);
    const long deviceId = m_deviceId;
    const int channel = m_channel;
    // updatePlaybackState() locks the same mutex, which is not recursive, so holding it across
    // that call would deadlock.
    lock.unlock();

    if (source != NoSource)
        updatePlaybackState(deviceId, channel, kStopped, source);
}
