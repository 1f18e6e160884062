#pragma once

#include "CachedSetting.h"

#include <QSize>
#include <QString>

// The login that the dialog remembers.
struct sUserinfo {
    QString user = QStringLiteral("admin");
    QString password; // as SavedPassword enciphers it, or empty
    int type = 0;     // an AccountKind
};

// The settings that several parts of the program share. Getters answer from memory; setters also write the file.
// For the GUI thread, but flags and numbers may be read anywhere once they are loaded.
class CMainIni {
public:
    CMainIni() = delete;

    // Reads the global file, which the first getter does by itself.
    static void initData();
    static void saveData();

    // Look
    static QString currentGUIFont();
    static bool isShowTheme() { return s_showTheme; }
    static QString currentThemeName() { return s_theme; }
    static void setThemeName(const QString& text) { s_theme.set(text); }
    static int currentGUIFontSize() { return s_fontSize; }
    static int currentMainTabBarFunctionButtonSize() { return _guiMainTabBarFunctionButtonSize; }
    static int currentMainTabBarFunctionButtonIconSize() { return _guiMainTabBarFunctionButtonIconSize; }
    static int currentTalvoMainWidgetArcR() { return _guiTalvoMainWidgetArcR; }
    static int currentBoxDialogTitleArcR() { return _guiBoxDialogTitleArcR; }
    static int currentBoxDialogTitleHeight() { return _guiBoxDialogTitleHeight; }
    static int currentBoxDialogTitleTextFontSize() { return _guiBoxDialogTitleTextFontSize; }
    static QString currentLanguage() { return s_language; }
    static void setLanguage(const QString& text) { s_language.set(text); }

    // Main window and wizard
    static QSize lastSize() { return {s_width, s_height}; }
    static void setLastSize(QSize size);
    static QSize minimizeSize() { return {s_minimumWidth, s_minimumHeight}; }
    static void setMinimizeSize(QSize size);
    static bool isHasFrame() { return s_hasFrame; }
    static void setFrame(bool on) { s_hasFrame.set(on); }
    static int windowStatus() { return s_windowShowStatus; }
    static void setWindowStatus(int value) { s_windowShowStatus.set(value); }
    static bool isShowWizard() { return s_showWizard; }
    static void setShowWizard(bool on) { s_showWizard.set(on); }
    static int wizardShownTime() { return s_wizardWaitTime; }
    static void setWizardShownTime(int value) { s_wizardWaitTime.set(value); }

    // Login
    static void currentUser(sUserinfo& info);
    // The password comes enciphered, or empty. The user also chooses the file of the per-user keys below.
    static void setUser(const QString& user, const QString& password, int type);
    static bool isAutoLogin() { return s_autoLogin; }
    static void setAutoLogin(bool on) { s_autoLogin.set(on); }
    static bool isSavePassword() { return s_savePassword; }
    static void setSavePassword(bool on) { s_savePassword.set(on); }
    static QString LoginLicence() { return s_loginLicence; }
    static QString CloudRegisterUrl() { return s_cloudRegisterUrl; }
    static QString CloudUrl() { return s_cloudUrl; }

    // Live view (times in seconds)
    static bool isAutoCapture() { return s_autoCapture; }
    static void EnableAutoCapture(bool on) { s_autoCapture.set(on); }
    static int GetAutoCaptureTime() { return s_autoCaptureTime; }
    static void SetAutoCaptureTime(int value) { s_autoCaptureTime.set(value); }
    static bool isAutoStartTour() { return s_autoStartTour; }

    // Alarms
    static int GetLogsNumType() { return s_logsNumType; }
    static void SetLogsNumType(int value) { s_logsNumType.set(value); }
    static bool isEnableMotionDetect() { return s_motionDetect; }
    static void EnableMotionDetect(bool on) { s_motionDetect.set(on); }
    static bool isEnableSoundMD() { return s_soundMotion; }
    static void EnableSoundMD(bool on) { s_soundMotion.set(on); }
    static bool isEnableVideoLoss() { return s_videoLoss; }
    static void EnableVideoLoss(bool on) { s_videoLoss.set(on); }
    static bool isEnableSoundVL() { return s_soundVideoLoss; }
    static void EnableSoundVL(bool on) { s_soundVideoLoss.set(on); }
    static bool isEnableBlindDetect() { return s_blindDetect; }
    static void EnableBlindDetect(bool on) { s_blindDetect.set(on); }
    static bool isEnableSoundBD() { return s_soundBlind; }
    static void EnableSoundBD(bool on) { s_soundBlind.set(on); }
    static bool isEnableIOAlarm() { return s_ioAlarm; }
    static void EnableIOAlarm(bool on) { s_ioAlarm.set(on); }
    static bool isEnableSoundIOAlarm() { return s_soundIo; }
    static void EnableSoundIOAlarm(bool on) { s_soundIo.set(on); }
    static bool isEnableAlarmRecord() { return s_alarmRecord; }
    static void EnableAlarmRecord(bool on) { s_alarmRecord.set(on); }
    static constexpr SaneRange kPreRecordSeconds{0, 10};
    static int GetPreRecordTime() { return s_preRecordTime; }
    static void SetPreRecordTime(int value) { s_preRecordTime.set(value); }

