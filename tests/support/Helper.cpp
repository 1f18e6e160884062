/*
 * Runs outside programs for the tests and collects what they write. One path does it all in a
 * single call: it passes the input as a file, reads until the streams end or the time is up, and
 * then reaps the process. The other keeps a helper running behind a socket and a pipe, so that a
 * test can talk to it until the object ends it. Both start the helper as leader of its own process
 * group, and a helper that was started must be waited for, or it stays behind as a zombie.
 */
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
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Both ends close on exec; the child's copy is put in place by the spawn's file actions.
struct Pipe {
    // The flag is set as the pipe is made, so a program started by another thread at that moment
    // cannot inherit an end and hold the stream open.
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
        if (ends[which] >= 0)
            close(ends[which]);
        // Forgotten once closed, as the number may soon belong to another file, which the
        // destructor would then close.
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
        // The pointers are taken in a second pass, when the list no longer grows: growing moves
        // the strings, and short ones carry their characters with them.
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
    // A wait cut short by a signal is tried again, or the killed helper would not be reaped.
    while (waitpid(helper, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Starts the command with these files as its standard streams, in a process group of its own, which the test may
// kill whole; with the signals that the test blocks or ignores as a program starts with them. Nothing where it cannot
// be started.
pid_t spawnHelper(const QStringList& command, const QProcessEnvironment& environment, int input, int output, int errors)
{
    // Without a command the first argument would be null, and there would be no program to look
    // up.
    if (command.isEmpty())
        return -1;
    Spawn spawn;
    // The copies made here lose the close-on-exec mark, so they outlive the start while the
    // originals do not.
    posix_spawn_file_actions_adddup2(&spawn.actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&spawn.actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&spawn.actions, errors, STDERR_FILENO);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&spawn.attributes, &none);
    sigset_t ignorable;
    sigemptyset(&ignorable);
    sigaddset(&ignorable, SIGPIPE);
    // An ignored signal stays ignored in a started program, unlike a handled one, so SIGPIPE is
    // reset by name.
    posix_spawnattr_setsigdefault(&spawn.attributes, &ignorable);
    // Zero makes the helper's own process number that of its group, which is why a kill of the
    // negated number reaches its children too.
    posix_spawnattr_setpgroup(&spawn.attributes, 0);
    // The settings above have no effect without their flags.
    posix_spawnattr_setflags(&spawn.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const Texts arguments(command);
    const Texts variables(environment.toStringList());
    pid_t helper = -1;
    return posix_spawnp(&helper, arguments.pointers[0], &spawn.actions, &spawn.attributes, arguments.pointers.data(),
                        variables.pointers.data())
                   == 0
               ? helper
               : -1;
}

// A file of its own for the input, so that a helper that does not read it cannot trouble the test; a file that the
// sanitizers see opened, unlike a memory file, whose number they would take for that of one that another thread
// closed.
int inputFile(const QByteArray& input)
{
    if (input.isEmpty())
        return open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int file = open(QFile::encodeName(QDir::tempPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // The helper shares the file's position, so it must be set back to the start, or the helper
    // would read nothing. A partial write counts as a failure.
    if (file >= 0 && (write(file, input.constData(), input.size()) != input.size() || lseek(file, 0, SEEK_SET) != 0)) {
        close(file);
        return -1;
    }
    return file;
}

} // namespace

HelperRun runHelper(const QStringList& command, const HelperOptions& options)
{
    HelperRun run;
    run.command = command;
    const int input = inputFile(options.input);
    Pipe output;
    Pipe errors;
    pid_t helper = -1;
    if (input >= 0 && output.ok && errors.ok) {
        helper = spawnHelper(command, options.environment, input, output.ends[1],
                             (options.separateErrors ? errors : output).ends[1]);
    }
    if (input >= 0)
        close(input);
    run.started = helper > 0;
    if (!run.started)
        return run;
    // As long as the test holds a writing end itself, reading never comes to an end and would last
    // until the limit.
    output.closeEnd(1);
    errors.closeEnd(1);

    // Reads until both streams end, which they do once the helper and whatever it started have ended.
    QElapsedTimer clock;
    clock.start();
    std::vector<std::pair<int, QByteArray*>> streams{{output.ends[0], &run.output}};
    if (options.separateErrors)
        streams.emplace_back(errors.ends[0], &run.errors);
    while (!streams.empty()) {
        // One clock covers the reading and the wait after it, so the limit holds for the whole
        // run.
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
        // Goes backwards, so that removing a stream does not shift those still to be visited; the
        // two lists must match by index.
        for (std::size_t i = polled.size(); i-- > 0;) {
            if (polled[i].revents == 0)
                continue;
            std::array<char, 65536> block;
            // A hang-up also counts as an event, and the read then returns 0, which removes the
            // stream. An interrupted read keeps it for the next round.
            const ssize_t count = read(polled[i].fd, block.data(), block.size());
            if (count > 0)
                streams[i].second->append(block.data(), static_cast<int>(count));
            else if (count == 0 || errno != EINTR)
                streams.erase(streams.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    int status = 0;
    pid_t reaped = 0;
    // A helper may close its streams and live on, so the wait asks every 10 milliseconds and does
    // not block.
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
    // An exit with 3 gives 3 and an end by signal 9 gives -9; the printing below turns the sign
    // back.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
    return run;
}

// A run that was killed for its time is also one that has not ended by itself, so the timeout is
// tested first.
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
    // Keeps warnings out of the output, which should hold the decoded text alone.
    options.separateErrors = true;
    return runHelper({"zbarimg", "--quiet", "--raw", "--nodbus", picture}, options);
}

RunningHelper::RunningHelper(const QStringList& command, const QProcessEnvironment& environment, const QString& log)
{
    int input[2] = {-1, -1};
    // A socket and not a pipe, because write() relies on a send flag that pipes do not have.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0)
        return;
    Pipe output;
    const int logFile =
        log.isEmpty() ? -1 : open(QFile::encodeName(log).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // With a log, output and errors both go there and read() has nothing to give. Without one,
    // errors go to the test's own error stream.
    if (output.ok && (log.isEmpty() || logFile >= 0)) {
        m_pid = spawnHelper(command, environment, input[1], logFile >= 0 ? logFile : output.ends[1],
                            logFile >= 0 ? logFile : STDERR_FILENO);
    }
    // Once the helper's copy is the last one, a write after its end fails instead of filling a
    // buffer that nobody reads.
    close(input[1]);
    if (logFile >= 0)
        close(logFile);
    if (m_pid <= 0) {
        close(input[0]);
        return;
    }
    m_input = input[0];
    if (log.isEmpty()) {
        // Takes the reading end out of the pipe object, whose destructor would otherwise close it
        // on return.
        std::swap(m_output, output.ends[0]);
        // Lets read() empty the pipe and stop, where a blocking read would wait for more.
        fcntl(m_output, F_SETFL, O_NONBLOCK);
    }
}

RunningHelper::~RunningHelper()
{
    end();
    for (const int end : {m_input, m_output})
        if (end >= 0)
            close(end);
}

bool RunningHelper::isRunning()
{
    // The end of a process is noticed by waiting for it, so the state is refreshed first, without
    // blocking.
    reap(WNOHANG);
    return m_pid > 0 && !m_isReaped;
}

std::optional<int> RunningHelper::exitCode()
{
    // isRunning() must come first, since it fetches the status. There is no code while the helper
    // runs or where a signal ended it.
    return !isRunning() && m_isReaped && WIFEXITED(m_status) ? std::optional(WEXITSTATUS(m_status)) : std::nullopt;
}

bool RunningHelper::write(const QByteArray& bytes)
{
    // Where it has ended, the test is told so rather than killed.
    return m_input >= 0 && send(m_input, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
}

QByteArray RunningHelper::read(std::chrono::milliseconds limit)
{
    QByteArray bytes;
    pollfd polled{m_output, POLLIN, 0};
    // The limit applies to the first bytes; after them, whatever is already there is taken. An
    // empty result may mean silence, an ended helper or a log in use.
    if (m_output < 0 || poll(&polled, 1, static_cast<int>(limit.count())) <= 0)
        return bytes;
    std::array<char, 65536> block;
    for (ssize_t count = 0; (count = ::read(m_output, block.data(), block.size())) > 0;)
        bytes.append(block.data(), static_cast<int>(count));
    return bytes;
}

void RunningHelper::end()
{
    // After reaping, the number may be given to another process, so a second call must not send
    // the signal again.
    if (m_pid <= 0 || m_isReaped)
        return;
    ::kill(-m_pid, SIGKILL);
    reap(0);
}

void RunningHelper::reap(int options)
{
    if (m_pid <= 0 || m_isReaped)
        return;
    pid_t reaped = 0;
    while ((reaped = waitpid(m_pid, &m_status, options)) < 0 && errno == EINTR) {
    }
    // While the helper runs, a wait that does not block returns 0 and this stays false.
    m_isReaped = reaped == m_pid;
}
