#pragma once

#include "ModelTypes.h"

#include <records/client/DeviceRecords.h>
#include <records/client/LogRecord.h>

#include <QStandardItemModel>

#include <memory>

// Owns the item models that every device tree, list and table shows, and keeps them in step with the facade.
// For the GUI thread only. At shut-down: stop the status thread, release the facade, then release this.
class CModelManager : public QObject {
    Q_OBJECT

public:
    static CModelManager* Instance();
    static void Uninstance();

    // Pages may check, sort and edit cells, but add and remove rows only in MT_LAN_SEARCH, MT_VIEW_PROJECTS and
    // MT_EMAP.
    QStandardItemModel* getModel(ModelType type) const;

    // Null when the model has no such item. In a table, a device's item is the first cell of its row.
    QStandardItem* findGroupItem(ModelType type, long groupId) const;
    QStandardItem* findDeviceItem(ModelType type, long deviceId) const;
    // A camera's own item stands for its channel.
    QStandardItem* findChannelItem(ModelType type, long deviceId, int channel, int nodeType = NODE_CHANNEL) const;

    // The name that the device gave the channel, or else "Channel" and its number.
    QString GetChannelNameByIDAndChannelNo(long deviceId, int channel) const;
    // 1 when the channel has a source, else 0.
    int getDecoderStatusByIDAndChannelNo(long deviceId, int channel) const;
    // Asks the device anew which of its digital channels have a source.
    int getDecoderStatusByDevice(long deviceId);

    // The state that the item's parent would take from its children.
    static Qt::CheckState checkSibling(const QStandardItem* item);
    static void treeItem_checkAllChild(QStandardItem* item, bool checked);

    // The thread that has channel names and states refreshed every 30 seconds.
    void StartJudgeDeviceStatusThread();
    void StopJudgeDeviceStatusThread();

    // Empties the alarm list if it is full.
    void ClearAlarmList();

signals:
    void updateUnprocessedAlarmNum(int total, int unprocessed);
    // The block stays valid until it comes back with the answer.
    void getChannelName(long deviceId, char* block);
    void getDecoderStatus(long deviceId, char* block);
    void removeDevice(long deviceId);

public slots:
    void onGroupAdded(const Halden_DeviceGroupInfo& group);
    void onGroupRemoved(long groupId);
    void onDeviceAdded(const Halden_DeviceInfo& device);
    void onDeviceRemoved(const Halden_DeviceInfo& device);
    void onUpdateDeviceInfo(const Halden_DeviceInfo& device);

    void onDeviceConnected(long deviceId);
    void onDeviceDisconnected(long deviceId);
    void onDeviceStatusChanged(long deviceId, int status);
    void onOutputModeConfigChanged(long deviceId, int channel);
    void onUpdateChannelName(long deviceId, char* names, int result);
    void onUpdateDecoderStatus(long deviceId, char* states, int result);
    void onRealPlayStarted(long deviceId, int channel, int stream);
    void onRealPlayStoped(long deviceId, int channel);
    void onViewProjectAdded(int viewId, const QString& name);

    void onStartSearchDevice();
    void onDeviceSearched(const Halden_LanDeviceInfo& found, int searchType);

    void onAlarmInfo(const Halden_LogInfo& alarm);
    // Row -1 stands for every row.
    void onProcessSatusChanged(int row, bool processed);
    void onClearList();

private:
    struct Parts;

    CModelManager();
    ~CModelManager() override;

    void connectFacade();
    void requestChannelNames(long deviceId);
    void refreshChannels(const Halden_DeviceInfo& device);
    void announceAlarmCounts();

    static void onTreeItemChanged(QStandardItem* item);
    static void onTreeCheckChildChanged(QStandardItem* item);

    static CModelManager* s_this;
    const std::unique_ptr<Parts> m_parts;
};
