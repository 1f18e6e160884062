#include "PrivateDisplay.h"

#include <QByteArray>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Whether the child has ended; it stays unreaped.
bool hasEnded(pid_t child)
{
    siginfo_t info{};
    return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
}

} // namespace

PrivateDisplay::PrivateDisplay(int width, int height)
{
    int ready[2];
    if (pipe(ready) != 0)
        qFatal("Cannot create a pipe for the X server");

    const std::string readyFd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    const pid_t test = getpid();
    m_server = fork();
    if (m_server == 0) {
        setpgid(0, 0);
        close(ready[0]);
        // It also ends when the test crashes: killed, as it may miss a SIGTERM (see below) and would then stay for
        // good. A server killed so leaves at most a socket file, which is replaced by the next that takes its display.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != test) // the test ended before it could be told
            _exit(127);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO); // it complains of every display that is taken
        execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", screen.c_str(), "-dpi", "96", "-nolisten",
               "tcp", "-noreset", nullptr);
        _exit(127);
    }
    setpgid(m_server, m_server); // whichever of the two comes first
    close(ready[1]);

    // The server picks a free display and writes its number once it accepts clients.
    QByteArray number;
    for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ready[0]);
    if (number.isEmpty())
        qFatal("Xvfb did not start");

    qputenv("DISPLAY", ':' + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
}

// The server's SIGTERM handler only raises a flag that its main loop reads before it sleeps, so a signal that lands
// just between the two is taken and the server sleeps on. It is asked again until it has ended, and killed if it
// has not ended within five seconds. The server leads a process group of its own, and the asks and the kill go to the
// whole group, so that nothing that it started (a real server behind a wrapper, say) is left holding the test's
// output. What is left of the group is killed before the server is reaped, while the group's number is still its own.
// A server given -displayfd takes no lock file, and the socket file that a killed one leaves is in the test's own
// folder, or is replaced by the next server that takes the same display.
PrivateDisplay::~PrivateDisplay()
{
    constexpr auto kLook = std::chrono::milliseconds(5);
    constexpr int kLooksPerAsk = 10;
    constexpr int kAsks = 100;
    for (int look = 0; look < kAsks * kLooksPerAsk && !hasEnded(m_server); ++look) {
        if (look % kLooksPerAsk == 0)
            kill(-m_server, SIGTERM);
        std::this_thread::sleep_for(kLook);
    }
    kill(-m_server, SIGKILL);
    waitpid(m_server, nullptr, 0);
}
