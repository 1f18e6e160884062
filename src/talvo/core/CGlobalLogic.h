#pragma once

#include "ClientMetaTypes.h"
#include "SettingsFile.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QVector>

#include <atomic>
#include <memory>

class AlarmSounds;
class PlaybackLog;
struct LibraryMessage;

// The status of updateDeviceStatus, where it is not the result code of a failed login.
namespace DeviceStatus {
enum : int { Lost = 0, Connected = 1 };
}

// The status of updateRealPlayStatus, where it is not the StreamType of a stream that started.
namespace RealPlayStatus {
enum : int { Failed = -1, Stopped = 2 };
}

// The program's one road to the client library: it wraps the library's calls, turns its messages into signals and
// writes the client log. An int result is the library's own (ClientResult), and a signal that reports a change of
// the library's store is emitted before the call returns. Windows are absolute window numbers.
//
// For the GUI thread, unless a comment says otherwise. The sources are in facade/, one file for each topic below.
class CGlobalLogic : public QObject {
    Q_OBJECT

public:
    // Life cycle

    // The first call starts the library; where that fails, each login tries again until it has started.
    static CGlobalLogic* Instance();
    // Also ends the update check and the log writer. Other threads that call the facade must have ended.
    static void Uninstance();

    // Told, on a thread of the library, the pane handle of a window whose video has ended.
    void setVideoDataEndCallback(bool (*callback)(long paneHandle));
    int RegisterAllCallback(int type, void* function, long user);
    int getVendorCap();
    int getPlatformCap();
    bool checkUpgrader(tagHalden_UpgraderInfo* info); // any thread

    // Messages (on the library's threads; the user is the facade)

    static void ClientMsgCallback(tagHalden_MsgType type, int subCode, long deviceId, int channel, int result,
                                  char* data1, char* data2, unsigned long length, void* user);
    static void PlayEndCallBack(long window, long position, long time, void* user);

    // Texts and rules

    enum NameRule { OnlyAllowedCharacters = 0, HasLetter = 1, HasSpecialCharacter = 2, HasDigit = 3 };

    static QString parseError(int result);
    static QString getUpgradeError(int result);
    static bool isNameMeetRules(const QString& text, int rule);
    // 1 and the 16 bytes of an IPv6 address, or 0.
    static int ipv6_to_u(const char* text, unsigned char* bytes);
    // 1 and the address as 32 hex digits with a closing zero, or 0.
    static int GetIPv6String(char* hexDigits, const char* text);
    // The number of leading bits that two strings of hex digits share.
    static int GetMaxSubnetPrefix(const char* first, const char* second);
    // The output buffer must be as long as the input, with its closing zero.
    static void Change_Utf8_gbk(const char* utf8, char* gbk);

    // Users

    int userLogin(const QString& user, const QString& password, int accountKind, const char* server);
    int getCurrentUser(Halden_UserInfo* user); // this and the next three: any thread
    QString currentUserName();
    QString userFolder();
    SettingsFile userSettings();
    int getUserList(); // emits userAdded for each
    int addUser(const QString& name, const QString& password, int rights);
    int modifyUser(const QString& oldName, const QString& newName, const QString& password, int rights);
    bool removeUser(const QString& name);
    bool getUserPower(tagHalden_UserRight right);
    bool CheckUserExist(const char* name);
    int addDeviceToUser(const QString& user, long deviceId);
    int removeDeviceFromUser(const QString& user, long deviceId);

    // Groups and devices (reading: any thread). A count is the capacity on entry, the number written on return.

