#include "LibraryCalls.h"

#include "AlarmSounds.h"
#include "CAppVersionInfo.h"
#include "CMainIni.h"
#include "CSqlLogManager.h"
#include "Paths.h"
#include "PlaybackLog.h"

CGlobalLogic* CGlobalLogic::s_this = nullptr;

CGlobalLogic* CGlobalLogic::Instance()
{
    if (!s_this)
        s_this = new CGlobalLogic;
    return s_this;
}

void CGlobalLogic::Uninstance()
{
    CAppVersionInfo::Uninstance();
    delete s_this;
    s_this = nullptr;
}

CGlobalLogic::CGlobalLogic()
    : m_playbackLog(std::make_unique<PlaybackLog>())
    , m_alarmSounds(std::make_unique<AlarmSounds>())
{
    qRegisterMetaType<Halden_DeviceInfo>();
    qRegisterMetaType<Halden_DeviceGroupInfo>();
    qRegisterMetaType<Halden_LanDeviceInfo>();
    qRegisterMetaType<Halden_LogInfo>();
    qRegisterMetaType<Halden_ProjectInfo>();
    qRegisterMetaType<Halden_RecordInfo>();
    qRegisterMetaType<Halden_UserInfo>();
    qRegisterMetaType<QVector<int>>();

    // These take the library's messages over to the GUI thread.
    connect(this, &CGlobalLogic::updateDeviceStatus, this, &CGlobalLogic::onUpdateDeviceStatus);
    connect(this, &CGlobalLogic::updateRealPlayStatus, this, &CGlobalLogic::onUpdateRealPlayStatus);
    connect(this, &CGlobalLogic::closeVideoByDeviceDisConnect, this, &CGlobalLogic::onCloseVideoByDeviceDisConnect);
    connect(this, &CGlobalLogic::alarmInfo, this, &CGlobalLogic::onAlarmInfo);
    connect(this, &CGlobalLogic::notifyRebootResult, this, &CGlobalLogic::onNotifyRebootResult);

    // The library's threads read the alarm switches, and must not be the ones to load them.
    CachedSettingBase::loadOnce();
    startLibrary();
}

// A start that failed, as on a full data folder, is tried again by the next login, so that the operator gets in once
// there is room, without starting the program again.
void CGlobalLogic::startLibrary()
{
    m_isLibraryStarted =
        Halden_Client_Init(Paths::home().toUtf8().constData(), &CGlobalLogic::ClientMsgCallback, this, 0)
        == ClientResult::Success;
    if (m_isLibraryStarted && m_videoDataEndCallback)
        Halden_Client_SetVideoDataEndCallback(m_videoDataEndCallback);
}

CGlobalLogic::~CGlobalLogic()
{
    Halden_Client_SetVideoDataEndCallback(nullptr);
    Halden_Client_UnInit();
    CSqlLogManager::Uninstance();
}

void CGlobalLogic::setVideoDataEndCallback(bool (*callback)(long))
{
    m_videoDataEndCallback = callback;
    Halden_Client_SetVideoDataEndCallback(callback);
}

int CGlobalLogic::RegisterAllCallback(int type, void* function, long user)
{
    return Halden_Client_RegisterAllCallback(type, function, user);
}

int CGlobalLogic::getVendorCap()
{
    return Halden_Client_GetVendorCap();
}

int CGlobalLogic::getPlatformCap()
{
    return Halden_Client_GetPlatformCap();
}

bool CGlobalLogic::checkUpgrader(tagHalden_UpgraderInfo* info)
{
    return Halden_Client_CheckUpgrader(info) > 0;
}
