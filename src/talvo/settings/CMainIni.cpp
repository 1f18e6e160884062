#include "CMainIni.h"

#include "FixedText.h"
#include "Paths.h"
#include "SettingsFile.h"
#include "UserSettings.h"

#include <records/client/UserRecords.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>

namespace {

constexpr auto SavedAtExit = CachedSettingBase::SavedAtExit;

constexpr Setting<int> kFluencyLevel{"Local/FluencyLevel", 4};
constexpr Setting<bool> kAutoSyncSystemTime{"Local/AutoSyncSystemTime", true};

const Setting<QString> kPlatePicturePath{"Local/PlatePicturePath"};
constexpr Setting<int> kCronvidReserveSpace{"Cronvid/DiskReserveSpace", 5};
constexpr Setting<int> kCronvidPacketTime{"Cronvid/FilePacketTime", 60};
constexpr Setting<bool> kCronvidOverWrite{"Cronvid/OverWrite", true};
constexpr Setting<int> kCronvidAlarmDelay{"Cronvid/AlarmRecordDelayTime", 10};
const Setting<QString> kCronvidDiskNo{"Cronvid/DiskNo"};

constexpr std::size_t kMaxFontNameBytes = 255;
constexpr SaneRange kPointSizes{6, 24};
constexpr SaneRange kCornerRadii{0, 50};
constexpr SaneRange kWindowSides{200, 16384};

QVariant orSystemLanguage(const QVariant& stored)
{
    return stored.isValid() ? stored : QLocale::system().name();
}

// The untranslated name: the settings are read before a language is chosen, and what they store is never translated.
constexpr char kDefaultCloudName[] = "CloudID";

QVariant orCloudId(const QVariant& stored)
{
    return stored.isValid() ? stored : QString(kDefaultCloudName);
}

QVariant existingFile(const QVariant& stored)
{
    return QFile::exists(stored.toString()) ? stored : QString();
}

// The saved name chooses the folder of the per-user file, so a name that the user store would refuse is ignored.
QVariant validUserName(const QVariant& stored)
{
    return stored.isValid() && isValidUserName(stored.toString().toStdString()) ? stored : QString(sUserinfo().user);
}

QString savedUserName()
{
    sUserinfo login;
    CMainIni::currentUser(login);
    return login.user;
}

SettingsFile userFile()
{
    return SettingsFile::ofUser(savedUserName());
}

} // namespace

CachedSetting<bool> CMainIni::s_showTheme{"Gui/showtheme", true, SavedAtExit};
CachedSetting<QString> CMainIni::s_theme{"GUI/theme", "default", SavedAtExit};
CachedSetting<QString> CMainIni::s_font{"GUI/Font", "Microsoft YaHei"};
CachedSetting<int> CMainIni::s_fontSize{"GUI/FontSize", 10, kPointSizes};
CachedSetting<int> CMainIni::_guiMainTabBarFunctionButtonSize{"GUI/MainTabBarFunctionButtonSize", 100, {40, 400}};
CachedSetting<int> CMainIni::_guiMainTabBarFunctionButtonIconSize{"GUI/MainTabBarFunctionButtonIconSize", 40, {8, 64}};
CachedSetting<int> CMainIni::_guiTalvoMainWidgetArcR{"GUI/TalvoMainWidgetArcR", 10, kCornerRadii};
CachedSetting<int> CMainIni::_guiBoxDialogTitleArcR{"GUI/BoxDialogTitleArcR", 10, kCornerRadii};
CachedSetting<int> CMainIni::_guiBoxDialogTitleHeight{"GUI/BoxDialogTitleHeight", 35, {16, 120}};
CachedSetting<int> CMainIni::_guiBoxDialogTitleTextFontSize{"GUI/BoxDialogTitleTextFontSize", 11, kPointSizes};
CachedSetting<QString> CMainIni::s_language{"Local/language", orSystemLanguage, SavedAtExit};

