#include "PrivateDisplay.h"
#include "OwnNetwork.h"
#include "UserNamespace.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Stands in for Xvfb on the PATH: it starts a child that stands in for a real server behind it, writes both pids
// beside itself, reports display 99 through the descriptor that it is given, and then behaves as the trap of the case
// says towards SIGTERM. The child does as the trap leaves it: a signal that the stand-in ignores, it ignores too.
class StandInServer {
public:
    explicit StandInServer(const char* trap)
        : m_path(qgetenv("PATH"))
    {
        const QByteArray folder = m_folder.path().toUtf8();
        QFile script(m_folder.filePath("Xvfb"));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/bash\n" + QByteArray(trap) + "\nsleep infinity &\necho $! > " + folder
                     + "/behind\necho $$ > " + folder + "/pid\necho 99 >&$2\nwhile :; do sleep 0.01; done\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", folder + ':' + m_path);
    }
    ~StandInServer() { qputenv("PATH", m_path); }
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    pid_t pid() const { return read("pid"); }
    pid_t behind() const { return read("behind"); }

private:
    pid_t read(const char* name) const
    {
        QFile file(m_folder.filePath(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll().trimmed().toInt();
    }

    QTemporaryDir m_folder;
    QByteArray m_path;
};

bool hasEnded(pid_t pid)
{
    return kill(pid, 0) == -1 && errno == ESRCH;
}

// A pipe whose ends are not passed on to what is executed, unless one is let go (inherited). It is a pair of sockets,
// so that telling a process that has ended fails rather than raises SIGPIPE.
class Pipe {
public:
    Pipe()
    {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_ends) != 0)
            ADD_FAILURE() << "no pipe: " << std::strerror(errno);
    }
    ~Pipe()
    {
        closeReading();
        closeWriting();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    void inherited() { fcntl(m_ends[1], F_SETFD, 0); }
    void closeReading() { closeEnd(0); }
    void closeWriting() { closeEnd(1); }

    void tell(const QByteArray& line) const
    {
        const QByteArray text = line + '\n';
        EXPECT_EQ(send(m_ends[1], text.constData(), text.size(), MSG_NOSIGNAL), text.size());
    }
    // The next line; empty once the writers have all closed the pipe.
    QByteArray nextLine() const
    {
        QByteArray line;
        for (char c = 0; ::read(m_ends[0], &c, 1) == 1 && c != '\n';)
            line += c;
        return line;
    }
    // Whether the writers have all closed it (they do as they end), within a limit that only a fault reaches.
    bool closedByWriters() const
    {
        pollfd reading{m_ends[0], POLLIN, 0};
        char c = 0;
        return poll(&reading, 1, 60'000) == 1 && ::read(m_ends[0], &c, 1) == 0;
    }

private:
    void closeEnd(int end)
    {
        if (m_ends[end] >= 0)
            close(m_ends[end]);
        m_ends[end] = -1;
    }

    int m_ends[2]{-1, -1};
};

ino_t network()
{
    struct stat space {};
    stat("/proc/self/ns/net", &space);
    return space.st_ino;
}

sockaddr_un socketAddress(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    return address;
}

// Whether the socket at this path is served by a child of this process, as the test's own X server is.
bool isServedByAChild(const QByteArray& path)
{
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = socketAddress(path);
    ucred server{};
    socklen_t size = sizeof server;
    const bool served = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                        && getsockopt(client, SOL_SOCKET, SO_PEERCRED, &server, &size) == 0;
    close(client);
    siginfo_t child{};
    return served && waitid(P_PID, server.pid, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
}

bool mayHaveANetworkOfItsOwn()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(unshare(CLONE_NEWNET) == 0 || enterUserNamespace(CLONE_NEWNET) ? 0 : 1);
    int status = 1;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// Xvfb takes a SIGTERM that lands just before it sleeps without ending; one that never ends on it is killed, and
// with it what it started, which would otherwise hold the test's output open, so that ctest waits for it.
TEST(PrivateDisplay, ItsServerEndsWholeEvenWhenItMissesItsSignal)
{
    for (const char* trap : {"trap 'trap - TERM' TERM", "trap '' TERM"}) {
        SCOPED_TRACE(trap);
        const StandInServer server(trap);
        Pipe output;
        output.inherited();
        pid_t pid = 0;
        {
            const PrivateDisplay display;
            output.closeWriting();
            EXPECT_EQ(qgetenv("DISPLAY"), ":99");
            pid = server.pid();
            ASSERT_GT(pid, 0);
        }
        EXPECT_TRUE(hasEnded(pid));
        if (!output.closedByWriters()) {
            ADD_FAILURE() << "what the server started outlives it";
            kill(server.behind(), SIGKILL); // it still holds the pipe, so the pid is still its own
        }
    }
}

// A test program that crashes leaves no server behind, also one that misses or ignores the SIGTERM of an ending
// parent. The crashed program's orphans are handed to a process between it and this test, which can wait for them.
TEST(PrivateDisplay, ItsServerEndsWithACrashedTest)
{
    const StandInServer server("trap '' TERM");
    const pid_t reaper = fork();
    if (reaper == 0) {
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        const pid_t test = fork();
        if (test == 0) {
            const PrivateDisplay display;
            std::_Exit(0); // as a crash does, without ending the server
        }
        waitpid(test, nullptr, 0);
        const int ended = syscall(SYS_pidfd_open, server.pid(), 0);
        pollfd end{ended, POLLIN, 0};
        const bool gone = ended >= 0 && poll(&end, 1, 60'000) == 1; // a limit that only a fault reaches
        kill(server.pid(), SIGKILL);
        kill(server.behind(), SIGKILL); // passed on by no signal; both are this process's own until reaped
        while (wait(nullptr) > 0) {
        }
        _exit(gone ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(reaper, &status, 0), reaper);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the server outlives the crashed test";
}

// Another X server that ends beside the test's own removes the socket file of the display that it had, which the
// test's server may have taken just then; one that starts replaces that file with its own. The test's server keeps
// its socket however late either comes, and the test its own network.
TEST(PrivateDisplay, ItsSocketIsItsOwnFromTheStart)
{
    if (!mayHaveANetworkOfItsOwn())
        GTEST_SKIP() << "This system gives this process no network of its own";

    Pipe toTest;
    Pipe fromTest;
    const pid_t test = fork();
    if (test == 0) {
        toTest.closeWriting();
        fromTest.closeReading();
        const ino_t computers = network();
        int verdict = 0;
        {
            std::optional<PrivateDisplay> display;
            enterOwnNetwork([&] {
                display.emplace();
                fromTest.tell(qgetenv("DISPLAY").mid(1));
                toTest.nextLine(); // the other server has done what it does with the name
            });
            verdict |= network() == computers ? 1 : 0;
            verdict |= isServedByAChild(QByteArray(kXSocketFolder) + "/X" + qgetenv("DISPLAY").mid(1)) ? 0 : 2;
            fromTest.tell("checked");
            toTest.nextLine(); // the other server's socket is gone, while the display is still taken
        }
        _exit(verdict);
    }
    toTest.closeReading();
    fromTest.closeWriting();

    const QByteArray display = fromTest.nextLine();
    EXPECT_FALSE(display.isEmpty());
    const QByteArray name = QByteArray(kXSocketFolder) + "/X" + display;
    const int other = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (!display.isEmpty()) {
        unlink(name.constData());
        sockaddr_un address = socketAddress(name);
        EXPECT_EQ(bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
        EXPECT_EQ(listen(other, 1), 0);
    }
    toTest.tell("replaced");
    EXPECT_EQ(fromTest.nextLine(), "checked");
    close(other);
    if (!display.isEmpty())
        unlink(name.constData());
    toTest.tell("removed");

    int status = -1;
    ASSERT_EQ(waitpid(test, &status, 0), test);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "it runs in the computer's network";
    EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "its socket is not its own server's";
}
