/*
 * Enters the namespaces with unshare(), then maps the ids through /proc, stopping at the first
 * step that fails.
 */
#include "UserNamespace.h"

#include <fcntl.h>
#include <sched.h>
#include <string>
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

} // namespace

bool enterUserNamespace(int kinds)
{
    // Both ids are read before unshare(), as an unmapped id reads as the overflow id afterwards.
    const std::string user = std::to_string(getuid());
    const std::string group = std::to_string(getgid());
    // Without privileges outside, the kernel accepts gid_map only after setgroups is denied.
    return unshare(CLONE_NEWUSER | kinds) == 0 && writeFile("/proc/self/setgroups", "deny")
           && writeFile("/proc/self/uid_map", user + ' ' + user + " 1")
           && writeFile("/proc/self/gid_map", group + ' ' + group + " 1");
}