    int updateDeviceList(); // emits every group, each followed by its devices
    long addGroup(const QString& name);
    int removeGroup(long groupId); // with its devices
    int getGroupList(Halden_DeviceGroupInfo* groups, int* count);
    int getGroupInfo(long groupId, Halden_DeviceGroupInfo* group);
    QVector<Halden_DeviceGroupInfo> groups();
    // The library learns the channel count and the class from the device itself.
    long addDevice(long groupId, int loginType, const QString& address, int port, const QString& serial,
                   const QString& user, const QString& password, const QString& name, int vendorKind,
                   int channelCount = 0, int deviceClass = 0);
    // First stops its live windows when the device is to be reached anew.
    long editDevice(long deviceId, const Halden_DeviceInfo* device);
    int removeDevice(long deviceId);
    int getDeviceInfo(long deviceId, Halden_DeviceInfo* device);
    int getDeviceInfoByID(const char* lanKey, Halden_DeviceInfo* device);
    int getDeviceInfoByCloudID(const char* cloudId, Halden_DeviceInfo* device);
    int GetLocalDeviceList(long groupId, Halden_DeviceInfo* devices, int* count);
    QVector<Halden_DeviceInfo> devicesOfGroup(long groupId);
    int GetFirstDeviceInfo(Halden_DeviceInfo* device, long groupId);
    int GetNextDeviceInfo(Halden_DeviceInfo* device, long groupId);
    int ExportDevicesDB(const QString& path);
    int ImportDevicesDB(const QString& path);
    int rebootDevice(long deviceId);
    int synDeviceTime(long deviceId);
    int queryDeviceLogInfo(const QString& deviceName, int reserved, int logType, const QDateTime& begin,
                           const QDateTime& end, int direction);

    // The local network

    // Blocks for the search; for a thread of the caller's own.
    void searchDevices(int timeoutMs, bool includeStored, tagHalden_SearchDeviceType type);
    int getLanDeviceInfo(const QString& lanKey, Halden_LanDeviceInfo* device);
    void enableAutoModDeviceIP(bool enable);
    int setAutoModifyIP(bool enable);
    int testIP(const char* address);
    int modifyIPWithoutLogin(const char* lanKey, const char* address, int port, const char* mask, const char* gateway,
                             const char* user, const char* password);
    int getAutoGetAdress(int deviceId, char* lanDeviceInfo); // the record must live until the answer
    int modifyDeviceIP(long deviceId, const char* modifyIpRequest);
    int modifDeviceIPInfo(long deviceId); // logs a change of address

    // Live windows

    int createPlayWindow(int window, void* paneHandle, int forPlayback);
    int getWindowChannelInfo(int window, long* deviceId, int* channel);
    int startRealPlay(long deviceId, int channel, int window, int streamType);
    int stopRealPlayByWnd(int window);
    int stopRealPlay(long deviceId, int channel);
    // Plays the device's channels in the windows from the first one to the end of the page's split.
    int playDevice(long deviceId, int firstWindow, int paneCount, int streamType, int baseWindow);
    int stopDevice(long deviceId);
    bool IsWindowPlaying(int window);
    void startTalk(long deviceId);
    void stopTalk(long deviceId);
    int openSoundByWnd(int window);
    int closeSoundByWnd(int window);
    int toggleSound(int window);
    int captureByWnd(int window, int reserved, const char* path); // null: the library names the picture
    int captureByChannel(long deviceId, int channel, int reserved = 0, int = 0);
    int setCapturePath(const QString& folder);
    QString getCapturePath();
    int setVideoColorByWnd(int window, const tagHalden_ColorInfo* color);
    int getVideoColorByWnd(int window, tagHalden_ColorInfo* color);
    // Sends the command without waiting for the device: > 0 means sent, and ptzControlAnswered follows.
    int ptzControl(int window, int command, int speed, int argument);
    int displayRegion(int window, QPoint from, QPoint to, int width, int height, bool enable);
    int setFishEyeMode(int window, int mode);
    int setPlaySDKRender(int firstWindow, int endWindow, int status); // the end is exclusive; -1: the first alone
    int setFluencyLevel(int level);
    int isSupportOpenGL();
    int getVideoSize(int window, int* width, int* height);
    int setAiFaceInfo(int window, Halden_AIFaceInfo_CV_Face* faces, unsigned char* picture, int width, int height);

    // Tours and saved views

