// What the client library tells its caller. A message is (type, sub-code, device, channel, result, data1, data2,
// length); each sub-code lists the arguments it gives a meaning to. "(int)" marks a pointer or the length that
// carries a plain integer. Pointers are valid during the callback only, unless they are the caller's own.
#pragma once

enum tagHalden_MsgType : int {
    CLIENT_MSG_DEVICE = 1,
    CLIENT_MSG_REALPLAY = 2,
    CLIENT_MSG_PLAY = 3,
    CLIENT_MSG_CONFIG = 4,
    CLIENT_MSG_TEXT = 7,
    CLIENT_MSG_ALARM = 8, // sub-code: AlarmKind; result: seconds since 1970; data1 (int): 0 starts, else ends
};

enum tagHalden_DeviceMsg : int {
    DEV_INFO_CHANGED = 1,
    DEV_LOGIN_RESULT = 3, // result: positive when logged in, else an error code
    DEV_DISCONNECTED = 4,
    DEV_TALK_STARTED = 5,
    DEV_REBOOT_RESULT = 7,
    DEV_TIME_RESULT = 8, // result: the device's answer to setting its clock
    DEV_LOG_RECORD = 10, // data1: a tagHalden_LogInfo
    DEV_LOG_PAGE_STATE = 11,
    DEV_RECORD_FOUND = 12, // data1: a tagHalden_RecordInfo or null; result: the search number or an error code
    DEV_RECORD_STARTED = 13,
    DEV_RECORD_STOPPED = 14,
    DEV_AUTO_ADDRESS_RESULT = 15, // result: 1 proposed, 0 to be set by hand, -1 failed
    DEV_MODIFY_IP_RESULT = 16,    // result: positive when done, 0 no such device, -1 wrong user or password
};

enum tagHalden_RealPlayMsg : int {
    RP_START_RESULT = 0, // result: StreamType; length (int): negative when the start failed
    RP_STOPPED = 1,
    RP_CLOSED_BY_DISCONNECT = 3, // result: window; length (int): StreamType
};

enum tagHalden_PlayMsg : int {
    PLAY_OPEN_RESULT = 0,            // result: window
    PLAY_CLOSE_RESULT = 1,           // result: window
    PLAY_CAPTURE = 2,                // data1: the picture's path, null on failure; result: window, negative without one
    PLAY_RECORD_STATUS = 3,          // result: window; data1: not null while recording
    PLAY_RECORD_STATUS_INVERTED = 4, // result: window; data1: null while recording
    PLAY_RESOLUTION_CHANGED = 7,     // device: pane; channel: width; result: height
    PLAY_PLAYBACK_OPEN_RESULT = 8,   // result: window
    PLAY_PLAYBACK_CLOSE_RESULT = 9,  // result: window
    PLAY_DOWNLOAD_POS = 10,          // result: handle; data1: recording's name; data2: local file; length: thousandths
    PLAY_DOWNLOAD_BY_TIME_POS = 11,  // as PLAY_DOWNLOAD_POS
    PLAY_DOWNLOAD_STATE = 12,        // data1: recording's name; result: state
    PLAY_DOWNLOAD_BY_TIME_STATE = 13, // as PLAY_DOWNLOAD_STATE
    PLAY_PLAYBACK_STATE = 14,         // length: 0 for a local recording, 1 for one on the device
    PLAY_PLAYBACK_STOPPED = 15,       // result: 0 running, 1 stopped; data2 (int): window; length as above
    PLAY_PLAYBACK_SPEED = 16,         // result: the new speed, 1024 being normal
    PLAY_TOUR_WINDOW_MODE = 17,       // result: number of panes; data1: the tagHalden_ProjectInfo shown, its hidden
                                      // panes unbound; data2 (int): the page's first window
    PLAY_PTZ_RESULT = 18,             // result: the device's answer; data1 (int): Ptz command; data2 (int): window
    PLAY_SOUND_RESULT = 19,           // result: 1 opened, 0 closed
    PLAY_COLOR_RESULT = 20,
    PLAY_LOGIN_DONE = 21,
    PLAY_VIEW_REMOVED = 22,  // data1: the tagHalden_ViewProjectInfo
    PLAY_VIDEO_PICTURE = 23, // data1: picture bytes; length: their count
};

enum tagHalden_ConfigMsg : int {
    CFG_GOT = 0,            // result: command; data1: the caller's record; data2 (int): its size; length (int): result
    CFG_SAVED = 1,          // result: command; data1 (int): result
    CFG_QUALIFIED_RATE = 2, // data1: kBitRateCount ints; length (int): StreamType
    CFG_BITRATE_VALUE = 3,  // result: StreamType; data1: kBitRateCount ints; length (int): the current bit rate
    CFG_CHANNEL_NAMES = 4,  // data1: the caller's block
    CFG_DECODER_STATUS = 5, // data1: the caller's block
    CFG_FISHEYE = 6,        // length: not 0 for a fisheye channel
    CFG_UPGRADE_PROGRESS = 7, // channel: kBatchUpgradeChannel in a batch; result: percent; data1 (int): UpgradeStep;
                              // data2 (int): UpgradeResult
};

enum tagHalden_TextMsg : int {
    TEXT_NOTICE = 1, // data1: UTF-8 text for the operator
};

namespace UpgradeStep {
enum : int { Failed = 0, Succeeded = 1, Started = 2, Downloading = 3, Sending = 4, Upgrading = 5, Unchanged = 6 };
}

constexpr int kBatchUpgradeChannel = 2;
constexpr int kBitRateCount = 6;    // one for each image quality
constexpr long kPlaybackEnded = -1; // the position reported when a playback has reached its end
