#pragma once

#include <QtCore/qnamespace.h>

// The shared item models of CModelManager, their columns, and the data that their items carry.

enum ModelType : int {
    MT_DEVICE_TREE,       // groups, devices and, while a device is connected, its channels
    MT_DEVICE_CHECK_TREE, // the same with check boxes; keeps the channels of offline devices
    MT_DECODER_TREE,      // network decoders that have connected
    MT_SOURCE_TREE,       // cameras and analog channels that have connected
    MT_ALARM_TREE,        // groups and devices only
    MT_LAN_SEARCH,
    MT_ADDED_DEVICES,
    MT_VIEW_PROJECTS,
    MT_ALARM_LIST,
    MT_EMAP,
    MT_PLAN_LIST,
    MT_BATCH_UPGRADE,
};

// Two names share a number where different kinds of item use it differently. In tables, column 0 carries the roles.
enum ModelItemRole : int {
    ROLE_PROGRESS = Qt::UserRole,            // thousandths, -1000 when failed
    ROLE_VIEW_ID = Qt::UserRole + 1,         // saved views
    ROLE_ALARM_PROCESSED = Qt::UserRole + 1, // status cell of an alarm
    ROLE_DEVICE_KEY = Qt::UserRole + 2,      // search rows
    ROLE_NAME = Qt::UserRole + 2,            // devices of the decoder tree
    ROLE_ID = Qt::UserRole + 3,              // group id, device id or 0-based channel
    ROLE_NODE_TYPE = Qt::UserRole + 4,       // a NodeType
    ROLE_IS_IPC = Qt::UserRole + 5,          // 1 on a camera, which stands for its only channel
    ROLE_CONNECTED = Qt::UserRole + 6,       // devices
    ROLE_OWNER_DEVICE = Qt::UserRole + 6,    // channels
    ROLE_TREE_DEVICE_TYPE = Qt::UserRole + 7,
    ROLE_MODEL_INDEX = Qt::UserRole + 8, // devices of the decoder tree: their ModelType
    ROLE_ADDRESS = Qt::UserRole + 10,
    ROLE_PORT = Qt::UserRole + 11,
    ROLE_SERIAL = Qt::UserRole + 12,
    ROLE_MAC = Qt::UserRole + 13,
    ROLE_VENDOR = Qt::UserRole + 14,
    ROLE_DEVICE_TYPE = Qt::UserRole + 15,
    ROLE_USER = Qt::UserRole + 18,
    ROLE_PASSWORD = Qt::UserRole + 19,
    ROLE_GROUP_ID = Qt::UserRole + 20,
    ROLE_PLAYING = Qt::UserRole + 21,
    ROLE_CHANNEL_STATUS = Qt::UserRole + 25, // 1 while the channel has a source
    ROLE_PLAY_STREAM = Qt::UserRole + 31,    // a PlayStream
    ROLE_SUBMASK = Qt::UserRole + 34,
    ROLE_GATEWAY = Qt::UserRole + 35,
};

enum NodeType : int { NODE_GROUP, NODE_DEVICE, NODE_CHANNEL };

enum PlayStream : int { PLAY_STREAM_MAIN, PLAY_STREAM_SUB, PLAY_STREAM_NONE };

// MT_LAN_SEARCH. Vendor is there only when several vendors are supported; the group is always the last column.
namespace SearchColumn {
enum : int { Check, Name, CloudId, Address, Vendor };
}

// MT_ADDED_DEVICES
namespace AddedColumn {
enum : int { Check, Name, CloudId, Address, Group, Status, Operation };
}

// MT_BATCH_UPGRADE
namespace UpgradeColumn {
enum : int { Check, Name, Status, Type, Group, Progress, Result };
}

// MT_ALARM_LIST
namespace AlarmColumn {
enum : int { Number, Status, Type, Time, Device, Channel };
}
