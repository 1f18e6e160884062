#include "LibraryCalls.h"

#include "ClientLog.h"

namespace {

constexpr int kMaxLocalRecordings = 1024;

QString periodText(const tagHalden_RecordInfo& record)
{
    return QDateTime::fromSecsSinceEpoch(record.startTime).toString("yyyy-MM-dd hh:mm:ss") + '-'
           + QDateTime::fromSecsSinceEpoch(record.endTime).toString("hh:mm:ss");
}

} // namespace

int CGlobalLogic::queryLocalRecordByChannel(long deviceId, int channel, const QDateTime& begin, const QDateTime& end,
                                            int recordType)
{
    int result = 0;
    const auto found = fetchRecords<tagHalden_RecordInfo>(kMaxLocalRecordings, [&](auto* records, int* count) {
        return result = Halden_Client_QureyLocalRecordByChannel(deviceId, channel, secondsOf(begin), secondsOf(end),
                                                                recordType, records, count);
    });
    if (found.isEmpty())
        emit recordSearched(deviceId, channel, {}, -1);
    for (const tagHalden_RecordInfo& record : found)
        emit recordSearched(deviceId, channel, record, 0);
    return result;
}

int CGlobalLogic::queryLocalRecordByWnd(int window, const QDateTime& begin, const QDateTime& end, int recordType)
{
    int result = 0;
    const auto found = fetchRecords<tagHalden_RecordInfo>(kMaxLocalRecordings, [&](auto* records, int* count) {
        return result = Halden_Client_QureyLocalRecordByWnd(window, secondsOf(begin), secondsOf(end), recordType,
                                                            records, count);
    });
    for (const tagHalden_RecordInfo& record : found)
        emit recordSearched(record.deviceId, record.channel, record, 0);
    return result;
}

int CGlobalLogic::queryDeviceRecordByWnd(int window, const QDateTime& begin, const QDateTime& end, int recordType)
{
    // The library can search by window on this computer only.
    return queryLocalRecordByWnd(window, begin, end, recordType);
}

int CGlobalLogic::queryDeviceRecordByChannel(long deviceId, int channel, const QDateTime& begin, const QDateTime& end,
                                             int recordType, int searchNumber)
{
    return Halden_Client_QueryDeviceRecord(deviceId, channel, secondsOf(begin), secondsOf(end), recordType,
                                           searchNumber);
}

int CGlobalLogic::startPlayback(int window, const QList<tagHalden_RecordInfo>& records, const QDateTime& start)
{
    const QVector<tagHalden_RecordInfo> files = records.toVector();
    return Halden_Client_PlaybackByFile(window, files.data(), files.size(), secondsOf(start), PlayEndCallBack, this);
}

int CGlobalLogic::stopPlaybackByWnd(int window)
{
    const int result = Halden_Client_StopPlayback(window);
    if (result > 0)
        emit playbackStoped(true);
    return result;
}

int CGlobalLogic::pausePlaybackByWnd(int window)
{
    const int result = Halden_Client_PasuePlayback(window);
    if (result > 0)
        emit emitChangedPausedStyle(getPlaybackStaus(window) == PlaybackStatus::Playing);
    else
        emit emitChangedStopedStyle(true);
    return result;
}

int CGlobalLogic::fastPlaybackByWnd(int window)
{
    return Halden_Client_FastPlayback(window);
}

int CGlobalLogic::slowPlaybackByWnd(int window)
{
    return Halden_Client_SlowPlayback(window);
}

int CGlobalLogic::seekPlaybackByWnd(int window, unsigned long thousandths)
{
    return Halden_Client_SeekPlayback(window, thousandths);
}

int CGlobalLogic::playbackNextFrame(int window)
{
    return Halden_Client_PlaybackNextFrame(window);
}

int CGlobalLogic::playbackPreFrame(int window)
{
    return Halden_Client_PlaybackPreFrame(window);
}

int CGlobalLogic::getPlaybackStaus(int window)
{
    return Halden_Client_GetPlaybackStatus(window);
}

int CGlobalLogic::getPlayStatus(int window, int* playType)
{
    return Halden_Client_GetPlayStatus(window, playType);
}

int CGlobalLogic::getPlaySpeed(int window)
{
    return Halden_Client_GetPlaySpeed(window);
}

int CGlobalLogic::startDownloadRecordFile(const tagHalden_RecordInfo* record)
{
    const int handle = Halden_Client_StartDownloadRecordFile(record, PlayEndCallBack, this);
    if (handle > 0)
        ClientLog::write(
            ClientLog::operation(LogOperation::DownloadRecord, record->deviceId, record->channel, periodText(*record)));
    return handle;
}

int CGlobalLogic::downloadRecordByTime(const tarHalden_TimeRecordInfo* request)
{
    return Halden_Client_DownloadByTime(request, PlayEndCallBack, this);
}

int CGlobalLogic::stopDownloadRecordFile(int handle)
{
    return Halden_Client_StopDownloadRecordFile(handle);
}

int CGlobalLogic::ChangedRecordFormH264ToAVI(const QString& source, const QString& target)
{
    return Halden_Client_ChangedRecordFormatFromH264ToAVI(source, target);
}

int CGlobalLogic::setDownloadPath(const QString& folder)
{
    return Halden_Client_SetDownloadPath(folder.toUtf8().constData());
}

QString CGlobalLogic::getDownloadPath()
{
    return fetchFolder(Halden_Client_GetDownloadPath);
}
