#include "FunctionWidget.h"
#include "LoggedInRun.h"
#include "Program.h"
#include "RenderBackend.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>

namespace {

// What the operator reads when the program cannot start itself again. It is put into words while the program's
// translation is still installed, which goes with the rest of the program before the restart is tried.
struct RestartFailure {
    QString text;
    QString ok;
};

struct Ending {
    int loopCode = 0;
    RestartFailure restartFailure;
};

RestartFailure describeRestartFailure()
{
    return {QCoreApplication::translate("main", "%1 could not be started again. Please start it yourself.")
                .arg(QApplication::applicationName()),
            QCoreApplication::translate("main", "OK")};
}

// Answers the event loop's exit code, once everything has been shut down.
Ending runProgram()
{
    Program program;
    if (!program.logIn())
        return {};
    const LoggedInRun run;
    const int loopCode = QApplication::exec();
    return {loopCode, describeRestartFailure()};
}

// The operator asked for the restart: a program that only vanished would look as if it had crashed, and its exit
// status would call that a success.
int restart(const QString& executable, const RestartFailure& failure)
{
    if (QProcess::startDetached(executable, {}))
        return 0;
    qWarning("Could not start %s again", qUtf8Printable(executable));
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), failure.text);
    box.addButton(failure.ok, QMessageBox::AcceptRole);
    box.exec();
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    const QApplication application(argc, argv);
    leaveOutEmulatedOpenGl();
    const QString executable = QApplication::applicationFilePath();

    const Ending ending = runProgram();
    return ending.loopCode == kRestartExitCode ? restart(executable, ending.restartFailure) : 0;
}
