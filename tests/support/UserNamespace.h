#pragma once

// Moves this process into a new user namespace, along with new namespaces of the other kinds given (CLONE_NEW...),
// in which it keeps its own user and group ids and holds every privilege. Call it while this process has a single
// thread.
bool enterUserNamespace(int kinds);
