#pragma once

// Moves this process into a network of its own, which holds nothing but a loopback interface that is up, and which
// whatever it starts from then on shares. The cameras and devices that tests start answer searches on loopback, and a
// test that searches must find its own alone, however many other test programs run beside it, of this run or of
// another on the same computer.
//
// Root gets a network namespace. Anyone else gets a user namespace around it, in which they keep their own user and
// group ids and no privilege. Where neither can be had, the process stays in the computer's network, and says so.
//
// Call it while this process has a single thread. An X server that is already running stays where it is, where other
// servers see the display that it has taken, and is reached through its socket file.
void enterOwnNetwork();
