#include "LibraryCalls.h"

#include "Paths.h"

int CGlobalLogic::userLogin(const QString& user, const QString& password, int accountKind, const char* server)
{
    if (!m_isLibraryStarted)
        startLibrary();
    return Halden_Client_UserLogin(user.toUtf8().constData(), password.toUtf8().constData(), accountKind, server);
}

int CGlobalLogic::getCurrentUser(Halden_UserInfo* user)
{
    return Halden_Client_GetLoginedUser(user);
}

QString CGlobalLogic::currentUserName()
{
    Halden_UserInfo user;
    getCurrentUser(&user);
    return FixedText::read(user.userName);
}

QString CGlobalLogic::userFolder()
{
    return Paths::userFolder(currentUserName());
}

SettingsFile CGlobalLogic::userSettings()
{
    return SettingsFile::ofUser(currentUserName());
}

int CGlobalLogic::getUserList()
{
    const bool any = forEachRecord(Halden_Client_GetFirstUser, Halden_Client_GetNextUser,
                                   [this](const Halden_UserInfo& user) { emit userAdded(user); });
    return any ? 1 : 0;
}

int CGlobalLogic::addUser(const QString& name, const QString& password, int rights)
{
    const int userId = Halden_Client_AddUser(name.toUtf8().constData(), password.toUtf8().constData(), rights);
    if (userId > 0) {
        Halden_UserInfo user;
        user.userId = userId;
        FixedText::write(user.userName, name);
        FixedText::write(user.password, password);
        user.userType = UserType::Operator;
        user.rights = rights;
        emit userAdded(user);
    }
    return userId;
}

int CGlobalLogic::modifyUser(const QString& oldName, const QString& newName, const QString& password, int rights)
{
    return Halden_Client_EditUser(oldName.toUtf8().constData(), newName.toUtf8().constData(),
                                  password.toUtf8().constData(), rights);
}

bool CGlobalLogic::removeUser(const QString& name)
{
    return Halden_Client_RemoveUser(name.toUtf8().constData()) > 0;
}

bool CGlobalLogic::getUserPower(tagHalden_UserRight right)
{
    return Halden_Client_GetUserPower(right) > 0;
}

bool CGlobalLogic::CheckUserExist(const char* name)
{
    return Halden_Client_CheckUserExist(name) > 0;
}

int CGlobalLogic::addDeviceToUser(const QString& user, long deviceId)
{
    return Halden_Client_AddDeviceToUser(user.toUtf8().constData(), deviceId);
}

int CGlobalLogic::removeDeviceFromUser(const QString& user, long deviceId)
{
    return Halden_Client_RemoveDeviceFromUser(user.toUtf8().constData(), deviceId);
}
