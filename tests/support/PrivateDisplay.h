#pragma once

#include <sys/types.h>

// The folder in which an X server makes the socket file of its display.
constexpr char kXSocketFolder[] = "/tmp/.X11-unix";

// An X server for this process alone, so that tests neither need a desktop nor take each other's focus.
// It sets DISPLAY, and must exist before the QApplication does. A test program that has a network of its own starts it
// within enterOwnNetwork (OwnNetwork.h).
class PrivateDisplay {
public:
    explicit PrivateDisplay(int width = 1920, int height = 1080);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

private:
    pid_t m_server = -1;
};
