#pragma once

#include <functional>

// Moves this process into a network of its own, which holds nothing but a loopback interface that is up, and which
// whatever it starts from then on shares. The cameras and devices that tests start answer searches on loopback, and a
// test that searches must find its own alone, however many other test programs run beside it, of this run or of
// another on the same computer.
//
// Root gets a network namespace. Anyone else gets a user namespace around it, in which they keep their own user and
// group ids and no privilege. Where neither can be had, the process stays in the computer's network, and says so.
//
// A process with a private display starts it in startDisplay, which is called once the process has a socket folder
// /tmp/.X11-unix of its own and before it leaves the computer's network. Its X server makes its socket there, where
// no other server can remove it, and removes none of theirs as it ends, however late; yet it stays in the computer's
// network, so that other servers see the display number that it has taken. The process's clients, in the new
// network, reach it through that socket. startDisplay is called in every case, also where the process stays.
//
// Call it while this process has a single thread.
void enterOwnNetwork(const std::function<void()>& startDisplay = nullptr);
