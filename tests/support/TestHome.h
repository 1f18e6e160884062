#pragma once

#include <QTemporaryDir>

// Keeps a test away from the developer's files and network: an empty application folder (Paths::home()), private
// XDG folders, no session bus, no simulated site, and camera discovery on loopback only. Skins and sounds are those of
// the build.
class TestHome {
public:
    TestHome();

private:
    QTemporaryDir m_root;
};
