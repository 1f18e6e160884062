// The client library: devices, their video and configuration, and the store of users, devices, tours and views.
//
// Unless a comment says otherwise a function returns a ClientResult (positive: success or a new id), texts are
// UTF-8, times are seconds since 1970, and what a pointer names need only live for the call. Answers that take time
// come back through the message callback, on a thread of the library.
#pragma once

#include "records/client/ClientRecords.h"

#include <QPoint>
#include <QString>

#define HALDEN_API __attribute__((visibility("default")))

using Halden_MsgCallback = void (*)(tagHalden_MsgType type, int subCode, long deviceId, int channel, int result,
                                    char* data1, char* data2, unsigned long length, void* user);
// The position is in thousandths, or kPlaybackEnded.
using Halden_PlayPosCallback = void (*)(long window, long position, long time, void* user);
// Told the pane handle of a window whose video has ended.
using Halden_VideoDataEndCallback = bool (*)(long paneHandle);

// Life cycle and capabilities

// With a null folder the library chooses its own.
HALDEN_API int Halden_Client_Init(const char* dataFolder, Halden_MsgCallback callback, void* user, int flags);
// No callback runs once this has returned.
HALDEN_API int Halden_Client_UnInit();
HALDEN_API int Halden_Client_SetVideoDataEndCallback(Halden_VideoDataEndCallback callback);
HALDEN_API int Halden_Client_RegisterAllCallback(int type, void* function, long user);
// A mask of vendorBit() values.
HALDEN_API int Halden_Client_GetVendorCap();
// A mask of the account kinds that can log in.
HALDEN_API int Halden_Client_GetPlatformCap();
HALDEN_API int Halden_Client_IsSupportOpenGL();
// Positive when a newer client is on offer.
HALDEN_API int Halden_Client_CheckUpgrader(tagHalden_UpgraderInfo* info);
HALDEN_API int Halden_Client_WriteLocalLogInfo(tagHalden_LogInfo record);

// Users

HALDEN_API int Halden_Client_UserLogin(const char* user, const char* password, int accountKind, const char* server);
HALDEN_API int Halden_Client_GetLoginedUser(Halden_UserInfo* user);
HALDEN_API int Halden_Client_GetFirstUser(Halden_UserInfo* user);
// Replaces the record by the user after it.
HALDEN_API int Halden_Client_GetNextUser(Halden_UserInfo* user);
HALDEN_API int Halden_Client_AddUser(const char* name, const char* password, int rights);
HALDEN_API int Halden_Client_EditUser(const char* oldName, const char* newName, const char* password, int rights);
HALDEN_API int Halden_Client_RemoveUser(const char* name);
HALDEN_API int Halden_Client_CheckUserExist(const char* name);
HALDEN_API int Halden_Client_GetUserPower(tagHalden_UserRight right);
HALDEN_API int Halden_Client_AddDeviceToUser(const char* user, long deviceId);
HALDEN_API int Halden_Client_RemoveDeviceFromUser(const char* user, long deviceId);

// Groups and devices. A count holds the array's capacity on entry and the number written on return.

HALDEN_API int Halden_Client_AddGroup(const char* name);
HALDEN_API int Halden_Client_RemoveGroup(long groupId);
HALDEN_API int Halden_Client_GetGroupList(Halden_DeviceGroupInfo* groups, int* count);
HALDEN_API int Halden_Client_GetGroupInfo(long groupId, Halden_DeviceGroupInfo* group);
HALDEN_API int Halden_Client_AddDeviceByIP(const char* address, int port, const char* user, const char* password,
                                           int vendorKind, const char* name, long groupId);
HALDEN_API int Halden_Client_AddDeviceByUUID(const char* uuid, const char* user, const char* password, int vendorKind,
                                             const char* name, long groupId);
HALDEN_API int Halden_Client_AddDeviceByID(const char* serial, const char* user, const char* password, int vendorKind,
                                           const char* name, long groupId);
