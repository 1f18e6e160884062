// The functions that are still to be built.
#include "HaldenClient.h"

int Halden_Client_SetVideoDataEndCallback(Halden_VideoDataEndCallback)
{
    return ClientResult::NotSupported;
}

int Halden_Client_RebootDevice(long)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SycDeviceTime(long)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetChannelName(long, char*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetDecoderStatus(long, char*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_QueryDeviceLogInfo(QString, int, int, std::time_t, std::time_t, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SearchDevice(Halden_LanDeviceInfo*, int* count, bool, int, tagHalden_SearchDeviceType)
{
    if (count)
        *count = 0;
    return ClientResult::NotSupported;
}

int Halden_Client_GetLanDeviceInfo(QString, Halden_LanDeviceInfo*)
{
    return 0;
}

int Halden_Client_EnableAutoModDeviceIP(bool)
{
    return ClientResult::NotSupported;
}

int Halden_Client_ModifyIPWithoutLogin(const char*, const char*, int, const char*, const char*, const char*,
                                       const char*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetAutoGetAddress(long, char*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_ModifyDeviceIP(long, const char*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_CreatePlayWindow(int, void*, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetWndChannelInfo(int, long*, int*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StartPreview(long, int, int, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StopPreview(int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StopPreviewByWnd(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_IsWindowPlaying(int)
{
    return 0;
}

int Halden_Client_GetVideoSize(int, int*, int*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetPlayRenderStatus(int, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetFluencylevel(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetColorInfo(int, const tagHalden_ColorInfo*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetColorInfo(int, tagHalden_ColorInfo*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SendPTZCommand(int, int, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StartTalk(long)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StopTalk(long)
{
    return ClientResult::NotSupported;
}

int Halden_Client_OpenSound(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_CloseSound(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_isSounding(int)
{
    return 0;
}

int Halden_Client_CaptureByWnd(int, int, const char*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_CaptureByChannel(long, int, int, const char*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StartTour(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StopTour()
{
    return ClientResult::NotSupported;
}

int Halden_Client_IsTouring()
{
    return 0;
}

int Halden_Client_CreateViewProject(const char*, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetRecordSettings(RecordSettings*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetRecordSettings(const RecordSettings*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetCronvid(int, CronvidUnit*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetCronvid(const CronvidUnit*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_isRecording(int)
{
    return 0;
}

int Halden_Client_StopAllRecord()
{
    return ClientResult::NotSupported;
}

int Halden_Client_QureyLocalRecordByChannel(long, int, std::time_t, std::time_t, int, tagHalden_RecordInfo*, int* count)
{
    if (count)
        *count = 0;
    return ClientResult::NotSupported;
}

int Halden_Client_QureyLocalRecordByWnd(int, std::time_t, std::time_t, int, tagHalden_RecordInfo*, int* count)
{
    if (count)
        *count = 0;
    return ClientResult::NotSupported;
}

int Halden_Client_QueryDeviceRecord(long, int, std::time_t, std::time_t, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_PlaybackByFile(int, const tagHalden_RecordInfo*, int, std::time_t, Halden_PlayPosCallback, void*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StopPlayback(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_PasuePlayback(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_FastPlayback(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SlowPlayback(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SeekPlayback(int, unsigned long)
{
    return ClientResult::NotSupported;
}

int Halden_Client_PlaybackNextFrame(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_PlaybackPreFrame(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetPlaybackStatus(int)
{
    return 0;
}

int Halden_Client_GetPlayStatus(int, int*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetPlaySpeed(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StartDownloadRecordFile(const tagHalden_RecordInfo*, Halden_PlayPosCallback, void*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_DownloadByTime(const tarHalden_TimeRecordInfo*, Halden_PlayPosCallback, void*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StopDownloadRecordFile(int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_ChangedRecordFormatFromH264ToAVI(QString, QString)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetDeviceConfig(long, int, int, char*, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetDeviceConfig(long, int, int, const char*, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetDeviceConfig_V2(long, int, int, char*, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetDeviceConfig_V2(long, int, int, const char*, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetDeviceEncodeConfigBitRateValue(long, int, char*, int, int, int*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(long, int, char*, int, char*, int, int*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SearchWifiDevices(long, int, char*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_GetAlarmArmConfig(long, int, int, Halden_AlarmArmConfig*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_SetAlarmArmConfig(long, int, int, const Halden_AlarmArmConfig*)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StartDeviceUpgrade(long, const char*, int, int)
{
    return ClientResult::NotSupported;
}

int Halden_Client_StartDeviceBatchUpgrade(const char*, int, const long*, int)
{
    return ClientResult::NotSupported;
}
