#pragma once

#include "ModelTypes.h"

#include <QHash>
#include <QStandardItemModel>

#include <array>

struct Halden_DeviceInfo;

// The five trees of groups, devices and channels, with an index from ids to their items.
class DeviceTrees {
public:
    DeviceTrees();

    // Null for a model that is not one of the trees, as are the results of the look-ups.
    QStandardItemModel* model(ModelType type);
    QStandardItem* groupItem(ModelType type, long groupId) const;
    QStandardItem* deviceItem(ModelType type, long deviceId) const;
    QStandardItem* channelItem(ModelType type, long deviceId, int channel) const;

    void addGroup(long groupId, const QString& name);
    void removeGroup(long groupId);
    void addDevice(const Halden_DeviceInfo& device);
    void updateDevice(const Halden_DeviceInfo& device);
    void removeDevice(long deviceId);

    void setConnected(const Halden_DeviceInfo& device);
    void setDisconnected(long deviceId);
    void setChannelNames(long deviceId, const QStringList& names);
    void setChannelSources(long deviceId, int firstChannel, const QVector<bool>& hasSource);
    void setPlayedStream(long deviceId, int channel, int stream);

    static QString defaultChannelName(int channel);

private:
    struct Tree {
        ModelType type = MT_DEVICE_TREE;
        QStandardItemModel model;
        QHash<long, QStandardItem*> groups;
        QHash<long, QStandardItem*> devices;
    };

    static bool isTree(ModelType type) { return type >= MT_DEVICE_TREE && type <= MT_ALARM_TREE; }
    static QStandardItem* insertDevice(Tree& tree, const Halden_DeviceInfo& device);

    std::array<Tree, MT_ALARM_TREE + 1> m_trees;
};
