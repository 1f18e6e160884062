#include "OwnNetwork.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <net/if.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool writeFile(const char* path, const std::string& text)
{
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return close(file) == 0 && written;
}

bool enterUserAndNetworkNamespace()
{
    const std::string user = std::to_string(getuid());
    const std::string group = std::to_string(getgid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 && writeFile("/proc/self/setgroups", "deny")
           && writeFile("/proc/self/uid_map", user + ' ' + user + " 1")
           && writeFile("/proc/self/gid_map", group + ' ' + group + " 1");
}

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

// Returns 0, or why not. A failure may leave this process in a namespace that it cannot use.
int enter()
{
    errno = 0;
    const bool privileged = unshare(CLONE_NEWNET) == 0;
    const bool entered = (privileged || enterUserAndNetworkNamespace()) && bringLoopbackUp()
                         && (privileged || dropPrivileges());
    return entered ? 0 : errno != 0 ? errno : EIO;
}

// Tries it in a child first, so that a namespace that cannot be set up does not trap the test.
int tryToEnter()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(enter());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return errno;
    return WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
}

} // namespace

void enterOwnNetwork()
{
    if (const int refusal = tryToEnter(); refusal != 0) {
        std::fprintf(stderr,
                     "No network of its own for this test (%s): it runs in this computer's network, where the cameras "
                     "and devices of other tests may answer its searches, and its own may answer theirs\n",
                     std::strerror(refusal));
    } else if (const int failure = enter(); failure != 0) {
        std::fprintf(stderr, "A network of its own could not be set up for this test: %s\n", std::strerror(failure));
        std::_Exit(125);
    }
}