    int getTourProjectCount();
    int getTourProjectList(); // emits projectAdded for each
    bool isExistTourProjectName(const QString& name);
    int appendTourProject(tagHalden_ProjectInfo* project);
    int removeTourProject(int projectId);
    int getTourProjectInfo(int projectId, tagHalden_ProjectInfo* project);
    int editTourProjectInfo(int projectId, const tagHalden_ProjectInfo* project);
    int startTour(int baseWindow);
    int stopTour();
    bool isTouring();
    // The live page that runs the tour, or null. Without one, tourChangeWindowMode is not emitted.
    void setTourPage(QObject* page) { m_tourWidget = page; }
    QObject* tourPage() const { return m_tourWidget; }
    int updateViewProjectList(); // emits viewProjectAdded for each
    int createViewProject(const char* name, int baseWindow, int windowMode);
    int getViewProjectInfo(int viewId, tagHalden_ViewProjectInfo* view); // logged as calling the view
    int removeViewProject(int viewId);

    // Recording on this computer

    int startRecordByWnd(int window);
    int stopRecordByWnd(int window);
    bool isRecording(int window);
    int toggleRecord(int window);
    int stopAllRecord();
    int startAlarmRecord(long deviceId, int channel, int alarmKind);
    int stopAlarmRecord(long deviceId, int channel, int alarmKind);
    int getRecordSetting(RecordSettings* settings);
    int setRecordSetting(const RecordSettings& settings);
    // What deleting this computer's recordings on the disk could free, counted from the oldest until they make up the
    // bytes wanted; or -1.
    qint64 recordedBytes(const QString& disk, qint64 wanted);
    int getWindowRecordPlan(int window, CronvidUnit* plan);
    int setWindowRecordPlan(const CronvidUnit& plan);
    int addCronvidDevice(const tagHalden_CronvidDevice& device);
    int getAllCronvidDevices(tagHalden_CronvidDevice* devices, int capacity);
    int addCronvidTime(const tagHalden_CronvidTime* schedule);
    void removeCronvidTime(long deviceId, int channel);
    int getCronvidTimeByIDandChannel(tagHalden_CronvidTime* schedule, long deviceId, int channel);

    // Finding, playing and downloading recordings

    // Local searches emit recordSearched before they return; this one once with -1 when it finds nothing.
    int queryLocalRecordByChannel(long deviceId, int channel, const QDateTime& begin, const QDateTime& end,
                                  int recordType);
    int queryLocalRecordByWnd(int window, const QDateTime& begin, const QDateTime& end, int recordType);
    int queryDeviceRecordByWnd(int window, const QDateTime& begin, const QDateTime& end, int recordType);
    int queryDeviceRecordByChannel(long deviceId, int channel, const QDateTime& begin, const QDateTime& end,
                                   int recordType, int searchNumber);
    int startPlayback(int window, const QList<tagHalden_RecordInfo>& records, const QDateTime& start);
    int stopPlaybackByWnd(int window);
    int pausePlaybackByWnd(int window); // or resumes
    int fastPlaybackByWnd(int window);
    int slowPlaybackByWnd(int window);
    int seekPlaybackByWnd(int window, unsigned long thousandths);
    int playbackNextFrame(int window);
    int playbackPreFrame(int window);
    int getPlaybackStaus(int window);
    int getPlayStatus(int window, int* playType);
    int getPlaySpeed(int window);
    int startDownloadRecordFile(const tagHalden_RecordInfo* record); // positive: the download's handle
    int downloadRecordByTime(const tarHalden_TimeRecordInfo* request);
    int stopDownloadRecordFile(int handle);
    int ChangedRecordFormH264ToAVI(const QString& source, const QString& target);
    int setDownloadPath(const QString& folder);
    QString getDownloadPath();

    // Device configuration

