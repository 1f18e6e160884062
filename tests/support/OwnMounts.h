#pragma once

#include <QByteArray>

#include <optional>

// A test that needs a file system of its own, whose free room no other process changes, runs again in a process of
// its own, in new user and mount namespaces in which it holds every privilege and may mount one where no other process
// sees it. The test begins with
//
//     if (!hasOwnMounts()) {
//         const std::optional<OwnMountsRun> run = runWithOwnMounts();
//         if (!run)
//             GTEST_SKIP() << "this system lets no user mount a file system";
//         EXPECT_TRUE(run->passed) << run->output.constData();
//         return;
//     }
//
// and goes on in the second process, where its fixture may already have mounted what it needs.

struct OwnMountsRun {
    bool passed = false;
    QByteArray output; // what the second process wrote, its test's failures among it
};

// True in the second process.
bool hasOwnMounts();

// Runs the test that is running now in the second process, and tells how that went; nothing where the system gives
// no process such namespaces.
std::optional<OwnMountsRun> runWithOwnMounts();
