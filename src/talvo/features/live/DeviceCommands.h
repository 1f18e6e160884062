// Carries out the commands of the live page's device tree that concern no pane.
#pragma once

#include <QHash>
#include <QObject>

class DeviceCommands : public QObject {
    Q_OBJECT

public:
    // Questions are asked over the page.
    explicit DeviceCommands(QWidget* page);

public slots:
    void onRebootDevice(long lDeviceID);
    void onSynDeviceTime(long lDeviceID);
    void onSyncDeviceTimeByGroup(long lGroupID);
    // One device talks at a time; asking for that one again ends the talk.
    void onTalk(long lDeviceID);
    void onRemoveGroup(long lGroupID);

private:
    void onTimeSyncResult(long deviceId, int result);

    QWidget* m_page;
    QHash<long, int> m_awaitedClocks; // how many answers of each device the operator waits for
};
