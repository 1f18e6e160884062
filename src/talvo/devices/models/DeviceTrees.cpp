#include "DeviceTrees.h"

#include "CModelManager.h"
#include "CStyleManager.h"
#include "FixedText.h"

#include <records/client/DeviceRecords.h>

namespace {

// All items share a few icons. Those never compare equal, so setting one again would count as a change of the item.
void setIcon(QStandardItem& item, const char* path)
{
    static QHash<QLatin1String, QIcon> loaded;
    QIcon& icon = loaded[QLatin1String(path)];
    if (icon.isNull())
        icon = CStyleManager::icon(path);
    if (item.icon().cacheKey() != icon.cacheKey())
        item.setIcon(icon);
}

void setName(QStandardItem& item, const QString& name)
{
    item.setText(name);
    item.setToolTip(name);
}

bool isCamera(const Halden_DeviceInfo& device)
{
    return device.deviceClass == DeviceClass::IpCamera;
}

bool isSet(const QStandardItem& item, ModelItemRole role)
{
    return item.data(role).toInt() > 0;
}

void refreshDeviceIcon(QStandardItem& item)
{
    const bool connected = isSet(item, ROLE_CONNECTED);
    if (!isSet(item, ROLE_IS_IPC))
        setIcon(item, connected ? "/icons/DVR_Connected.png" : "/icons/DVR_Disconnected.png");
    else if (!connected)
        setIcon(item, "/icons/IPC_Disconnected.png");
    else
        setIcon(item, isSet(item, ROLE_PLAYING) ? "/icons/IPC_RealPlayed.png" : "/icons/IPC_Connected.png");
}

void refreshChannelIcon(QStandardItem& item)
{
    if (!isSet(item, ROLE_CHANNEL_STATUS))
        setIcon(item, "/icons/Channel_NoSource.png");
    else
        setIcon(item, isSet(item, ROLE_PLAYING) ? "/icons/Channel_Connected.png" : "/icons/Channel_Disconnected.png");
}

void setStream(QStandardItem& item, int stream)
{
    item.setData(int{stream != PLAY_STREAM_NONE}, ROLE_PLAYING);
    item.setData(stream, ROLE_PLAY_STREAM);
}

QStandardItem* newNode(ModelType type, NodeType kind, long id)
{
    auto* item = new QStandardItem;
    item->setEditable(false);
    item->setCheckable(type == MT_DEVICE_CHECK_TREE);
    item->setData(int{kind}, ROLE_NODE_TYPE);
    item->setData(static_cast<int>(id), ROLE_ID);
    return item;
}

void describeDevice(QStandardItem& item, ModelType type, const Halden_DeviceInfo& device)
{
    setName(item, FixedText::read(device.deviceName));
    item.setData(int{isCamera(device)}, ROLE_IS_IPC);
    item.setData(device.deviceType, ROLE_VENDOR);
    item.setData(device.deviceClass, ROLE_TREE_DEVICE_TYPE);
    // A drop on the TV wall sees nothing of a decoder but its roles.
    if (type == MT_DECODER_TREE) {
        item.setData(item.text(), ROLE_NAME);
        item.setData(int{type}, ROLE_MODEL_INDEX);
    }
}

int shownChannelCount(ModelType type, const Halden_DeviceInfo& device)
{
    if (isCamera(device) || type == MT_DECODER_TREE || type == MT_ALARM_TREE)
        return 0;
    return type == MT_SOURCE_TREE ? device.analogChannels : device.channelCount();
}

// What a channel shows before its device has told its name and state.
void resetChannel(QStandardItem& item, int channel, const Halden_DeviceInfo& device)
{
    setName(item, DeviceTrees::defaultChannelName(channel));
    if (item.isCheckable())
        item.setCheckState(Qt::Unchecked);
    item.setData(0, ROLE_IS_IPC);
    item.setData(1, ROLE_CHANNEL_STATUS);
    item.setData(static_cast<int>(device.deviceId), ROLE_OWNER_DEVICE);
    item.setData(device.deviceType, ROLE_VENDOR);
    setStream(item, PLAY_STREAM_NONE);
    refreshChannelIcon(item);
}

void removeChannels(QStandardItem& deviceItem, int kept = 0)
{
    if (deviceItem.rowCount() > kept)
        deviceItem.removeRows(kept, deviceItem.rowCount() - kept);
}

// Gives the device item the channels that its tree shows, each as if new. Items that are there already are reset
// rather than replaced: every removal makes the model visit each persistent index, and the views keep one for each
// expanded item, so replacing them would cost a site of thousands of devices a time that grows with its square.
void rebuildChannels(QStandardItem& deviceItem, ModelType type, const Halden_DeviceInfo& device)
{
    const int count = shownChannelCount(type, device);
    removeChannels(deviceItem, count);
    const int kept = deviceItem.rowCount();
    for (int channel = 0; channel < kept; ++channel)
        resetChannel(*deviceItem.child(channel), channel, device);

    QList<QStandardItem*> added;
    for (int channel = kept; channel < count; ++channel) {
        QStandardItem* item = newNode(type, NODE_CHANNEL, channel);
        resetChannel(*item, channel, device);
        added.append(item);
    }
    if (!added.isEmpty())
        deviceItem.appendRows(added);
}

} // namespace

