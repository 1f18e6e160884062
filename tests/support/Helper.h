#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <ostream>

// Runs a program that a test needs to its end, such as a converter, a copy, or this test program again in namespaces
// of its own, while the code under test may run threads.
//
// QProcess forks by a system call of its own and then, in the child, calls functions that the thread sanitizer
// intercepts; a lock of the sanitizer's that another thread held at the fork stays held in the child for good, and the
// child spins on it before it ever runs the program. posix_spawn runs no intercepted code between its fork and the
// exec, so a helper starts whatever the other threads do. Its wait is bounded: a helper that has not ended by the
// limit is killed with its own children, and the test fails naming it, with what it wrote.

struct HelperOptions {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QByteArray input;                                          // its standard input, which ends after it
    bool separateErrors = false;                               // or its standard error goes into its output
    std::chrono::milliseconds limit = std::chrono::minutes(2); // far beyond what any helper takes
};

struct HelperRun {
    QStringList command;
    bool started = false;
    bool ended = false; // exited by itself, within the limit
    bool timedOut = false;
    int exitCode = -1; // or the signal that ended it, negated
    QByteArray output;
    QByteArray errors; // when kept apart

    [[nodiscard]] bool succeeded() const { return ended && exitCode == 0; }
};

// Runs the command, the program first, looked up on the path.
HelperRun runHelper(const QStringList& command, const HelperOptions& options = {});

// For a failed check: the command, how it ended, and what it wrote.
std::ostream& operator<<(std::ostream& out, const HelperRun& run);

// Reads the QR code in a picture with a reader of its own, which writes the code's text.
HelperRun readQrCode(const QString& picture);
