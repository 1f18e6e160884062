#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <ostream>

// Runs a program that a test needs, such as a converter, a copy, this test program again in namespaces of its own, a
// camera or the program under test, while the code under test may run threads.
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

// A helper that runs beside the test until the test ends it, started as above. It reads what the test writes to it;
// its output is read as it comes, or goes with its errors to the end of a log file. Its errors go where the test's go
// unless a log is named.
class RunningHelper {
public:
    explicit RunningHelper(const QStringList& command,
                           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                           const QString& log = {});
    ~RunningHelper(); // ends it
    RunningHelper(const RunningHelper&) = delete;
    RunningHelper& operator=(const RunningHelper&) = delete;

    [[nodiscard]] pid_t pid() const { return m_pid; } // not positive when it could not be started
    [[nodiscard]] bool isRunning();
    // Once it has exited by itself.
    [[nodiscard]] std::optional<int> exitCode();

    bool write(const QByteArray& bytes);
    // What it has written since, waiting up to the limit for anything.
    QByteArray read(std::chrono::milliseconds limit);

    // Kills it and whatever it started, and reaps it.
    void end();

private:
    void reap(int options);

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    bool m_isReaped = false;
    int m_status = 0;
};
