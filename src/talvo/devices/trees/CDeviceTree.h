#pragma once

#include "DeviceTreeType.h"

#include <QFrame>
#include <QPersistentModelIndex>

class CDeviceTreeView;
class QMenu;
class QStandardItem;
class TreeNode;

// Shows one of the shared device trees and turns clicks and menu choices into requests. It carries none of them out.
class CDeviceTree : public QFrame {
    Q_OBJECT

public:
    CDeviceTree(QWidget* parent, DeviceTreeType type);

    // Makes the item current without reporting a click.
    void selectItem(QStandardItem* item);
    // Makes the device current and reports it as clicked.
    void selectDevice(long id);

signals:
    void realPlay(long lDeviceID, int nChannel, int nStream, int nSource);
    void stopRealPlay(long lDeviceID, int nChannel);
    void playDevice(long lDeviceID, int nStream);
    void stopDevice(long lDeviceID);
    void rebootDevice(long lDeviceID);
    void synDeviceTime(long lDeviceID);
    void syncDeviceTimeByGroup(long lGroupID);
    void removeGroup(long lGroupID);
    void talk(long lDeviceID);
    void config(long lDeviceID);
    // Device 0 stands for a group or an offline device, channel -1 for a whole device.
    void channelClicked(long lDeviceID, int nChannel);
    void changedCheck(const QModelIndex& index);
    void clearSourcetable();
    void addDeviceToCronvid(long lDeviceID, int nChannel, const QString& strName);
    void dragStart(long lDeviceID, int nChannel, int nTreeType);

public slots:
    void onCommand(QAction* action);
    void onDeviceOperation(int nType, long id, int channel, Triggered_Source emSource);
    void onDoubleClicked(const QModelIndex& index);
    void onLeftClicked(const QModelIndex& index);
    void onRightClicked(const QModelIndex& index);
    void onCheckChanged(const QModelIndex& index);
    void onRowsInsert(const QModelIndex& parent, int first, int last);

private:
    bool showsCheckBoxes() const;
    void fillMenu(QMenu& menu, const TreeNode& node) const;
    void addStreamEntries(QMenu& menu, const TreeNode& node) const;
    static void addMaintenanceEntries(QMenu& menu, bool withConfig);
    void requestCronvidChannel(long id, int channel);

    const DeviceTreeType m_type;
    CDeviceTreeView* m_view;
    // Persistent, as devices come and go while a menu is open.
    QPersistentModelIndex m_current;
};