HALDEN_API int Halden_Client_EditDevice(long deviceId, const Halden_DeviceInfo* device);
HALDEN_API int Halden_Client_RemoveDevice(long deviceId);
HALDEN_API int Halden_Client_GetDeviceInfo(long deviceId, Halden_DeviceInfo* device);
HALDEN_API int Halden_Client_GetDeviceByID(const char* lanKey, Halden_DeviceInfo* device);
HALDEN_API int Halden_Client_GetDeviceByCloudID(const char* cloudId, Halden_DeviceInfo* device);
HALDEN_API int Halden_Client_GetLocalDeviceList(long groupId, Halden_DeviceInfo* devices, int* count);
HALDEN_API int Halden_Client_GetFirstDevice(Halden_DeviceInfo* device, long groupId);
// Replaces the record by the device after it; 0 at the end.
HALDEN_API int Halden_Client_GetNextDevice(Halden_DeviceInfo* device, long groupId);
HALDEN_API int Halden_Client_ExportDevicesDB(QString path);
HALDEN_API int Halden_Client_ImportDevicesDB(QString path);
HALDEN_API int Halden_Client_RebootDevice(long deviceId);
HALDEN_API int Halden_Client_SycDeviceTime(long deviceId);
// The block must live until CFG_CHANNEL_NAMES hands it back, which happens once after every positive result.
HALDEN_API int Halden_Client_GetChannelName(long deviceId, char* block);
// Likewise, with CFG_DECODER_STATUS.
HALDEN_API int Halden_Client_GetDecoderStatus(long deviceId, char* block);
HALDEN_API int Halden_Client_QueryDeviceLogInfo(QString deviceName, int reserved, int logType, std::time_t begin,
                                                std::time_t end, int direction);

// The local network

// Blocks until the search is over, or until the calling QThread is asked to interrupt.
HALDEN_API int Halden_Client_SearchDevice(Halden_LanDeviceInfo* devices, int* count, bool includeStored, int timeoutMs,
                                          tagHalden_SearchDeviceType type);
HALDEN_API int Halden_Client_GetLanDeviceInfo(QString lanKey, Halden_LanDeviceInfo* device);
// The last call of the program's start-up, and so the sign to connect the stored devices. No address is ever changed
// unasked: switching it on is not supported.
HALDEN_API int Halden_Client_EnableAutoModDeviceIP(bool enable);
HALDEN_API int Halden_Client_SetAutoModifyIP(bool enable);
HALDEN_API int Halden_Client_TestIP(const char* address);
HALDEN_API int Halden_Client_ModifyIPWithoutLogin(const char* lanKey, const char* address, int port, const char* mask,
                                                  const char* gateway, const char* user, const char* password);
// Fills a Halden_LanDeviceInfo, which must live until the answer.
HALDEN_API int Halden_Client_GetAutoGetAddress(long deviceId, char* lanDeviceInfo);
// Takes a Halden_ModifyIpRequest.
HALDEN_API int Halden_Client_ModifyDeviceIP(long deviceId, const char* modifyIpRequest);

// Live windows

// The handle is the QObject that draws the window's pictures.
HALDEN_API int Halden_Client_CreatePlayWindow(int window, void* paneHandle, int forPlayback);
HALDEN_API int Halden_Client_GetWndChannelInfo(int window, long* deviceId, int* channel);
HALDEN_API int Halden_Client_StartPreview(long deviceId, int window, int channel, int streamType, int wholeDevice);
HALDEN_API int Halden_Client_StopPreview(int deviceId, int channel);
HALDEN_API int Halden_Client_StopPreviewByWnd(int window);
HALDEN_API int Halden_Client_IsWindowPlaying(int window);
HALDEN_API int Halden_Client_GetVideoSize(int window, int* width, int* height);
// The end is exclusive; -1 means the first window alone.
HALDEN_API int Halden_Client_SetPlayRenderStatus(int firstWindow, int endWindow, int status);
HALDEN_API int Halden_Client_SetFluencylevel(int level);
HALDEN_API int Halden_Client_DisplayRegion(int window, QPoint from, QPoint to, int width, int height, bool enable);
HALDEN_API int Halden_Client_SetFishEyeMode(long deviceId, int channel, int mode);
HALDEN_API int Halden_Client_SetColorInfo(int window, const tagHalden_ColorInfo* color);
HALDEN_API int Halden_Client_GetColorInfo(int window, tagHalden_ColorInfo* color);
// Returns once the command is on its way; the device's answer comes as PLAY_PTZ_RESULT.
HALDEN_API int Halden_Client_SendPTZCommand(int window, int command, int speed, int argument);
HALDEN_API int Halden_Client_StartTalk(long deviceId);
HALDEN_API int Halden_Client_StopTalk(long deviceId);
HALDEN_API int Halden_Client_OpenSound(int window);
HALDEN_API int Halden_Client_CloseSound(int window);
HALDEN_API int Halden_Client_isSounding(int window);
// With a null path the library names the picture and reports it.
HALDEN_API int Halden_Client_CaptureByWnd(int window, int reserved, const char* path);
HALDEN_API int Halden_Client_CaptureByChannel(long deviceId, int channel, int reserved, const char* path);
HALDEN_API int Halden_Client_SetCapturePath(const char* folder);
HALDEN_API int Halden_Client_GetCapturePath(char* folder, int size);