CachedSetting<int> CMainIni::s_width{"GUI/width", 1080, kWindowSides, SavedAtExit};
CachedSetting<int> CMainIni::s_height{"GUI/height", 720, kWindowSides, SavedAtExit};
CachedSetting<int> CMainIni::s_minimumWidth{"GUI/minimizewidth", 1080, kWindowSides, SavedAtExit};
CachedSetting<int> CMainIni::s_minimumHeight{"GUI/minimizeheight", 720, kWindowSides, SavedAtExit};
CachedSetting<bool> CMainIni::s_hasFrame{"GUI/hasframe", false, SavedAtExit};
CachedSetting<int> CMainIni::s_windowShowStatus{"GUI/windowstatus", 0, SavedAtExit};
CachedSetting<bool> CMainIni::s_showWizard{"GUI/showwizard", true, SavedAtExit};
CachedSetting<int> CMainIni::s_wizardWaitTime{"GUI/wizardwaittime", 10, SavedAtExit};
CachedSetting<QString> CMainIni::s_mainLicence{"GUI/mainlicence", QString()};

CachedSetting<QString> CMainIni::s_userName{"Login/username", validUserName};
CachedSetting<QString> CMainIni::s_userPassword{"Login/password", QString()};
CachedSetting<int> CMainIni::s_userType{"Login/type", 0};
CachedSetting<bool> CMainIni::s_autoLogin{"Login/autologin", false};
CachedSetting<bool> CMainIni::s_savePassword{"Login/savepassword", false};
CachedSetting<QString> CMainIni::s_loginLicence{"GUI/loginlicence", QString()};
CachedSetting<QString> CMainIni::s_cloudRegisterUrl{"Cloud/RegisterUrl",
                                                    "https://cloud.talvo.invalid/login.do?method=register"};
CachedSetting<QString> CMainIni::s_cloudUrl{"Cloud/Url", "cloud.talvo.invalid"};

CachedSetting<bool> CMainIni::s_autoCapture{"GUI/AutoCapture", false, SavedAtExit};
CachedSetting<int> CMainIni::s_autoCaptureTime{"GUI/AutoCaptureTime", 60, SavedAtExit};
CachedSetting<bool> CMainIni::s_autoStartTour{"Gui/AutoStartTour", false};
CachedSetting<int> CMainIni::_nOneWndTourTime{"Local/OneWndTourTime", 5, {1, 24 * 3600}};

CachedSetting<int> CMainIni::s_logsNumType{"AlarmGlobal/LogsNumType", 0};
CachedSetting<bool> CMainIni::s_motionDetect{"AlarmGlobal/MotionDetect", false, SavedAtExit};
CachedSetting<bool> CMainIni::s_soundMotion{"AlarmGlobal/SoundMD", false, SavedAtExit};
CachedSetting<bool> CMainIni::s_videoLoss{"AlarmGlobal/VideoLoss", false, SavedAtExit};
CachedSetting<bool> CMainIni::s_soundVideoLoss{"AlarmGlobal/SoundVL", false, SavedAtExit};
CachedSetting<bool> CMainIni::s_blindDetect{"AlarmGlobal/BlindDetect", false, SavedAtExit};
CachedSetting<bool> CMainIni::s_soundBlind{"AlarmGlobal/SoundBD", false, SavedAtExit};
CachedSetting<bool> CMainIni::s_ioAlarm{"AlarmGlobal/IOAlarm", false, SavedAtExit};
CachedSetting<bool> CMainIni::s_soundIo{"AlarmGlobal/SoundIOAlarm", false, SavedAtExit};
CachedSetting<QString> CMainIni::s_soundFileMotion{"AlarmGlobal/SoundFileMD", existingFile, SavedAtExit};
CachedSetting<QString> CMainIni::s_soundFileVideoLoss{"AlarmGlobal/SoundFileVL", existingFile, SavedAtExit};
CachedSetting<QString> CMainIni::s_soundFileBlind{"AlarmGlobal/SoundFileBD", existingFile, SavedAtExit};
CachedSetting<QString> CMainIni::s_soundFileIo{"AlarmGlobal/SoundFileIOAlarm", existingFile, SavedAtExit};
CachedSetting<bool> CMainIni::s_alarmRecord{"AlarmGlobal/AlarmRecord", false, SavedAtExit};
CachedSetting<int> CMainIni::s_preRecordTime{"AlarmGlobal/PreRecordTime", 0, kPreRecordSeconds, SavedAtExit};
CachedSetting<int> CMainIni::_nAlarmInfoNum{"System/MaxAlarmInfoNum", 30000};

CachedSetting<QString> CMainIni::_CloudName{"DefaultDeviceInfo/CloudName", orCloudId};

