#pragma once

// Moves this process into a new user namespace, along with new namespaces of the other kinds given (CLONE_NEW...),
// in which it holds every privilege. It keeps its own user and group ids there, or is root there (AsRoot::Yes).
// Call it while this process has a single thread.
enum class AsRoot : bool { No, Yes };
bool enterUserNamespace(int kinds, AsRoot asRoot = AsRoot::No);
