#pragma once

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CSqlLogManager.h"
#include "Paths.h"
#include "Waiting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(content);
}

// The facade on a new application folder, with the administrator logged in. For tests that link talvo_core.
// The simulated site has one recorder of four channels, which no test has to use.
class LoggedIn : public testing::Test {
protected:
    static constexpr char kSite[] = "[recorder]\nkind = dvr\naddress = 127.0.0.20\nanalog = 4\nmain = h264 320x240 5\n";

    void SetUp() override
    {
        qputenv("TALVO_HOME", m_home.path().toUtf8());
        qputenv("TALVO_SITE", sitePath().toUtf8());
        writeFile(sitePath(), kSite);
        CMainIni::initData();
        logIn();
    }

    void TearDown() override
    {
        CGlobalLogic::Uninstance();
        CGlobalData::UnInstance();
    }

    void logIn()
    {
        logic = CGlobalLogic::Instance();
        ASSERT_EQ(logic->userLogin("admin", "", AccountKind::Local, ""), ClientResult::Success);
    }

    QString sitePath() const { return m_home.filePath("site.ini"); }
    // The application folder, before SetUp too.
    QString homePath() const { return m_home.path(); }

    long addRecorder(const QString& name = "Gate", long groupId = kDefaultGroupId, const char* address = "127.0.0.20")
    {
        return logic->addDevice(groupId, LoginType::Address, address, 34567, {}, "admin", {}, name,
                                VendorKind::Default);
    }

    long connectRecorder()
    {
        const long deviceId = addRecorder();
        logic->enableAutoModDeviceIP(false); // starts the logins
        EXPECT_TRUE(waitUntil([&] {
            Halden_DeviceInfo device;
            return logic->getDeviceInfo(deviceId, &device) > 0 && device.loginHandle > 0;
        }));
        return deviceId;
    }

    // What the client log holds of that sub-type, as its queries count them.
    static QList<Halden_LogInfo> logged(int subType, int logType = LogType::Operation)
    {
        QList<Halden_LogInfo> records;
        const QObject receiver;
        CSqlLogManager* log = CSqlLogManager::Instance();
        QObject::connect(log, &CSqlLogManager::emitGetBackupLogInfo, &receiver,
                         [&](const Halden_LogInfo& record) { records << record; });
        log->BackupLogInfo(QDate(2000, 1, 1).startOfDay(), QDate(2100, 1, 1).startOfDay(), logType, subType, -1);
        return records;
    }

    // Acts as the client library would.
    void deliver(tagHalden_MsgType type, int subCode, long deviceId, int channel, int result,
                 const void* data1 = nullptr, const void* data2 = nullptr, long length = 0)
    {
        const auto bytes = [](const void* data) { return static_cast<char*>(const_cast<void*>(data)); };
        CGlobalLogic::ClientMsgCallback(type, subCode, deviceId, channel, result, bytes(data1), bytes(data2), length,
                                        logic);
    }

    CGlobalLogic* logic = nullptr;

private:
    QTemporaryDir m_home;
};
