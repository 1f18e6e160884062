// libOstrel: reads a device's numbered configuration blocks into typed records and writes them back, through the two
// callbacks that the caller registers for each login.
//
// The calls of one login must not overlap; different logins are independent. Results are ConfigResult codes or the
// callback's own. The caller owns every record, and the module keeps no pointer to it. Parameter types are part of the
// exported names.
#pragma once

#include "OstrelCallbacks.h"
#include "records/config/Commands.h"
#include "records/config/DeviceBlock.h"
#include "records/config/Results.h"
#include "security/Base64.h"
#include "security/CBlowFish.h"
#include "security/Des.h"
#include "security/Md5.h"
#include "security/StringCipher.h"

#include <memory>

class CConfigManager;
struct SPOT_CONFIG_INFO;
struct TOUR_CONFIG_INFO;

class OSTREL_API COstrel {
public:
    COstrel();
};

// The login's configuration, or null. It stays whole while it is held, also when the login ends meanwhile.
OSTREL_API std::shared_ptr<CConfigManager> GetConfigManager(unsigned long loginId);

// Takes a GetConfigCallBack and a SetConfigCallBack, which get `user` back, and reads the device's identity through
// them at once. False when the id is taken.
OSTREL_API bool Ostrel_init(void* getCfg, void* setCfg, unsigned long user, unsigned long loginId);
OSTREL_API bool Ostrel_UnInit(unsigned long loginId);
// Has the device's abilities read again at their next use, and its version and counts by Ostrel_GetSystemVirsionInfo.
OSTREL_API bool Ostrel_Refresh(unsigned long loginId);

// These two succeed with 0.
OSTREL_API int Ostrel_GetSystemFunction(SDK_SystemFunction* functions, unsigned long loginId);
OSTREL_API int Ostrel_GetNetServerAbility(NET_SERVER_ABILITY* ability, unsigned long loginId);

