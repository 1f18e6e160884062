#include "PrivateDisplay.h"

#include <QByteArray>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateDisplay::PrivateDisplay(int width, int height)
{
    int ready[2];
    if (pipe(ready) != 0)
        qFatal("Cannot create a pipe for the X server");

    const std::string readyFd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    m_server = fork();
    if (m_server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // also ends when the test crashes
        close(ready[0]);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO); // it complains of every display that is taken
        execlp("Xvfb", "Xvfb", "-displayfd", readyFd.c_str(), "-screen", "0", screen.c_str(), "-dpi", "96", "-nolisten",
               "tcp", "-noreset", nullptr);
        _exit(127);
    }
    close(ready[1]);

    // The server picks a free display and writes its number once it accepts clients.
    QByteArray number;
    for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(ready[0]);
    if (number.isEmpty())
        qFatal("Xvfb did not start");

    qputenv("DISPLAY", ':' + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
}

PrivateDisplay::~PrivateDisplay()
{
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
}