// Tours and saved views

HALDEN_API int Halden_Client_GetTourProjectsCount();
HALDEN_API int Halden_Client_GetFirstTourProject(tagHalden_ProjectInfo* project);
HALDEN_API int Halden_Client_GetNextTourProject(tagHalden_ProjectInfo* project);
HALDEN_API int Halden_Client_GetTourProject(int projectId, tagHalden_ProjectInfo* project);
// Writes the new id into the record.
HALDEN_API int Halden_Client_AppendTourProject(tagHalden_ProjectInfo* project);
HALDEN_API int Halden_Client_EditTourProject(int projectId, const tagHalden_ProjectInfo* project);
HALDEN_API int Halden_Client_RemoveTourProject(int projectId);
HALDEN_API int Halden_Client_StartTour(int baseWindow);
HALDEN_API int Halden_Client_StopTour();
HALDEN_API int Halden_Client_IsTouring();
HALDEN_API int Halden_Client_GetFirstViewProject(tagHalden_ViewProjectInfo* view);
HALDEN_API int Halden_Client_GetNextViewProject(tagHalden_ViewProjectInfo* view);
HALDEN_API int Halden_Client_GetViewProject(int viewId, tagHalden_ViewProjectInfo* view);
HALDEN_API int Halden_Client_CreateViewProject(const char* name, int baseWindow, int windowMode);
HALDEN_API int Halden_Client_RemoveViewProject(int viewId);

// Recording on this computer

HALDEN_API int Halden_Client_GetRecordSettings(RecordSettings* settings);
HALDEN_API int Halden_Client_SetRecordSettings(const RecordSettings* settings);
// What deleting the finished recordings on the disk, a folder as in RecordSettings::disks, could free: counted from the
// oldest on, until they make up the bytes wanted, or all of them where they do not.
HALDEN_API int Halden_Client_GetRecordedBytes(const char* disk, long long wanted, long long* bytes);
HALDEN_API int Halden_Client_GetCronvid(int window, CronvidUnit* plan);
HALDEN_API int Halden_Client_SetCronvid(const CronvidUnit* plan);
HALDEN_API int Halden_Client_isRecording(int window);
HALDEN_API int Halden_Client_StopAllRecord();
HALDEN_API int Halden_Client_StartAlarmRecord(long deviceId, int channel, int alarmKind, std::time_t begin,
                                              std::time_t end);
HALDEN_API int Halden_Client_StopAlarmRecord(long deviceId, int channel, int alarmKind, int reserved);

// Plans of the scheduled recorder

HALDEN_API int Halden_Client_AddCronvidDevice(tagHalden_CronvidDevice device);
// Returns the number written. A capacity of 0 stands for kCronvidSlots.
HALDEN_API int Halden_Client_GetAllCronvidDevices(tagHalden_CronvidDevice* devices, int capacity);
HALDEN_API int Halden_Client_AddCronvidTime(const tagHalden_CronvidTime* schedule);
HALDEN_API int Halden_Client_GetCronvidTimeByIDandChannel(tagHalden_CronvidTime* schedule, long deviceId, int channel);
HALDEN_API int Halden_Client_RemoveCronvidTime(long deviceId, int channel);

// Finding, playing and downloading recordings

