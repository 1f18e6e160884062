#pragma once

#include "records/client/LiveRecords.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <map>

// One live window.
struct REAL_PLAY_INFO {
    long deviceId = 0;
    int channel = 0;
    int window = 0;
    int streamType = StreamType::Main;
    bool recording = false;
    bool audio = false;
};

// What the live view keeps of a device.
struct DEVICE_INFO {
    int deviceType = 0;
    long deviceId = 0;
    bool talking = false;
};

// The live view's memory: the windows that play, and those that wait for their device. Lists keep their order, and
// where several entries match, the oldest is meant. For the GUI thread.
class CGlobalData {
public:
    static CGlobalData* Instance();
    static void UnInstance();

    // The folder of the alarm sounds, ending with a slash.
    QString GetSoundPath() const { return m_soundPath; }
    void SetSoundPath(const QString& folder) { m_soundPath = folder; }

    // A device that is already known keeps its record.
    void AddDevice(const DEVICE_INFO& device);
    bool RemoveDevice(long deviceId);
    DEVICE_INFO* GetDevice(long deviceId);
    int GetTalkingDeviceID() const { return m_talkingDevice; }
    void SetTalkingDeviceID(int deviceId) { m_talkingDevice = deviceId; }

    // Windows that were asked to play.
    void InsertRealPlayingDevice(long deviceId, int channel, int window, int streamType, bool recording, bool audio);
    void RemoveRealPlayingDevice(int window);
    void RemoveRealPlayingDevice(long deviceId, int channel);
    QList<REAL_PLAY_INFO> GetRealPlayingList() const { return m_playing; }
    // A live page's windows now play these and nothing else: what the page played, or waited to play, before is gone,
    // as after a tour's step. A window that waited for its device to show what it shows now waits on.
    void ReplaceRealPlayingPage(int firstWindow, const QList<REAL_PLAY_INFO>& windows);
    int GetRealPlayingChannelCount() const { return m_playing.size(); }

    // Windows of the last run. NeedResumePreview takes the one that it finds out of the list.
    void SetResumePreviewState(bool resuming) { m_resuming = resuming; }
    bool IsResumePreview() const { return m_resuming; }
    void InsertNeedResumePreviewInfo(long deviceId, int channel, int window, int streamType, bool recording,
                                     bool audio);
    bool NeedResumePreview(long deviceId, int channel, int& window, int& streamType);

    // Windows whose device was lost.
    void AddRealPlayReconnectItem(const REAL_PLAY_INFO& window);
    bool IsRealPlayReconnectItem(long deviceId, int channel, int& window, int& streamType) const;
    void RemoveRealPlayReconnectItem(long deviceId, int channel);

    // The windows that wait for their device as the next run is to resume them: those of the last run, while they are
    // resumed, then those whose device was lost. A window whose pane was closed after its wait began is left out,
    // though it still starts with its device in this run; a wait that begins there later counts again.
    QList<REAL_PLAY_INFO> GetWaitingList() const;
    void NoteWindowClosed(int window) { m_closed.insert(window); }

    // The live pages, counted from 0, as last noted for the next run.
    void SetRealWidgetShowed(int page, bool shown) { m_pages.at(page).shown = shown; }
    bool IsRealWingetShowed(int page) const { return m_pages.at(page).shown; }
    void SetRealWidgetPlayWndCount(int page, int count) { m_pages.at(page).windowCount = count; }
    int GetRealWidgetPlayWndCount(int page) const { return m_pages.at(page).windowCount; }

private:
    struct LivePage {
        bool shown = false;
        int windowCount = 0;
    };

    CGlobalData() = default;

    QString m_soundPath;
    bool m_resuming = false;
    std::array<LivePage, kLivePageCount> m_pages;
    QList<REAL_PLAY_INFO> m_playing;
    QList<REAL_PLAY_INFO> m_toResume;
    QList<REAL_PLAY_INFO> m_toReopen;
    QSet<int> m_closed; // windows closed since their last wait began
    std::map<long, DEVICE_INFO> m_devices;
    int m_talkingDevice = -1;
};