    // The answer, deviceConfigUpdated, is written into the caller's record.
    int getDeviceConfig(long deviceId, int channel, int command, char* record, int length, int flag);
    int saveDeviceConfig(long deviceId, int channel, int command, const char* record, int length);
    int getDeviceConfig_By_Sync(long deviceId, int channel, int command, char* record, int length, int flag);
    int saveDeviceConfig_By_Sync(long deviceId, int channel, int command, const char* record, int length);
    int setDevScreenDiv(long deviceId, int windowCount, int value);
    int getCodeStreamValue(long deviceId, int channel, char* record, int pageChannel, int streamType, int* rates);
    int getCodeStreamValueByFrameChanged(long deviceId, int channel, char* record, int pageChannel,
                                         char* previousFormat, int streamType, int* rates);
    int getAlarmArmConfig(long deviceId, int channel, int rowKind, Halden_AlarmArmConfig* config);
    int setAlarmArmConfig(long deviceId, int channel, int rowKind, const Halden_AlarmArmConfig* config);
    int settingAlarmConfig(int kind, AlarmSettings* settings);
    int startDeviceUpgrade(long deviceId, const char* firmware, int length, int mode);
    int startDeviceBatchUpgrade(const char* firmwarePath, int pathLength, const long* deviceIds, int count);

public slots:
    // The block comes back in updateChannelNames and updateDecoderStatus, at once when the request is refused.
    void onGetChannelName(long deviceId, char* block);
    void onGetDecoderStatus(long deviceId, char* block);
    // Logs a talk as started (1) or stopped (0). Any thread.
    void onUpdateTalkStatus(long deviceId, int status);

    // Those that stem from a message are emitted on a thread of the library, so connect with a receiver object.
    // A pointer in a signal is always the receiver's own buffer.
signals:
    // Something to tell the operator in a toast.
    void notice(const QString& text);
    // A device tree asks for the configuration page of a device.
    void config(long deviceId);

    void userAdded(const Halden_UserInfo& user);

    void clearAddedDevice();
    void groupAdded(const Halden_DeviceGroupInfo& group);
    void groupRemoved(long groupId);
    void deviceAdded(const Halden_DeviceInfo& device);
    void deviceRemoved(const Halden_DeviceInfo& device);
    void updateDeviceInfo(const Halden_DeviceInfo& device);
    void updateDeviceStatus(long deviceId, int status);
    void deviceConnected(long deviceId); // also before every save of a configuration
    void deviceDisconected(long deviceId);
    void updateDeviceDisconnectStatus(long deviceId, int status); // after either of the two
    void notifyRebootResult(long deviceId, int result);
    void timeSyncResult(long deviceId, int result); // on a library thread
    void updateChannelNames(long deviceId, char* block, int result);
    void updateDecoderStatus(long deviceId, char* block, int result);
    void updateFishEyeEnable(long deviceId, bool enabled, int channel, int result);
    void deviceLogInfoSearch(const Halden_LogInfo& record, int result);
    void emitLoginfoDeviceBtnState(long deviceId, int channel, int result);
    void alarmInfo(const Halden_LogInfo& alarm);

    void searchDeviceStarted();
    void searchedOneDevice(const Halden_LanDeviceInfo& device, int searchType);
    void searchDeviceEnded();
    void updateGetAutoGetAddressInfo(long deviceId, int result);
    void updateModifyDeviceIPResult(long deviceId, int result);
    void updateModifyDeviceIPResultOnTableView(long deviceId, int result);

    void updateRealPlayStatus(long deviceId, int channel, int status);
    void closeVideoByDeviceDisConnect(long deviceId, int channel, int window, int streamType);
    void realPlayStarted(long deviceId, int channel, int streamType);
    void realPlayStoped(long deviceId, int channel);
    void showVideoRsp(int window, long windowKey);
    void closeVideoRsp(int window);
    void showFishEyeEnable(int window, long deviceId, int channel);
    void resolutionChanged(int window, int width, int height);
    void updateRecordStatus(long deviceId, int channel, int window, bool recording);
    // The device's answer to ptzControl: result > 0 when it carried the command out, else the error.
    void ptzControlAnswered(int window, int command, int result);
    void capturePicture(long deviceId, int channel, int result, const QString& path);
    void capturePictureByDeviceConfig(long deviceId, int channel, int result, const QString& path);
    void capturePictureByPlateFunction(long deviceId, int channel, int result, const QString& path);
    void showVideoPicture(int deviceId, const QByteArray& picture, unsigned long length, int channel, int extra,
                          int result);
    void emitSetAiFaceInfo(int window, Halden_AIFaceInfo_CV_Face* faces, unsigned char* picture, int width, int height);

