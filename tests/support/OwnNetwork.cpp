#include "OwnNetwork.h"

#include "PrivateDisplay.h"
#include "UserNamespace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/capability.h>
#include <net/if.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool bringLoopbackUp()
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(socket, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ioctl(socket, SIOCSIFFLAGS, &request) == 0;
    close(socket);
    return up;
}

// In a user namespace of its own, a process holds every privilege there, over its own files too.
bool dropPrivileges()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    return syscall(SYS_capset, &header, none) == 0;
}

// 0, or why not.
int failure(bool done)
{
    return done ? 0 : errno != 0 ? errno : EIO;
}

// The way into the namespaces, in its two steps. A failure may leave this process in a namespace that it cannot use.
class Entry {
public:
    // Covers the shared socket folder with an empty one, in a mount namespace of its own. Where there is no shared
    // folder yet to cover, it is made as an X server makes it.
    int takeSocketFolder()
    {
        if (mkdir(kXSocketFolder, 01777) == 0)
            chmod(kXSocketFolder, 01777);
        errno = 0;
        return failure(enter(CLONE_NEWNS) && mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) == 0
                       && mount("tmpfs", kXSocketFolder, "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=1777") == 0);
    }

    int leaveNetwork()
    {
        errno = 0;
        return failure(enter(CLONE_NEWNET) && bringLoopbackUp() && (!m_ownUsers || dropPrivileges()));
    }

private:
    // Root may enter namespaces of its own; anyone else enters a user namespace first, once.
    bool enter(int kinds)
    {
        if (unshare(kinds) == 0)
            return true;
        if (m_ownUsers)
            return false;
        m_ownUsers = true;
        return enterUserNamespace(kinds);
    }

    bool m_ownUsers = false;
};

// Tries both steps in a child first, so that namespaces that cannot be set up do not trap the test.
int tryToEnter(bool withDisplay)
{
    const pid_t child = fork();
    if (child == 0) {
        Entry entry;
        const int refusal = withDisplay ? entry.takeSocketFolder() : 0;
        _exit(refusal != 0 ? refusal : entry.leaveNetwork());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return errno;
    return WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
}

} // namespace

void enterOwnNetwork(const std::function<void()>& startDisplay)
{
    if (const int refusal = tryToEnter(startDisplay != nullptr); refusal != 0) {
        std::fprintf(stderr,
                     "No network of its own for this test (%s): it runs in this computer's network, where the cameras "
                     "and devices of other tests may answer its searches, and its own may answer theirs\n",
                     std::strerror(refusal));
        if (startDisplay)
            startDisplay();
        return;
    }

    Entry entry;
    int error = 0;
    if (startDisplay) {
        error = entry.takeSocketFolder();
        if (error == 0)
            startDisplay();
    }
    if (error == 0)
        error = entry.leaveNetwork();
    if (error != 0) {
        std::fprintf(stderr, "A network of its own could not be set up for this test: %s\n", std::strerror(error));
        std::_Exit(125);
    }
}