DeviceTrees::DeviceTrees()
{
    for (std::size_t index = 0; index < m_trees.size(); ++index)
        m_trees[index].type = static_cast<ModelType>(index);
}

QStandardItemModel* DeviceTrees::model(ModelType type)
{
    return isTree(type) ? &m_trees[type].model : nullptr;
}

QStandardItem* DeviceTrees::groupItem(ModelType type, long groupId) const
{
    return isTree(type) ? m_trees[type].groups.value(groupId) : nullptr;
}

QStandardItem* DeviceTrees::deviceItem(ModelType type, long deviceId) const
{
    return isTree(type) ? m_trees[type].devices.value(deviceId) : nullptr;
}

QStandardItem* DeviceTrees::channelItem(ModelType type, long deviceId, int channel) const
{
    const QStandardItem* device = deviceItem(type, deviceId);
    return device ? device->child(channel) : nullptr;
}

QString DeviceTrees::defaultChannelName(int channel)
{
    return CModelManager::tr("Channel") + QString::number(channel + 1);
}

void DeviceTrees::addGroup(long groupId, const QString& name)
{
    for (Tree& tree : m_trees) {
        if (tree.groups.contains(groupId))
            continue;
        QStandardItem* item = newNode(tree.type, NODE_GROUP, groupId);
        setName(*item, name);
        setIcon(*item, "/icons/Group.png");
        tree.groups.insert(groupId, item);
        tree.model.appendRow(item);
    }
}

void DeviceTrees::removeGroup(long groupId)
{
    for (Tree& tree : m_trees) {
        const QStandardItem* group = tree.groups.take(groupId);
        if (!group)
            continue;
        for (int row = 0; row < group->rowCount(); ++row)
            tree.devices.remove(group->child(row)->data(ROLE_ID).toInt());
        tree.model.removeRow(group->row());
    }
}

// Null when the tree already holds the device, or lacks its group.
QStandardItem* DeviceTrees::insertDevice(Tree& tree, const Halden_DeviceInfo& device)
{
    QStandardItem* group = tree.groups.value(device.groupId);
    if (!group || tree.devices.contains(device.deviceId))
        return nullptr;

    QStandardItem* item = newNode(tree.type, NODE_DEVICE, device.deviceId);
    describeDevice(*item, tree.type, device);
    item->setData(0, ROLE_CONNECTED);
    item->setData(static_cast<int>(device.groupId), ROLE_GROUP_ID);
    refreshDeviceIcon(*item);
    tree.devices.insert(device.deviceId, item);
    group->appendRow(item);
    return item;
}