// Recording.
OSTREL_API int Ostrel_GetRecordConfigInfo(RECORDSETTING_CONFIG* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_SaveRecordConfigInfo(RECORDSETTING_CONFIG* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_GetSnapshotConfigInfo(SDK_SnapshotConfig* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_SaveSnapshotConfigInfo(SDK_SnapshotConfig* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_GetDiskInfo(STORAGEDEVICEINFO_CONFIG* info, unsigned long loginId);
OSTREL_API int Ostrel_SetDiskCtlInfo(STORAGEDEVICEINFO_CONFIG* info, unsigned long loginId);

// Alarms. An alarm-input get gives -1 also when it succeeds without reading a local input.
OSTREL_API int Ostrel_GetMotionAlarmConfigInfo(MOTION_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_SaveMotionAlarmConfigInfo(MOTION_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_GetShelterAlarmConfigInfo(SHELTER_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_SaveShelterAlarmConfigInfo(SHELTER_ALARM_CONFIG_INFO* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_GetVideoLossAlarmConfigInfo(VIDEO_LOSS_ALARM_CONFIG_INFO* info, int channel,
                                                  unsigned long loginId);
OSTREL_API int Ostrel_SaveVideoLossAlarmConfigInfo(VIDEO_LOSS_ALARM_CONFIG_INFO* info, int channel,
                                                   unsigned long loginId);
OSTREL_API int Ostrel_GetVideoAnalyseAlarmConfigInfo(VIDEO_ANALYSE_ALARM_CONFIG_INFO* info, int channel,
                                                     unsigned long loginId);
OSTREL_API int Ostrel_SaveVideoAnalyseAlarmConfigInfo(VIDEO_ANALYSE_ALARM_CONFIG_INFO* info, int channel,
                                                      unsigned long loginId);
OSTREL_API int Ostrel_GetAlarmInConfigInfo(ALARM_IN_CONFIG_INFO* info, short ipcOnly, int input, unsigned long loginId);
OSTREL_API int Ostrel_SaveAlarmInConfigInfo(ALARM_IN_CONFIG_INFO* info, short ipcOnly, int input,
                                            unsigned long loginId);
OSTREL_API int Ostrel_GetAlarmOutConfigInfo(ALARM_OUT_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveAlarmOutConfigInfo(ALARM_OUT_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_GetAbnormalAlarmConfigInfo(ABNORMAL_ALARM_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveAbnormalAlarmConfigInfo(ABNORMAL_ALARM_CONFIG_INFO* info, unsigned long loginId);

// Pictures.
OSTREL_API int Ostrel_GetCameraParamInfo(CAMERA_PARAM_INFO* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_SaveCameraParamInfo(CAMERA_PARAM_INFO* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_GetDisplayConfigInfo(OUTPUT_MODE_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveDisplayConfigInfo(OUTPUT_MODE_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_GetEncodeConfigInfo(ENCODE_CONFIG_INFO* info, int channel, unsigned long loginId);
OSTREL_API int Ostrel_SaveEncodeConfigInfo(ENCODE_CONFIG_INFO* info, unsigned long loginId);

// Bit rates, worked out in a record that was read. Both give the stream's rate and fill the list with those of the six
// qualities.
OSTREL_API int Ostrel_GetCodeStreamValue(ENCODE_CONFIG_INFO* info, int channel, int stream, int* list,
                                         unsigned long loginId);
OSTREL_API int Ostrel_FrameChange(ENCODE_CONFIG_INFO* info, int channel, SDK_VIDEO_FORMAT previous, int stream,
                                  int* list, unsigned long loginId);

// Channels. The local search fills a whole LocalDeviceList.
OSTREL_API int Ostrel_GetDigChannelInfo(DIGIT_CHANNEL_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveDigChannelInfo(DIGIT_CHANNEL_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_GetDigRemoteChannelInfo(DIGITAL_CHANNAEL_REMOTE_CHANNEL_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_GetChannelName(SDK_ChannelNameConfigAll* info, unsigned long loginId);
OSTREL_API int Ostrel_SearchLocalDeviceList(SDK_CONFIG_NET_COMMON* list, SearchDeviceProtocol protocol,
                                            unsigned long loginId);
OSTREL_API int Ostrel_SearchDeviceList(SDK_NetDevList* list, SearchDeviceProtocol protocol, unsigned long loginId);
OSTREL_API int Ostrel_ModifyDeviceCommNetInfo(SDK_IPSetCfg* info, unsigned long loginId);
OSTREL_API int Ostrel_GetDecorderChannelState(SDK_NetDecorderChnStatusAll* info, unsigned long loginId);
OSTREL_API int Ostrel_GetChannelModeConfigInfo(CHANNEL_MODE_CONFIG* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveChannelModeConfigInfo(CHANNEL_MODE_CONFIG* info, unsigned long loginId);

// Network. The index is a NetService::Index, and the buffer holds that service's record.
OSTREL_API int Ostrel_GetNetCommonConfigInfo(NET_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveNetCommonConfigInfo(NET_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_GetNetServiceConfigInfo(char* buf, int index, unsigned long loginId);
OSTREL_API int Ostrel_SaveNetServiceConfigInfo(char* buf, int index, unsigned long loginId);
OSTREL_API int Ostrel_SearchWifiDevices(SDK_NetWifiDeviceAll* info, unsigned long loginId);

// General settings and serial lines.
OSTREL_API int Ostrel_GetGeneralConfigInfo(GENERAL_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveGeneralConfigInfo(GENERAL_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_GetPTZConfigInfo(PTZ_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_SavePTZConfigInfo(PTZ_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_GetUartConfigInfo(UART_CONFIG_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveUartConfigInfo(UART_CONFIG_INFO* info, unsigned long loginId);

// Accounts. Changes are checked against the last get, and take passwords in plain text.
OSTREL_API int Ostrel_GetUserManagerConfigInfo(_USER_MANAGE_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_AddUserInfo(_USER_INFO user, unsigned long loginId);
OSTREL_API int Ostrel_AddGroupInfo(_USER_GROUP_INFO group, unsigned long loginId);
OSTREL_API int Ostrel_ModifyUserInfo(_CONF_MODIFYUSER change, unsigned long loginId);
OSTREL_API int Ostrel_ModifyGroupInfo(_CONF_MODIFYGROUP change, unsigned long loginId);
OSTREL_API int Ostrel_ModifyPassword(_CONF_MODIFY_PSW change, unsigned long loginId);
OSTREL_API int Ostrel_DeleteUserInfo(char* name, unsigned long loginId);
OSTREL_API int Ostrel_DeleteGroupInfo(char* name, unsigned long loginId);

// Maintenance.
OSTREL_API int Ostrel_GetSystemVirsionInfo(SYSTEM_VIRSION_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_GetDefaultSetInfo(RESUME_DEFAULT_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_ResumeDefault(RESUME_DEFAULT_INFO* info, unsigned long loginId);
OSTREL_API int Ostrel_GetAutoMaintainConfigInfo(AUTOMAINTAIN_CONFIG* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveAutoMaintainConfigInfo(AUTOMAINTAIN_CONFIG* info, unsigned long loginId);
OSTREL_API int Ostrel_GetExportConfigInfo(DEVICEIMPORTANDEXPORT_CONFIG* info, unsigned long loginId);
OSTREL_API int Ostrel_SaveImportConfigInfo(DEVICEIMPORTANDEXPORT_CONFIG* info, unsigned long loginId);
OSTREL_API int Ostrel_GetUpgradeConfigInfo(UPGRADE_CONFIG* info, unsigned long loginId);
OSTREL_API int Ostrel_GetLogInfo(SDK_LogSearchCondition condition, SDK_LogList* list, unsigned long loginId);
OSTREL_API int Ostrel_ClearLogInfo(unsigned long loginId);
OSTREL_API int Ostrel_Reboot(unsigned long loginId);

// No device block stands behind these: they touch nothing, and give 0 for a known login.
OSTREL_API int Ostrel_GetSpotConfigInfo(SPOT_CONFIG_INFO*, unsigned long loginId);
OSTREL_API int Ostrel_SaveSpotConfigInfo(SPOT_CONFIG_INFO*, unsigned long loginId);
OSTREL_API int Ostrel_GetTourConfigInfo(TOUR_CONFIG_INFO*, unsigned long loginId);
OSTREL_API int Ostrel_SaveTourConfigInfo(TOUR_CONFIG_INFO*, unsigned long loginId);
OSTREL_API int Ostrel_GetSystemUpgradeConfigInfo(_USER_MANAGE_INFO*, unsigned long loginId);
OSTREL_API int Ostrel_SystemUpgrade(char*, int, unsigned long loginId);

// The scrambled password form of the extended user list, and back; null when there is none. The text lasts until the
// thread's next call of either.
OSTREL_API char* encodePassword(char* password);
OSTREL_API char* decodePassword(char* scrambled);