HALDEN_API int Halden_Client_QureyLocalRecordByChannel(long deviceId, int channel, std::time_t begin, std::time_t end,
                                                       int recordType, tagHalden_RecordInfo* records, int* count);
HALDEN_API int Halden_Client_QureyLocalRecordByWnd(int window, std::time_t begin, std::time_t end, int recordType,
                                                   tagHalden_RecordInfo* records, int* count);
HALDEN_API int Halden_Client_QueryDeviceRecord(long deviceId, int channel, std::time_t begin, std::time_t end,
                                               int recordType, int searchNumber);
// A start of 0 plays from the beginning.
HALDEN_API int Halden_Client_PlaybackByFile(int window, const tagHalden_RecordInfo* records, int count,
                                            std::time_t start, Halden_PlayPosCallback callback, void* user);
HALDEN_API int Halden_Client_StopPlayback(int window);
// Pauses, or resumes what is paused.
HALDEN_API int Halden_Client_PasuePlayback(int window);
HALDEN_API int Halden_Client_FastPlayback(int window);
HALDEN_API int Halden_Client_SlowPlayback(int window);
HALDEN_API int Halden_Client_SeekPlayback(int window, unsigned long thousandths);
HALDEN_API int Halden_Client_PlaybackNextFrame(int window);
HALDEN_API int Halden_Client_PlaybackPreFrame(int window);
// A PlaybackStatus.
HALDEN_API int Halden_Client_GetPlaybackStatus(int window);
HALDEN_API int Halden_Client_GetPlayStatus(int window, int* playType);
HALDEN_API int Halden_Client_GetPlaySpeed(int window);
// Returns the download's handle.
HALDEN_API int Halden_Client_StartDownloadRecordFile(const tagHalden_RecordInfo* record,
                                                     Halden_PlayPosCallback callback, void* user);
HALDEN_API int Halden_Client_DownloadByTime(const tarHalden_TimeRecordInfo* request, Halden_PlayPosCallback callback,
                                            void* user);
HALDEN_API int Halden_Client_StopDownloadRecordFile(int handle);
// Blocks until the AVI file is complete. Fails, writing nothing, when the library ends meanwhile or the calling
// thread is asked to end (QThread::requestInterruption).
HALDEN_API int Halden_Client_ChangedRecordFormatFromH264ToAVI(QString source, QString target);
HALDEN_API int Halden_Client_SetDownloadPath(const char* folder);
HALDEN_API int Halden_Client_GetDownloadPath(char* folder, int size);

// Device configuration. The _V2 functions answer before they return.

// The record must live until CFG_GOT hands it back.
HALDEN_API int Halden_Client_GetDeviceConfig(long deviceId, int channel, int command, char* record, int length,
                                             int flag);
HALDEN_API int Halden_Client_SetDeviceConfig(long deviceId, int channel, int command, const char* record, int length);
HALDEN_API int Halden_Client_GetDeviceConfig_V2(long deviceId, int channel, int command, char* record, int length,
                                                int flag);
HALDEN_API int Halden_Client_SetDeviceConfig_V2(long deviceId, int channel, int command, const char* record,
                                                int length);
HALDEN_API int Halden_Client_GetDeviceEncodeConfigBitRateValue(long deviceId, int channel, char* record,
                                                               int pageChannel, int streamType, int* rates);
HALDEN_API int Halden_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(long deviceId, int channel, char* record,
                                                                             int pageChannel, char* previousFormat,
                                                                             int streamType, int* rates);
HALDEN_API int Halden_Client_SearchWifiDevices(long deviceId, int channel, char* record);
HALDEN_API int Halden_Client_GetAlarmArmConfig(long deviceId, int channel, int rowKind, Halden_AlarmArmConfig* config);
HALDEN_API int Halden_Client_SetAlarmArmConfig(long deviceId, int channel, int rowKind,
                                               const Halden_AlarmArmConfig* config);
HALDEN_API int Halden_Client_SetAlarmSettings(int kind, AlarmSettings* settings);
HALDEN_API int Halden_Client_StartDeviceUpgrade(long deviceId, const char* firmware, int length, int mode);
HALDEN_API int Halden_Client_StartDeviceBatchUpgrade(const char* firmwarePath, int pathLength, const long* deviceIds,
                                                     int count);