QString CMainIni::cloudName()
{
    const QString name = _CloudName;
    return name == kDefaultCloudName ? QObject::tr("CloudID") : name;
}
CachedSetting<QString> CMainIni::s_deviceVendor{"DefaultDeviceInfo/Vendor", "QZ"};
CachedSetting<QString> CMainIni::s_devicePort{"DefaultDeviceInfo/DefaultPort", "34567"};
CachedSetting<QString> CMainIni::s_deviceUser{"DefaultDeviceInfo/DefaultUser", "admin"};
CachedSetting<QString> CMainIni::s_devicePassword{"DefaultDeviceInfo/DefaultPwd", QString()};

void CMainIni::initData()
{
    CachedSettingBase::loadAll();
}

void CMainIni::saveData()
{
    CachedSettingBase::saveAllAtExit();
}

QString CMainIni::currentGUIFont()
{
    return QString::fromUtf8(FixedText::cut(s_font, kMaxFontNameBytes));
}

void CMainIni::setLastSize(QSize size)
{
    s_width.set(size.width());
    s_height.set(size.height());
}

void CMainIni::setMinimizeSize(QSize size)
{
    s_minimumWidth.set(size.width());
    s_minimumHeight.set(size.height());
}

void CMainIni::currentUser(sUserinfo& info)
{
    info = {s_userName, s_userPassword, s_userType};
}

void CMainIni::setUser(const QString& user, const QString& password, int type)
{
    s_userName.set(user);
    s_userPassword.set(password);
    s_userType.set(type);
}

int CMainIni::GetFluencyLevel()
{
    return std::clamp(SettingsFile::global().value(kFluencyLevel), 1, 7);
}

void CMainIni::SetFluencyLevel(int level)
{
    SettingsFile::global().setValue(kFluencyLevel, level);
}

bool CMainIni::GetAutoSyncSystemTime()
{
    return SettingsFile::global().value(kAutoSyncSystemTime);
}

void CMainIni::SetAutoSyncSystemTime(bool on)
{
    SettingsFile::global().setValue(kAutoSyncSystemTime, on);
}

int CMainIni::GetAlarmInfoNum()
{
    const int stored = userFile().value(UserSettings::kMaxAlarmInfoNum);
    _nAlarmInfoNum.setForThisRun(stored > 0 ? stored : UserSettings::kMaxAlarmInfoNum.fallback);
    return _nAlarmInfoNum;
}

void CMainIni::SetMaxAlarmInfoNum(int rows)
{
    _nAlarmInfoNum.setForThisRun(rows);
    userFile().setValue(UserSettings::kMaxAlarmInfoNum, rows);
}

QString CMainIni::GetPlatePicturePath()
{
    QString folder = userFile().value(kPlatePicturePath);
    if (folder.isEmpty())
        folder = Paths::userFolder(savedUserName()) + "/platePicture";
    QDir().mkpath(folder);
    return folder;
}

void CMainIni::SetPlatePicturePath(const QString& folder)
{
    userFile().setValue(kPlatePicturePath, folder);
}

int CMainIni::GetCronvidDiskReserveSpace()
{
    return userFile().value(kCronvidReserveSpace);
}

void CMainIni::SetCronvidDiskReserveSpace(int space)
{
    userFile().setValue(kCronvidReserveSpace, space);
}

int CMainIni::GetCronvidFilePacketTime()
{
    return userFile().value(kCronvidPacketTime);
}

void CMainIni::SetCronvidFilePacketTime(int minutes)
{
    userFile().setValue(kCronvidPacketTime, minutes);
}

bool CMainIni::GetCronvidOverWrite()
{
    return userFile().value(kCronvidOverWrite);
}

void CMainIni::SetCronvidOverWrite(bool on)
{
    userFile().setValue(kCronvidOverWrite, on);
}

int CMainIni::GetCronvidAlarmRecordDelayTime()
{
    return userFile().value(kCronvidAlarmDelay);
}

void CMainIni::SetCronvidAlarmRecordDelayTime(int seconds)
{
    userFile().setValue(kCronvidAlarmDelay, seconds);
}

QString CMainIni::GetCronvidDiskNo()
{
    return userFile().value(kCronvidDiskNo);
}

void CMainIni::SetCronvidDiskNo(const QString& disks)
{
    userFile().setValue(kCronvidDiskNo, disks);
}
