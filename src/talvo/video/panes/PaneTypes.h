// The kinds of pane, of their buttons and of their messages.
#pragma once

#include <QMetaType>

enum _WND_TYPE { // NOLINT(bugprone-reserved-identifier)
    WND_TYPE_MONITOR = 0,
    WND_TYPE_PLAYBACK = 2,
    WND_TYPE_DECODER = 3,
    WND_TYPE_MONITOR_EX = 4,
    WND_TYPE_TOUR = 5,
};

enum Btn_Type_EX { BTN_STOP, BTN_RECORD, BTN_CAPTURE, BTN_AUDIO, BTN_OPEN, BTN_PLAY, BTN_FAST, BTN_SLOW, BTN_CONFIG };

enum WndMessage_type { WND_MSG_PROGRESS = 0, WND_MSG_SPEED = 1, WND_MSG_TITLE = 3, WND_MSG_TEXT = 4 };

// The entries of a live pane's proportion box.
enum class PaneProportion { Fill, Original, FourToThree, SixteenToNine };

constexpr int kOpaqueTitleStyle = 5;
constexpr int kTranslucentTitleStyle = 6;

Q_DECLARE_METATYPE(Btn_Type_EX)
Q_DECLARE_METATYPE(WndMessage_type)
