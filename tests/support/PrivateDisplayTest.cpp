#include "PrivateDisplay.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>

namespace {

// Stands in for Xvfb on the PATH: it reports display 99 through the descriptor that it is given, writes its pid
// beside itself and then behaves as the trap of the case says towards SIGTERM.
class StandInServer {
public:
    explicit StandInServer(const char* trap)
        : m_path(qgetenv("PATH"))
    {
        QFile script(m_folder.filePath("Xvfb"));
        script.open(QIODevice::WriteOnly);
        script.write(QByteArray("#!/bin/bash\n") + trap + "\necho $$ > " + m_folder.filePath("pid").toUtf8()
                     + "\necho 99 >&$2\nwhile :; do sleep 0.01; done\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_folder.path().toUtf8() + ':' + m_path);
    }
    ~StandInServer() { qputenv("PATH", m_path); }
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    pid_t pid() const
    {
        QFile file(m_folder.filePath("pid"));
        file.open(QIODevice::ReadOnly);
        return file.readAll().trimmed().toInt();
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

bool hasEnded(pid_t pid)
{
    return kill(pid, 0) == -1 && errno == ESRCH;
}

} // namespace

// Xvfb takes a SIGTERM that lands just before it sleeps without ending; one that never ends on it is killed.
TEST(PrivateDisplay, ItsServerEndsEvenWhenItMissesItsSignal)
{
    for (const char* trap : {"trap 'trap - TERM' TERM", "trap '' TERM"}) {
        SCOPED_TRACE(trap);
        const StandInServer server(trap);
        pid_t pid = 0;
        {
            const PrivateDisplay display;
            EXPECT_EQ(qgetenv("DISPLAY"), ":99");
            pid = server.pid();
            ASSERT_GT(pid, 0);
        }
        EXPECT_TRUE(hasEnded(pid));
    }
}