    // What a new device starts with
    static QString DeviceDefaultVendor() { return s_deviceVendor; }
    static QString DeviceDefaultPort() { return s_devicePort; }
    static QString DeviceDefaultUser() { return s_deviceUser; }
    static QString DeviceDefaultPwd() { return s_devicePassword; }

    // These read the global file on each call.
    static int GetFluencyLevel(); // 1 most fluent to 7 most real-time
    static void SetFluencyLevel(int level);
    static bool GetAutoSyncSystemTime();
    static void SetAutoSyncSystemTime(bool on);

    // These read the user's file on each call. The first two also set _nAlarmInfoNum.
    static int GetAlarmInfoNum();
    static void SetMaxAlarmInfoNum(int rows);
    static QString GetPlatePicturePath();
    static void SetPlatePicturePath(const QString& folder);
    static int GetCronvidDiskReserveSpace();
    static void SetCronvidDiskReserveSpace(int space);
    static int GetCronvidFilePacketTime();
    static void SetCronvidFilePacketTime(int minutes);
    static bool GetCronvidOverWrite();
    static void SetCronvidOverWrite(bool on);
    static int GetCronvidAlarmRecordDelayTime();
    static void SetCronvidAlarmRecordDelayTime(int seconds);
    static QString GetCronvidDiskNo();
    static void SetCronvidDiskNo(const QString& disks);

    // Read directly; each converts to its value.
    static CachedSetting<int> _guiMainTabBarFunctionButtonSize;
    static CachedSetting<int> _guiMainTabBarFunctionButtonIconSize;
    static CachedSetting<int> _guiTalvoMainWidgetArcR;
    static CachedSetting<int> _guiBoxDialogTitleArcR;
    static CachedSetting<int> _guiBoxDialogTitleHeight;
    static CachedSetting<int> _guiBoxDialogTitleTextFontSize;
    static CachedSetting<int> _nOneWndTourTime;
    static CachedSetting<int> _nAlarmInfoNum;
    static CachedSetting<QString> _CloudName;
    // What a device's cloud serial is called on screen: the setting, or by default its name in the operator's language.
    static QString cloudName();

private:
    static CachedSetting<bool> s_showTheme;
    static CachedSetting<QString> s_theme;
    static CachedSetting<QString> s_font;
    static CachedSetting<int> s_fontSize;
    static CachedSetting<QString> s_language;
    static CachedSetting<int> s_width;
    static CachedSetting<int> s_height;
    static CachedSetting<int> s_minimumWidth;
    static CachedSetting<int> s_minimumHeight;
    static CachedSetting<bool> s_hasFrame;
    static CachedSetting<int> s_windowShowStatus;
    static CachedSetting<bool> s_showWizard;
    static CachedSetting<int> s_wizardWaitTime;
    static CachedSetting<QString> s_mainLicence;
    static CachedSetting<QString> s_userName;
    static CachedSetting<QString> s_userPassword;
    static CachedSetting<int> s_userType;
    static CachedSetting<bool> s_autoLogin;
    static CachedSetting<bool> s_savePassword;
    static CachedSetting<QString> s_loginLicence;
    static CachedSetting<QString> s_cloudRegisterUrl;
    static CachedSetting<QString> s_cloudUrl;
    static CachedSetting<bool> s_autoCapture;
    static CachedSetting<int> s_autoCaptureTime;
    static CachedSetting<bool> s_autoStartTour;
    static CachedSetting<int> s_logsNumType;
    static CachedSetting<bool> s_motionDetect;
    static CachedSetting<bool> s_soundMotion;
    static CachedSetting<bool> s_videoLoss;
    static CachedSetting<bool> s_soundVideoLoss;
    static CachedSetting<bool> s_blindDetect;
    static CachedSetting<bool> s_soundBlind;
    static CachedSetting<bool> s_ioAlarm;
    static CachedSetting<bool> s_soundIo;
    static CachedSetting<QString> s_soundFileMotion;
    static CachedSetting<QString> s_soundFileVideoLoss;
    static CachedSetting<QString> s_soundFileBlind;
    static CachedSetting<QString> s_soundFileIo;
    static CachedSetting<bool> s_alarmRecord;
    static CachedSetting<int> s_preRecordTime;
    static CachedSetting<QString> s_deviceVendor;
    static CachedSetting<QString> s_devicePort;
    static CachedSetting<QString> s_deviceUser;
    static CachedSetting<QString> s_devicePassword;
};
