// Finding, playing and downloading recordings.
#include "playback/Playback.h"
#include "api/Entry.h"
#include "base/Text.h"
#include "playback/AviConversion.h"

#include <QThread>

using namespace halden;

namespace {

enum PlayType { LiveVideo = 1, RecordedVideo = 3 };

// A search that finds nothing has failed, for the page to say so.
template <typename Search>
int searchLocally(tagHalden_RecordInfo* records, int* count, const Search& search)
{
    const int result = deliverList(records, count, [&](Client& client) {
        client.deviceSearch.supersede();
        return search(client.store->recordings);
    });
    return result > 0 ? *count > 0 : result;
}

template <typename Command>
int control(int window, const Command& command)
{
    return withShowing<Playback>(window, [&](Client&, Playback& playback) {
        command(playback);
        return ClientResult::Success;
    });
}

int changeSpeed(int window, int step)
{
    return withShowing<Playback>(window, [step](Client&, Playback& playback) {
        return playback.changeSpeed(step) ? ClientResult::Success : ClientResult::InvalidParam;
    });
}

template <typename Record>
int download(const Record* record, tagHalden_PlayMsg progressMessage, tagHalden_PlayMsg stateMessage)
{
    if (!record)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        return client.downloads.start({record->deviceId,
                                       record->channel,
                                       {record->startTime, record->endTime},
                                       static_cast<halden::RecordType>(record->recordType),
                                       fieldText(record->fileName),
                                       progressMessage,
                                       stateMessage});
    });
}

} // namespace

int Halden_Client_QureyLocalRecordByChannel(long deviceId, int channel, std::time_t begin, std::time_t end,
                                            int recordType, tagHalden_RecordInfo* records, int* count)
{
    return searchLocally(records, count, [&](const RecordingIndex& index) {
        return index.ofChannel(deviceId, channel, {begin, end, recordType});
    });
}

int Halden_Client_QureyLocalRecordByWnd(int window, std::time_t begin, std::time_t end, int recordType,
                                        tagHalden_RecordInfo* records, int* count)
{
    return searchLocally(records, count, [&](const RecordingIndex& index) {
        return index.ofWindow(window, {begin, end, recordType});
    });
}

int Halden_Client_QueryDeviceRecord(long deviceId, int channel, std::time_t begin, std::time_t end, int recordType,
                                    int searchNumber)
{
    return withClient([&](Client& client) {
        const auto type = static_cast<halden::RecordType>(recordType);
        return client.deviceSearch.request(deviceId, channel, {begin, end + 1}, type, searchNumber).code();
    });
}

int Halden_Client_PlaybackByFile(int window, const tagHalden_RecordInfo* records, int count, std::time_t start,
                                 Halden_PlayPosCallback callback, void* user)
{
    if (!isWindow(window) || !records || count < 1)
        return ClientResult::InvalidParam;
    const auto report = [=](long position, long time) {
        if (callback)
            callback(window, position, time, user);
    };
    return withClient([&](Client& client) {
        Programme programme({records, records + count});
        return client.windows
            .open(std::make_shared<Playback>(client.windows, client.connections, window, std::move(programme), start,
                                             report))
            .code();
    });
}

int Halden_Client_StopPlayback(int window)
{
    return withShowing<Playback>(window, [](Client& client, const Playback& playback) {
        client.windows.close(playback, Showing::Reason::Stopped);
        return ClientResult::Success;
    });
}

int Halden_Client_PasuePlayback(int window)
{
    return control(window, [](Playback& playback) { playback.togglePause(); });
}

int Halden_Client_FastPlayback(int window)
{
    return changeSpeed(window, +1);
}

int Halden_Client_SlowPlayback(int window)
{
    return changeSpeed(window, -1);
}

int Halden_Client_SeekPlayback(int window, unsigned long thousandths)
{
    if (thousandths > Playback::kFullPosition)
        return ClientResult::InvalidParam;
    return control(window, [&](Playback& playback) { playback.seek(static_cast<int>(thousandths)); });
}

int Halden_Client_PlaybackNextFrame(int window)
{
    return control(window, [](Playback& playback) { playback.stepForward(); });
}

int Halden_Client_PlaybackPreFrame(int window)
{
    return withShowing<Playback>(window, [](Client&, Playback& playback) {
        return playback.stepBack() ? ClientResult::Success : ClientResult::NotSupported;
    });
}

int Halden_Client_GetPlaybackStatus(int window)
{
    const int status = withShowing<Playback>(window, [](Client&, const Playback& playback) {
        return playback.isPaused() ? PlaybackStatus::Paused : PlaybackStatus::Playing;
    });
    return std::max<int>(status, PlaybackStatus::Idle);
}

int Halden_Client_GetPlayStatus(int window, int* playType)
{
    if (!playType)
        return ClientResult::InvalidParam;
    const int status = Halden_Client_GetPlaybackStatus(window);
    *playType = status != PlaybackStatus::Idle || window >= kPlaybackBaseWindow ? RecordedVideo : LiveVideo;
    if (status != PlaybackStatus::Idle)
        return status;
    return withShowing(window, [](Client&, const Showing&) { return PlaybackStatus::Playing; });
}

int Halden_Client_GetPlaySpeed(int window)
{
    return withShowing<Playback>(window, [](Client&, const Playback& playback) { return playback.speed(); });
}

// Downloads report by message alone: a position would be taken for that of a window.
int Halden_Client_StartDownloadRecordFile(const tagHalden_RecordInfo* record, Halden_PlayPosCallback, void*)
{
    return download(record, PLAY_DOWNLOAD_POS, PLAY_DOWNLOAD_STATE);
}

int Halden_Client_DownloadByTime(const tarHalden_TimeRecordInfo* request, Halden_PlayPosCallback, void*)
{
    return download(request, PLAY_DOWNLOAD_BY_TIME_POS, PLAY_DOWNLOAD_BY_TIME_STATE);
}

int Halden_Client_StopDownloadRecordFile(int handle)
{
    return withClient([&](Client& client) {
        return client.downloads.cancel(handle) ? ClientResult::Success : ClientResult::InvalidParam;
    });
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the interface's signature
int Halden_Client_ChangedRecordFormatFromH264ToAVI(QString source, QString target)
{
    return withClient([&](Client& client) {
        // The caller's thread may be asked to end, as at quitting, before the library is.
        const QThread* const caller = QThread::currentThread();
        const auto giveUp = [&] { return client.isInterrupted || caller->isInterruptionRequested(); };
        return convertToAvi(source, target, giveUp) ? ClientResult::Success : ClientResult::UnknownError;
    });
}
