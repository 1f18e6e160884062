// Carries out the commands of the live page's device tree that concern no pane.
#pragma once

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
    QWidget* m_page;
};
