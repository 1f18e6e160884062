#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

// Keeps the tests away from the developer's files and network, and from each other. Each test begins with an empty
// application folder (Paths::home()) and private XDG folders of its own, which go when it ends; the program has its
// own set for what runs before and after the tests. A test reads the settings of its own folder, not what another
// test read or set before it. Neither has a session bus or a simulated site, and camera
// discovery is on loopback only. Skins and sounds are those of the build. To be appended to the test listeners.
class TestHome : public testing::EmptyTestEventListener {
public:
    TestHome();

    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    QTemporaryDir m_root;
    std::optional<QTemporaryDir> m_test;
};
