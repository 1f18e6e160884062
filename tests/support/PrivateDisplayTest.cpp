#include "PrivateDisplay.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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

// A pipe whose ends are not passed on to what is executed, unless one is let go (inherited).
class Pipe {
public:
    Pipe()
    {
        if (pipe2(m_ends, O_CLOEXEC) != 0)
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
