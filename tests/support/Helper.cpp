#include "Helper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Both ends close on exec; the child's copy is put in place by the spawn's file actions.
struct Pipe {
    Pipe() { ok = pipe2(ends.data(), O_CLOEXEC) == 0; }
    ~Pipe()
    {
        for (const int end : ends)
            if (end >= 0)
                close(end);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    void closeEnd(int which)
    {
        close(ends[which]);
        ends[which] = -1;
    }

    std::array<int, 2> ends{-1, -1};
    bool ok = false;
};

// Null-terminated pointers into texts that outlive them.
struct Texts {
    explicit Texts(const QStringList& list)
    {
        for (const QString& text : list)
            texts.push_back(text.toLocal8Bit().toStdString());
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
    }

    std::vector<std::string> texts;
    std::vector<char*> pointers;
};

class Spawn {
public:
    Spawn()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~Spawn()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

// Kills the helper's process group, its own children with it, and reaps it.
void killGroup(pid_t helper)
{
    ::kill(-helper, SIGKILL);
    while (waitpid(helper, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

HelperRun runHelper(const QStringList& command, const HelperOptions& options)
{
    HelperRun run;
    run.command = command;
    // The input lies in a file of its own, so that a helper that does not read it cannot trouble the test; a file
    // that the sanitizers see opened, unlike a memory file, whose number they would take for that of a file that
    // another thread closed.
    const bool hasInput = !options.input.isEmpty();
    const int input =
        hasInput ? open(QFile::encodeName(QDir::tempPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600) : -1;
    const bool inputWritten =
        !hasInput
        || (input >= 0 && write(input, options.input.constData(), options.input.size()) == options.input.size()
            && lseek(input, 0, SEEK_SET) == 0);
    Pipe output;
    Pipe errors;
    if (command.isEmpty() || !inputWritten || !output.ok || (options.separateErrors && !errors.ok)) {
        if (input >= 0)
            close(input);
        return run;
    }

    Spawn spawn;
    if (hasInput)
        posix_spawn_file_actions_adddup2(&spawn.actions, input, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&spawn.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&spawn.actions, output.ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&spawn.actions, (options.separateErrors ? errors : output).ends[1], STDERR_FILENO);
    // In a process group of its own, which the test may kill whole; with the signals that the test blocks or
    // ignores as a program starts with them.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&spawn.attributes, &none);
    sigset_t ignorable;
    sigemptyset(&ignorable);
    sigaddset(&ignorable, SIGPIPE);
    posix_spawnattr_setsigdefault(&spawn.attributes, &ignorable);
    posix_spawnattr_setpgroup(&spawn.attributes, 0);
    posix_spawnattr_setflags(&spawn.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const Texts arguments(command);
    const Texts environment(options.environment.toStringList());
    pid_t helper = -1;
    run.started = posix_spawnp(&helper, arguments.pointers[0], &spawn.actions, &spawn.attributes,
                               arguments.pointers.data(), environment.pointers.data())
                  == 0;
    if (input >= 0)
        close(input);
    if (!run.started)
        return run;
    output.closeEnd(1);
    if (options.separateErrors)
        errors.closeEnd(1);

    // Reads until both streams end, which they do once the helper and whatever it started have ended.
    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<int, QByteArray*>> streams{{output.ends[0], &run.output}};
    if (options.separateErrors)
        streams.emplace_back(errors.ends[0], &run.errors);
    while (!streams.empty()) {
        const qint64 left = options.limit.count() - clock.elapsed();
        if (left <= 0) {
            run.timedOut = true;
            break;
        }
        std::vector<pollfd> polled;
        for (const auto& stream : streams)
            polled.push_back({stream.first, POLLIN, 0});
        if (poll(polled.data(), polled.size(), static_cast<int>(std::min<qint64>(left, 1000))) < 0 && errno != EINTR)
            break;
        for (std::size_t i = polled.size(); i-- > 0;) {
            if (polled[i].revents == 0)
                continue;
            std::array<char, 65536> block;
            const ssize_t count = read(polled[i].fd, block.data(), block.size());
            if (count > 0)
                streams[i].second->append(block.data(), static_cast<int>(count));
            else if (count == 0 || errno != EINTR)
                streams.erase(streams.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    int status = 0;
    pid_t reaped = 0;
    while (!run.timedOut && (reaped = waitpid(helper, &status, WNOHANG)) == 0) {
        if (clock.elapsed() >= options.limit.count())
            run.timedOut = true;
        else
            usleep(10'000);
    }
    if (run.timedOut) {
        killGroup(helper);
        return run;
    }
    run.ended = reaped == helper && WIFEXITED(status);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
    return run;
}

std::ostream& operator<<(std::ostream& out, const HelperRun& run)
{
    out << "the helper \"" << run.command.join(' ').toStdString() << "\" ";
    if (!run.started)
        out << "could not be started";
    else if (run.timedOut)
        out << "did not end in time and was killed";
    else if (run.ended)
        out << "ended with " << run.exitCode;
    else
        out << "was ended by signal " << -run.exitCode;
    out << "; it wrote:\n" << run.output.toStdString();
    if (!run.errors.isEmpty() && run.errors != run.output)
        out << "\nand as errors:\n" << run.errors.toStdString();
    return out;
}

HelperRun readQrCode(const QString& picture)
{
    HelperOptions options;
    options.separateErrors = true;
    return runHelper({"zbarimg", "--quiet", "--raw", "--nodbus", picture}, options);
}
