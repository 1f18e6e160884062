#pragma once

#include "CModelManager.h"
#include "LoggedIn.h"

// The facade and the shared models on a site of the test's own, as the program has them after a login. For tests
// that link talvo_devices.
class LoggedInWithTrees : public LoggedIn {
protected:
    void useSite(const QByteArray& site)
    {
        writeFile(sitePath(), site);
        restartLibrary();
    }

    void TearDown() override
    {
        LoggedIn::TearDown();
        CModelManager::Uninstance();
    }

    // As a restart of the program: what the library stored is read anew.
    void restartLibrary()
    {
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        logIn();
        CModelManager::Instance();
        logic->updateDeviceList();
    }

    // Adds the device and waits until the trees show its channels.
    long connect(const QString& name, const char* address)
    {
        const long deviceId = addRecorder(name, kDefaultGroupId, address);
        logic->enableAutoModDeviceIP(false);
        // A device that has not logged in yet looks like a camera in the tree.
        EXPECT_TRUE(waitUntil([&] {
            Halden_DeviceInfo device;
            const QStandardItem* item = CModelManager::Instance()->findDeviceItem(MT_DEVICE_TREE, deviceId);
            return logic->getDeviceInfo(deviceId, &device) > 0 && device.loginHandle > 0 && item
                   && (item->hasChildren() || device.channelCount() == 1);
        }));
        return deviceId;
    }
};
