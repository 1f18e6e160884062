#include "PrivateDisplay.h"

#include <QByteArray>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Tells the keeper (below) to end the server's whole tree and then itself. It is also the keeper's parent-death signal.
constexpr int kEndTheServer = SIGUSR1;

// Whether the child has ended; it stays unreaped.
bool hasEnded(pid_t child)
{
    siginfo_t info{};
    return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
}

// The children of this process, which has a single thread.
std::vector<pid_t> children()
{
    std::vector<pid_t> pids;
    const std::string path = "/proc/self/task/" + std::to_string(getpid()) + "/children";
    std::ifstream list(path);
    for (pid_t pid = 0; list >> pid;)
        pids.push_back(pid);
    return pids;
}

// Reaps the children that have ended; whether the server is among them.
bool reapEnded(pid_t server)
{
    bool serverEnded = false;
    for (pid_t child = 0; (child = waitpid(-1, nullptr, WNOHANG)) > 0;)
        serverEnded = serverEnded || child == server;
    return serverEnded;
}

// The process between the test and its X server, in the server's process group, with a single thread. The server may
// be a wrapper that starts the real one as its child, or start helpers of its own, and a process whose parent ends
// is no longer told of its parent's death. So the keeper is their subreaper: whatever of the server's tree loses its
// parent falls to the keeper, which therefore can end that whole tree. It does so as soon as the test ends, however
// it ends (a SIGKILL included), when the server itself ends, and when the test tells it to. It holds nothing of the
// test's own, so that whatever reads the test's output sees it end as soon as the tree has. It ignores the SIGTERMs
// that the test sends to the group.
[[noreturn]] void keepServer(pid_t test, const char* const* command)
{
    sigset_t watched;
    sigemptyset(&watched);
    for (const int kind : {SIGCHLD, SIGTERM, kEndTheServer})
        sigaddset(&watched, kind);
    sigset_t original;
    sigprocmask(SIG_BLOCK, &watched, &original);
    signal(SIGCHLD, SIG_DFL);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    prctl(PR_SET_PDEATHSIG, kEndTheServer);
    if (getppid() != test) // the test ended before it could be told
        _exit(127);

    const pid_t keeper = getpid();
    const pid_t server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != keeper)
            _exit(127);
        sigprocmask(SIG_SETMASK, &original, nullptr);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO); // it complains of every display that is taken
        execvp(command[0], const_cast<char* const*>(command));
        _exit(127);
    }
    const int nothing = open("/dev/null", O_RDWR);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(nothing, standard);
    close_range(STDERR_FILENO + 1, ~0U, 0); // the server's ready pipe too, so that the test sees it end unready

    for (bool ending = server < 0; !ending;) {
        const int kind = sigwaitinfo(&watched, nullptr);
        ending = kind == kEndTheServer || (kind == SIGCHLD && reapEnded(server));
    }
    endDescendants();
    _exit(0);
}

} // namespace

void endDescendants()
{
    for (std::vector<pid_t> left = children(); !left.empty(); left = children()) {
        for (const pid_t child : left)
            kill(child, SIGKILL); // unreaped, so the pid is still its own
        for (const pid_t child : left)
            waitpid(child, nullptr, 0); // its own children fall to this process before it can be reaped
    }
}

PrivateDisplay::PrivateDisplay(int width, int height)
{
    int ready[2];
    if (pipe(ready) != 0)
        qFatal("Cannot create a pipe for the X server");

    const std::string readyFd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    const char* const command[] = {"Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0",        screen.c_str(),
                                   "-dpi", "96",         "-nolisten",     "tcp",     "-noreset", nullptr};
    const pid_t test = getpid();
    m_keeper = fork();
    if (m_keeper == 0) {
        setpgid(0, 0);
        close(ready[0]);
        keepServer(test, command);
    }
    if (m_keeper < 0)
        qFatal("Cannot start the X server");
    setpgid(m_keeper, m_keeper); // whichever of the two comes first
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
// just between the two is taken and the server sleeps on. It is asked again until it has ended, and its whole tree is
// killed if it has not ended within five seconds. The asks go to the server's process group, so that a real server
// behind a wrapper hears them too; the kill goes to the keeper, which ends whatever of the tree is left, also what
// has left the group, before it ends itself. A server given -displayfd takes no lock file, and the socket file that a
// killed one leaves is in the test's own folder, or is replaced by the next server that takes the same display.
PrivateDisplay::~PrivateDisplay()
{
    constexpr auto kLook = std::chrono::milliseconds(5);
    constexpr int kLooksPerAsk = 10;
    constexpr int kAsks = 100;
    for (int look = 0; look < kAsks * kLooksPerAsk && !hasEnded(m_keeper); ++look) {
        if (look % kLooksPerAsk == 0)
            kill(-m_keeper, SIGTERM);
        std::this_thread::sleep_for(kLook);
    }
    kill(m_keeper, kEndTheServer); // unreaped, so the pid is still its own
    waitpid(m_keeper, nullptr, 0);
}