    void projectAdded(const Halden_ProjectInfo& project);
    void projectRemoved(int projectId);
    void tourChangeWindowMode(int paneCount);
    void clearViewProjects();
    void viewProjectAdded(int viewId, const QString& name);

    void recordSearched(long deviceId, long channel, const Halden_RecordInfo& record, int result);
    void openPlaybackRsp(int window, long windowKey);
    void closePlayBackRsp(int window);
    void playbackTimePos(long window, long thousandths, long time);
    void playbackStoped(bool stopped, long deviceId = 0, int channel = 0, int window = 0);
    void emitChangedPausedStyle(bool playing);
    void emitChangedStopedStyle(bool stopped);
    void playbackFastedSpeed(int speed);
    void playbackSlowedSpeed(int speed);
    void updateDownloadFilesPos(long deviceId, int channel, int handle, const QByteArray& fileName,
                                const QByteArray& localPath, long thousandths);
    void updateDownloadFileState(long deviceId, int channel, const QByteArray& fileName, int state);
    void downloadByTimePosChanged(long deviceId, int channel, int handle, const QString& localPath,
                                  const QString& fileName, long thousandths);
    void downloadByTimeState(long deviceId, int channel, const QString& fileName, int state);

    void deviceConfigUpdated(long deviceId, int channel, int command, const char* record, int length, int result);
    void deviceConfigSaved(long deviceId, int channel, int command, int result);
    void outputModeConfigChanged(long deviceId, int channel);
    // The rates are those of the six image qualities, in kbit/s.
    void getQualifiedRate(long deviceId, int channel, int streamType, const QVector<int>& rates);
    void deviceConfigGetEncodeBitRateValue(long deviceId, int channel, int streamType, const QVector<int>& rates,
                                           int current);
    void updateDeviceUpgradeProgress(long deviceId, long length, int channel, int percent, int step, int error);
    void updateDeviceBatchUpgradeProgress(long deviceId, long length, int channel, int percent, int step, int error);

private:
    CGlobalLogic();
    ~CGlobalLogic() override;

    void startLibrary();

    // On the library's threads
    void dispatchDevice(const LibraryMessage& m);
    void dispatchRealPlay(const LibraryMessage& m);
    void dispatchPlay(const LibraryMessage& m);
    void dispatchCapture(const LibraryMessage& m);
    void dispatchConfig(const LibraryMessage& m);
    void dispatchAlarm(const LibraryMessage& m);
    void emitDeviceInfo(long deviceId);
    void updateLoginLogInfo();

    // Where those messages go on, on the GUI thread
    void onUpdateDeviceStatus(long deviceId, int status);
    void onDeviceConnected(long deviceId);
    void onUpdateRealPlayStatus(long deviceId, int channel, int status);
    void onCloseVideoByDeviceDisConnect(long deviceId, int channel, int window, int streamType);
    void onTourStep(int firstWindow, const tagHalden_ProjectInfo& shown);
    void onAlarmInfo(const Halden_LogInfo& alarm);
    void onNotifyRebootResult(long deviceId, int result);

    static CGlobalLogic* s_this;

    std::atomic<QObject*> m_tourWidget = nullptr;
    bool m_isLibraryStarted = false;
    bool (*m_videoDataEndCallback)(long paneHandle) = nullptr; // given again to a library that starts late
    std::unique_ptr<PlaybackLog> m_playbackLog;
    std::unique_ptr<AlarmSounds> m_alarmSounds;
};
