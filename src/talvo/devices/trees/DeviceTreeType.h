#pragma once

// The flavours of device tree: which model a page's tree shows, and what clicks on it do.
enum DeviceTreeType : int {
    DTT_LIVE = 0,
    DTT_PLAYBACK_DEVICE = 1,
    DTT_PLAYBACK_LOCAL = 2,
    DTT_ALARM_SET = 3,
    DTT_ALARM_PLAN = 4,
    DTT_TOUR = 7,
    DTT_DEVICE_CONFIG = 8,
    DTT_CRONVID = 9,
};

// After a double click the live page may choose the stream itself and moves on to the next pane.
enum Triggered_Source : int { TRIGGERED_BY_DOUBLE_CLICK, TRIGGERED_BY_MENU };

enum TreeOperation : int {
    TREE_OP_REAL_PLAY_MAIN = 0,
    TREE_OP_REAL_PLAY_EXTRA = 1,
    TREE_OP_STOP_REAL_PLAY = 2,
    TREE_OP_PLAY_DEVICE_MAIN = 3,
    TREE_OP_PLAY_DEVICE_SUB = 4,
    TREE_OP_STOP_DEVICE = 5,
    TREE_OP_REBOOT = 8,
    TREE_OP_SYNC_TIME = 9,
    TREE_OP_REMOVE_GROUP = 10,
    TREE_OP_TALK = 11,
    TREE_OP_CONFIG = 12,
    TREE_OP_SYNC_GROUP_TIME = 13,
    TREE_OP_ADD_TO_CRONVID = 14,
};

// One checked channel of a device tree.
struct SELECT_CHANNEL {
    long lDeviceID = 0;
    int nChannel = 0;
};
