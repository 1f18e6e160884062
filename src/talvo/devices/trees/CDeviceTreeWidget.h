#pragma once

#include "DeviceTreeType.h"

#include <QFrame>
#include <QList>
#include <QPersistentModelIndex>

class CDeviceTree;
class CMyListView;

// The panel at a page's side: a device tree and, for the flavours that have it, the list of saved views.
class CDeviceTreeWidget : public QFrame {
    Q_OBJECT

public:
    CDeviceTreeWidget(QWidget* parent, DeviceTreeType type);

    // The checked channels of the check tree, from the top.
    QList<SELECT_CHANNEL> getSelectedChannels() const;
    // Makes the device current and reports it through channelClicked.
    void seleteDevice(long id);

signals:
    // The source is a Triggered_Source.
    void realPlay(long deviceId, int channel, int stream, int source);
    void stopRealPlay(long deviceId, int channel);
    void playDevice(long deviceId, int stream);
    void stopDevice(long deviceId);
    void rebootDevice(long deviceId);
    void synDeviceTime(long deviceId);
    void syncDeviceTimeByGroup(long groupId);
    void talk(long deviceId);
    void removeGroup(long groupId);
    void channelSelected(long deviceId, int channel);
    void noticeHasSelectedChannels(bool selected);
    void changedChannelCheck(long deviceId, int channel);
    void channelClicked(long deviceId, int channel);
    void clearSourcetable();
    void doubleClickedView(int viewId);
    void addDeviceToCronvid(long deviceId, int channel, const QString& name);
    void dragStart(long deviceId, int channel, int treeType);

public slots:
    // Emits channelSelected for each checked channel, or asks the operator to check some.
    void onGetSelectedChannels();
    void onChangedCheck(const QModelIndex& index);
    void onChangeDeviceTreeStatue(int) {}
    void onViewRowDoubleClicked(const QModelIndex& index);
    void onViewRowClicked(const QModelIndex& index);
    void onViewRightClicked(const QModelIndex& index);
    void onViewCommand(int command);
    // Makes the channel current without reporting it.
    void onSelectDeviceChannel(long deviceId, int channel);

private:
    using ChannelSignal = void (CDeviceTreeWidget::*)(long, int);

    QWidget* newTitleButton(const QString& name, const QString& text, QWidget* shown, QWidget* hidden);
    void relayTreeSignals();
    void announce(const QList<SELECT_CHANNEL>& channels, ChannelSignal signal);

    CDeviceTree* m_tree;
    CMyListView* m_viewList;
    QPersistentModelIndex m_chosenView;
};
