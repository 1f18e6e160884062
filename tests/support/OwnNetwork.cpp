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
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr char kSocketFolder[] = "/tmp/.X11-unix";

bool writeFile(const char* path, const std::string& text)
{
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return close(file) == 0 && written;
}

bool enterUserNamespace(int kinds)
{
    const std::string user = std::to_string(getuid());
    const std::string group = std::to_string(getgid());
    return unshare(CLONE_NEWUSER | kinds) == 0 && writeFile("/proc/self/setgroups", "deny")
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

// The socket file of the display that DISPLAY names.
struct DisplaySocket {
    std::string name; // within the socket folder
    int file = -1;    // opened as a path; -1 when it is not served by this process's own X server
};

// Whether the socket is served by a child of this process, as the server of its private display is.
bool isServedByAChild(int file)
{
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/proc/self/fd/%d", file);
    ucred server{};
    socklen_t size = sizeof server;
    const bool served = client >= 0 && connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                        && getsockopt(client, SOL_SOCKET, SO_PEERCRED, &server, &size) == 0;
    if (client >= 0)
        close(client);
    siginfo_t child{};
    return served && waitid(P_PID, server.pid, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
}

DisplaySocket openDisplaySocket()
{
    const char* display = std::getenv("DISPLAY");
    DisplaySocket socket;
    if (display == nullptr || display[0] != ':')
        return socket;
    socket.name = 'X' + std::string(display + 1).substr(0, std::strcspn(display + 1, "."));
    socket.file = open((std::string(kSocketFolder) + '/' + socket.name).c_str(), O_PATH | O_CLOEXEC);
    if (socket.file >= 0 && !isServedByAChild(socket.file)) {
        close(socket.file);
        socket.file = -1;
    }
    return socket;
}

bool isSameFile(int file, int other)
{
    struct stat one {};
    struct stat two {};
    return fstat(file, &one) == 0 && fstat(other, &two) == 0 && one.st_dev == two.st_dev && one.st_ino == two.st_ino;
}

// Covers the shared socket folder with one that holds the display's socket alone. A mount takes its source from this
// namespace, so the socket is opened again here.
bool keepDisplay(const DisplaySocket& socket)
{
    const std::string place = std::string(kSocketFolder) + '/' + socket.name;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) != 0)
        return false;
    const int here = open(place.c_str(), O_PATH | O_CLOEXEC);
    int placeholder = -1;
    const bool kept =
        here >= 0 && isSameFile(here, socket.file)
        && mount("tmpfs", kSocketFolder, "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=1777") == 0
        && (placeholder = open(place.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)) >= 0 && close(placeholder) == 0
        && mount(("/proc/self/fd/" + std::to_string(here)).c_str(), place.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (here >= 0)
        close(here);
    return kept;
}

// Returns 0, or why not. A failure may leave this process in a namespace that it cannot use.
int enter(const DisplaySocket* display)
{
    errno = 0;
    const int kinds = CLONE_NEWNET | (display != nullptr ? CLONE_NEWNS : 0);
    const bool privileged = unshare(kinds) == 0;
    const bool entered = (privileged || enterUserNamespace(kinds)) && (display == nullptr || keepDisplay(*display))
                         && bringLoopbackUp() && (privileged || dropPrivileges());
    return entered ? 0 : errno != 0 ? errno : EIO;
}

// Tries it in a child first, so that a namespace that cannot be set up does not trap the test.
int tryToEnter(const DisplaySocket* display)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(enter(display));
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return errno;
    return WIFEXITED(status) ? WEXITSTATUS(status) : ECHILD;
}

} // namespace

void enterOwnNetwork(WithDisplay withDisplay)
{
    const DisplaySocket display = withDisplay == WithDisplay::Yes ? openDisplaySocket() : DisplaySocket();
    const DisplaySocket* kept = withDisplay == WithDisplay::Yes ? &display : nullptr;
    std::string refusal;
    if (kept != nullptr && display.file < 0)
        refusal = "another X server has taken the name of its own";
    else if (const int error = tryToEnter(kept); error != 0)
        refusal = std::strerror(error);

    if (!refusal.empty()) {
        std::fprintf(stderr,
                     "No network of its own for this test (%s): it runs in this computer's network, where the cameras "
                     "and devices of other tests may answer its searches, and its own may answer theirs\n",
                     refusal.c_str());
    } else if (const int failure = enter(kept); failure != 0) {
        std::fprintf(stderr, "A network of its own could not be set up for this test: %s\n", std::strerror(failure));
        std::_Exit(125);
    }
    if (display.file >= 0)
        close(display.file);
}
