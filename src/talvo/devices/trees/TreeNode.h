#pragma once

#include "ModelTypes.h"

#include <QModelIndex>

// Reads what an item of a device tree stands for. An index of any other model reads as a group.
class TreeNode {
public:
    explicit TreeNode(const QModelIndex& index)
        : m_index(index)
    {
    }

    bool isGroup() const { return number(ROLE_NODE_TYPE) == NODE_GROUP; }
    bool isDevice() const { return number(ROLE_NODE_TYPE) == NODE_DEVICE; }
    bool isChannel() const { return number(ROLE_NODE_TYPE) == NODE_CHANNEL; }
    bool isCamera() const { return isDevice() && number(ROLE_IS_IPC) == 1; }
    bool isConnectedDevice() const { return isDevice() && number(ROLE_CONNECTED) > 0; }
    bool isPlaying() const { return number(ROLE_PLAYING) != 0; }
    bool hasSource() const { return number(ROLE_CHANNEL_STATUS) > 0; }
    int playedStream() const { return number(ROLE_PLAY_STREAM); }

    // The id of the group or the device; for a channel, that of its device.
    long id() const { return number(isChannel() ? ROLE_OWNER_DEVICE : ROLE_ID); }

    // The device that a click or a drag selects: none (0) for a group and for a device that is not connected.
    long selectedDevice() const { return isChannel() || isConnectedDevice() ? id() : 0; }

    // -1 for a group and for a device with channels of its own.
    int channel() const
    {
        if (isChannel())
            return number(ROLE_ID);
        return isCamera() ? 0 : -1;
    }

private:
    int number(int role) const { return m_index.data(role).toInt(); }

    QModelIndex m_index;
};