void DeviceTrees::addDevice(const Halden_DeviceInfo& device)
{
    insertDevice(m_trees[MT_DEVICE_TREE], device);
    // Local recordings can be searched while their device is offline, so this tree always has the channels.
    if (QStandardItem* item = insertDevice(m_trees[MT_DEVICE_CHECK_TREE], device))
        rebuildChannels(*item, MT_DEVICE_CHECK_TREE, device);
    insertDevice(m_trees[MT_ALARM_TREE], device);
}

void DeviceTrees::updateDevice(const Halden_DeviceInfo& device)
{
    for (Tree& tree : m_trees) {
        QStandardItem* item = tree.devices.value(device.deviceId);
        if (!item)
            continue;
        QStandardItem* group = tree.groups.value(device.groupId);
        if (group && group != item->parent()) {
            group->appendRow(item->parent()->takeRow(item->row()));
            item->setData(static_cast<int>(device.groupId), ROLE_GROUP_ID);
        }
        describeDevice(*item, tree.type, device);
    }
}

void DeviceTrees::removeDevice(long deviceId)
{
    for (Tree& tree : m_trees) {
        if (const QStandardItem* item = tree.devices.take(deviceId))
            item->parent()->removeRow(item->row());
    }
}

void DeviceTrees::setConnected(const Halden_DeviceInfo& device)
{
    if (device.deviceClass == DeviceClass::Decoder && device.digitalChannels > 0)
        insertDevice(m_trees[MT_DECODER_TREE], device);
    if (isCamera(device) || device.analogChannels > 0)
        insertDevice(m_trees[MT_SOURCE_TREE], device);

    for (Tree& tree : m_trees) {
        QStandardItem* item = tree.devices.value(device.deviceId);
        // A connected device is reported again whenever its configuration is saved; what plays must stay marked.
        if (!item || (tree.type == MT_DEVICE_TREE && isSet(*item, ROLE_CONNECTED)))
            continue;
        item->setData(1, ROLE_CONNECTED);
        item->setData(int{isCamera(device)}, ROLE_IS_IPC);
        item->setData(1, ROLE_CHANNEL_STATUS);
        setStream(*item, PLAY_STREAM_NONE);
        refreshDeviceIcon(*item);
        rebuildChannels(*item, tree.type, device);
    }
}

void DeviceTrees::setDisconnected(long deviceId)
{
    for (Tree& tree : m_trees) {
        QStandardItem* item = tree.devices.value(deviceId);
        if (!item)
            continue;
        item->setData(0, ROLE_CONNECTED);
        refreshDeviceIcon(*item);
        if (tree.type == MT_DEVICE_TREE)
            removeChannels(*item);
    }
}

void DeviceTrees::setChannelNames(long deviceId, const QStringList& names)
{
    for (const Tree& tree : m_trees) {
        for (int channel = 0; channel < names.size(); ++channel) {
            if (QStandardItem* item = channelItem(tree.type, deviceId, channel))
                setName(*item, names[channel].isEmpty() ? defaultChannelName(channel) : names[channel]);
        }
    }
}

void DeviceTrees::setChannelSources(long deviceId, int firstChannel, const QVector<bool>& hasSource)
{
    for (const Tree& tree : m_trees) {
        for (int index = 0; index < hasSource.size(); ++index) {
            if (QStandardItem* item = channelItem(tree.type, deviceId, firstChannel + index)) {
                item->setData(int{hasSource[index]}, ROLE_CHANNEL_STATUS);
                refreshChannelIcon(*item);
            }
        }
    }
}

void DeviceTrees::setPlayedStream(long deviceId, int channel, int stream)
{
    for (const ModelType type : {MT_DEVICE_TREE, MT_DEVICE_CHECK_TREE}) {
        QStandardItem* device = deviceItem(type, deviceId);
        if (device && isSet(*device, ROLE_IS_IPC)) {
            setStream(*device, stream);
            refreshDeviceIcon(*device);
        } else if (QStandardItem* item = channelItem(type, deviceId, channel)) {
            setStream(*item, stream);
            refreshChannelIcon(*item);
        }
    }
}
