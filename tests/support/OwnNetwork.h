#pragma once

// Moves this process into a network of its own, which holds nothing but a loopback interface that is up, and which
// whatever it starts from then on shares. The cameras and devices that tests start answer searches on loopback, and a
// test that searches must find its own alone, however many other test programs run beside it, of this run or of
// another on the same computer.
//
// Root gets a network namespace. Anyone else gets a user namespace around it, in which they keep their own user and
// group ids and no privilege. Where neither can be had, the process stays in the computer's network, and says so.
//
// The X server of the process's private display stays where it is, so that other servers see the display number that
// it has taken. Its clients, in the new network, reach it through its socket file, which the process keeps for itself
// in a /tmp/.X11-unix of its own, as another server that starts or ends may take the name of the shared one.
//
// Call it while this process has a single thread, and after its display has started.
enum class WithDisplay : bool { No, Yes };
void enterOwnNetwork(WithDisplay display = WithDisplay::No);
