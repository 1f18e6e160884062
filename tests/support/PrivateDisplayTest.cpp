#include "PrivateDisplay.h"
#include "OwnNetwork.h"
#include "UserNamespace.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Stands in for Xvfb on the PATH, as a wrapper that starts the real server as its child: the wrapper writes its
// parent's pid, its own and its child's beside itself, and then behaves as the trap of the case says towards SIGTERM.
// The child reports display 99 through the descriptor that the wrapper is given, and then does as the trap leaves it:
// a signal that the wrapper ignores, it ignores too. Both keep what the wrapper was given open, as a real server does.
class StandInServer {
public:
    explicit StandInServer(const char* trap)
        : m_path(qgetenv("PATH"))
    {
        const QByteArray folder = m_folder.path().toUtf8();
        QFile script(m_folder.filePath("Xvfb"));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/bash\n" + QByteArray(trap) + "\necho $PPID > " + folder + "/parent\necho $$ > " + folder
                     + "/pid\n{ echo $BASHPID > " + folder
                     + "/behind; echo 99 >&$2; exec sleep infinity; } &\nwhile :; do sleep 0.01; done\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", folder + ':' + m_path);
    }
    ~StandInServer() { qputenv("PATH", m_path); }
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    pid_t pid() const { return read("pid"); }
    pid_t behind() const { return read("behind"); }
    // What the display started: the process that started the wrapper, the wrapper and its child.
    std::vector<pid_t> tree() const { return {read("parent"), pid(), behind()}; }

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

using Clock = std::chrono::steady_clock;

// A limit that only a fault reaches.
constexpr auto kFaultOnly = std::chrono::seconds(60);

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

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
    // Makes the writing end this process's standard output and error, as what runs a test program does.
    void asOutput()
    {
        dup2(m_ends[1], STDOUT_FILENO);
        dup2(m_ends[1], STDERR_FILENO);
        closeReading();
        closeWriting();
    }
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
    // Whether the writers have all closed it (they do as they end) before the deadline; what they write is passed over.
    bool closedByWriters(Clock::time_point deadline = Clock::now() + kFaultOnly) const
    {
        pollfd reading{m_ends[0], POLLIN, 0};
        char text[256];
        while (poll(&reading, 1, millisecondsUntil(deadline)) == 1)
            if (const ssize_t got = ::read(m_ends[0], text, sizeof text); got <= 0)
                return got == 0;
        return false;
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

// The parent of a process, or 0 once it has none to tell.
pid_t parentOf(pid_t pid)
{
    QFile status("/proc/" + QByteArray::number(pid) + "/stat");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray fields = status.readAll(); // pid (name) state parent ...
    const QList<QByteArray> after = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
    return after.size() > 1 ? after[1].toInt() : 0;
}

// Whether the socket at this path is served by a process that this one started, as the test's own X server is.
bool isServedByADescendant(const QByteArray& path)
{
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = socketAddress(path);
    ucred server{};
    socklen_t size = sizeof server;
    const bool served = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                        && getsockopt(client, SOL_SOCKET, SO_PEERCRED, &server, &size) == 0;
    close(client);
    for (pid_t ancestor = served ? parentOf(server.pid) : 0; ancestor > 1; ancestor = parentOf(ancestor))
        if (ancestor == getpid())
            return true;
    return false;
}

// Handles on processes, taken while they are alive and their pids are still their own.
std::vector<int> handlesOn(const std::vector<pid_t>& pids)
{
    std::vector<int> handles;
    for (const pid_t pid : pids)
        handles.push_back(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
    return handles;
}

// Whether every process of these handles ends before the deadline.
bool allEnd(const std::vector<int>& handles, Clock::time_point deadline)
{
    return std::all_of(handles.begin(), handles.end(), [deadline](int handle) {
        pollfd end{handle, POLLIN, 0};
        return handle >= 0 && poll(&end, 1, millisecondsUntil(deadline)) == 1;
    });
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

// How a test program may end without ending its display.
struct Ending {
    const char* name;
    void (*end)();
};

// A test program leaves no server behind however it ends, also one whose server is a wrapper that starts the real one
// as its child and passes on no signal: each process that its display started ends with it, and none is left holding
// its output, so that what runs the program sees it end. The program's orphans fall to a process between it and this
// test, which ends whatever a fault leaves once it has looked.
TEST(PrivateDisplay, ItsServerEndsWithItsTestHoweverTheTestEnds)
{
    const Ending endings[] = {
        {"a segmentation fault", [] { raise(SIGSEGV); }},
        {"an abort", [] { std::abort(); }},
        {"SIGKILL", [] { raise(SIGKILL); }},
        {"an exit that ends nothing", [] { std::_Exit(0); }},
    };
    const Clock::time_point deadline = Clock::now() + kFaultOnly;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const StandInServer server("trap '' TERM");
        Pipe output;
        Pipe toTest;
        const pid_t reaper = fork();
        if (reaper == 0) {
            prctl(PR_SET_CHILD_SUBREAPER, 1);
            const pid_t test = fork();
            if (test == 0) {
                const rlimit noCore{0, 0};
                setrlimit(RLIMIT_CORE, &noCore);
                toTest.closeWriting();
                output.asOutput();
                const PrivateDisplay display;
                if (write(STDOUT_FILENO, "started\n", 8) != 8)
                    std::_Exit(1);
                toTest.nextLine();
                ending.end();
                std::_Exit(1);
            }
            output.closeWriting();
            const bool started = output.nextLine() == "started";
            const std::vector<int> tree = handlesOn(server.tree());
            toTest.tell("end");
            const bool treeEnded = started && allEnd(tree, deadline);
            const bool outputClosed = started && output.closedByWriters(deadline);
            endDescendants();
            _exit((started ? 0 : 1) | (treeEnded ? 0 : 2) | (outputClosed ? 0 : 4));
        }
        output.closeWriting();
        int status = -1;
        ASSERT_EQ(waitpid(reaper, &status, 0), reaper);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "the display did not start";
        EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "what the display started outlives the test";
        EXPECT_EQ(WEXITSTATUS(status) & 4, 0) << "the test's output is held open after it";
    }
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
            verdict |= isServedByADescendant(QByteArray(kXSocketFolder) + "/X" + qgetenv("DISPLAY").mid(1)) ? 0 : 2;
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
