#pragma once

#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process can be written beyond its first bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 16)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit tight{bytes, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_usual); }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_usual{};
};

// The result of an action that ran on a full disk. Check it afterwards: a test's output may go to a file too.
template <typename Action>
auto onFullDisk(Action action)
{
    const FullDisk full;
    return action();
}
