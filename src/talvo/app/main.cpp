#include "FunctionWidget.h"
#include "LoggedInRun.h"
#include "Program.h"
#include "RenderBackend.h"

#include <QApplication>
#include <QProcess>

namespace {

// Answers the event loop's exit code, once everything has been shut down.
int runProgram()
{
    Program program;
    if (!program.logIn())
        return 0;
    const LoggedInRun run;
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    const QApplication application(argc, argv);
    leaveOutEmulatedOpenGl();
    const QString executable = QApplication::applicationFilePath();

    if (runProgram() == kRestartExitCode)
        QProcess::startDetached(executable, {});
    return 0;
}
