#pragma once

#include <sys/types.h>

// The folder in which an X server makes the socket file of its display.
constexpr char kXSocketFolder[] = "/tmp/.X11-unix";

// An X server for this process alone, so that tests neither need a desktop nor take each other's focus.
// It sets DISPLAY, and must exist before the QApplication does. A test program that has a network of its own starts it
// within enterOwnNetwork (OwnNetwork.h). The server, and whatever the server starts, ends with this object, or with the
// process however the process ends, so that nothing of it is left holding the process's output.
class PrivateDisplay {
public:
    explicit PrivateDisplay(int width = 1920, int height = 1080);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

private:
    pid_t m_keeper = -1; // the server's parent, which ends the server's whole tree with the test
};

// Kills every process that descends from this one and reaps them all. This process must be a subreaper
// (PR_SET_CHILD_SUBREAPER), so that the children of each process that ends fall to it, and have a single thread.
void endDescendants();
