/*
 * Keeps the client's shared table of devices and the lists of which window shows which channel.
 * m_playing holds the windows in play, while m_toResume and m_toReopen hold those waiting for
 * their device. NeedResumePreview() takes its entry out as it answers, whereas a reopen entry
 * outlasts the question and goes through RemoveRealPlayReconnectItem() or a page change. m_closed
 * hides waiting windows from GetWaitingList() without removing them, and queueing a window again
 * lifts that.
 */
#include "CGlobalData.h"

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<CGlobalData> globalData;

auto ofChannel(long deviceId, int channel)
{
    return [=](const REAL_PLAY_INFO& entry) { return entry.deviceId == deviceId && entry.channel == channel; };
}

// Erases one entry at most: later duplicates stay, and without a match nothing changes.
template <typename Predicate>
void removeFirst(QList<REAL_PLAY_INFO>& list, Predicate matches)
{
    const auto found = std::find_if(list.begin(), list.end(), matches);
    if (found != list.end())
        list.erase(found);
}

// Leaves window and streamType untouched when nothing matches.
bool findWindow(const QList<REAL_PLAY_INFO>& list, long deviceId, int channel, int& window, int& streamType)
{
    const auto found = std::find_if(list.begin(), list.end(), ofChannel(deviceId, channel));
    if (found == list.end())
        return false;
    window = found->window;
    streamType = found->streamType;
    return true;
}

} // namespace

CGlobalData* CGlobalData::Instance()
{
    if (!globalData)
        globalData.reset(new CGlobalData);
    return globalData.get();
}

void CGlobalData::UnInstance()
{
    globalData.reset();
}

void CGlobalData::AddDevice(const DEVICE_INFO& device)
{
    // emplace() keeps an entry that is already there, so adding a known deviceId changes nothing
    // until RemoveDevice() has run.
    m_devices.emplace(device.deviceId, device);
}

bool CGlobalData::RemoveDevice(long deviceId)
{
    return m_devices.erase(deviceId) > 0;
}

DEVICE_INFO* CGlobalData::GetDevice(long deviceId)
{
    const auto found = m_devices.find(deviceId);
    // The pointer leads into the table itself: changes made through it last, and it must not be
    // used after RemoveDevice() for that id.
    return found == m_devices.end() ? nullptr : &found->second;
}

void CGlobalData::InsertRealPlayingDevice(long deviceId, int channel, int window, int streamType, bool recording,
                                          bool audio)
{
    m_playing.append({deviceId, channel, window, streamType, recording, audio});
}

void CGlobalData::RemoveRealPlayingDevice(int window)
{
    removeFirst(m_playing, [window](const REAL_PLAY_INFO& entry) { return entry.window == window; });
}

void CGlobalData::RemoveRealPlayingDevice(long deviceId, int channel)
{
    removeFirst(m_playing, ofChannel(deviceId, channel));
}

void CGlobalData::ReplaceRealPlayingPage(int firstWindow, const QList<REAL_PLAY_INFO>& windows)
{
    const auto ofPage = [firstWindow](const REAL_PLAY_INFO& entry) {
        return entry.window >= firstWindow && entry.window < firstWindow + kWindowsPerPage;
    };
    // Window, device and channel must all match; the stream type may differ, as it is taken over
    // below.
    const auto shownIn = [&windows](const REAL_PLAY_INFO& waiting) {
        return std::find_if(windows.begin(), windows.end(), [&waiting](const REAL_PLAY_INFO& shown) {
            return shown.window == waiting.window && shown.deviceId == waiting.deviceId
                   && shown.channel == waiting.channel;
        });
    };
    // Has to come before the append at the end, or the page's new entries would be erased too.
    m_playing.erase(std::remove_if(m_playing.begin(), m_playing.end(), ofPage), m_playing.end());
    // A window that waits for its device and is to show the same channel again waits on, for the stream now wanted:
    // the device may come back after the page has stopped stepping.
    for (QList<REAL_PLAY_INFO>* list : {&m_toResume, &m_toReopen}) {
        for (REAL_PLAY_INFO& waiting : *list) {
            const auto shown = shownIn(waiting);
            if (shown != windows.end())
                waiting.streamType = shown->streamType;
        }
        // If window 2 waits for device 7, channel 1, and the page now shows channel 3 there, the
        // entry goes. Entries for windows of other pages stay.
        const auto isDropped = [&](const REAL_PLAY_INFO& entry) {
            return ofPage(entry) && shownIn(entry) == windows.end();
        };
        list->erase(std::remove_if(list->begin(), list->end(), isDropped), list->end());
    }
    m_playing.append(windows);
}

void CGlobalData::InsertNeedResumePreviewInfo(long deviceId, int channel, int window, int streamType, bool recording,
                                              bool audio)
{
    m_toResume.append({deviceId, channel, window, streamType, recording, audio});
    m_closed.remove(window);
}

bool CGlobalData::NeedResumePreview(long deviceId, int channel, int& window, int& streamType)
{
    const bool found = findWindow(m_toResume, deviceId, channel, window, streamType);
    // Comes after the lookup, so an entry is answered once: a second call finds nothing unless the
    // channel was queued twice.
    removeFirst(m_toResume, ofChannel(deviceId, channel));
    return found;
}

void CGlobalData::AddRealPlayReconnectItem(const REAL_PLAY_INFO& window)
{
    m_toReopen.append(window);
    m_closed.remove(window.window);
}

bool CGlobalData::IsRealPlayReconnectItem(long deviceId, int channel, int& window, int& streamType) const
{
    return findWindow(m_toReopen, deviceId, channel, window, streamType);
}

void CGlobalData::RemoveRealPlayReconnectItem(long deviceId, int channel)
{
    removeFirst(m_toReopen, ofChannel(deviceId, channel));
}

QList<REAL_PLAY_INFO> CGlobalData::GetWaitingList() const
{
    // This is a copy, so closed windows are left out of the answer but stay queued. Entries to
    // resume count only while m_resuming is set.
    QList<REAL_PLAY_INFO> waiting = (m_resuming ? m_toResume : QList<REAL_PLAY_INFO>()) + m_toReopen;
    const auto isClosed = [this](const REAL_PLAY_INFO& entry) { return m_closed.contains(entry.window); };
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), isClosed), waiting.end());
    return waiting;
}
