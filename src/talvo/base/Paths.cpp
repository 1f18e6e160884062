/*
 * Builds the program's paths on two roots, the program folder and the home folder. Neither root is
 * cached: each call works it out anew, so a changed override, TALVO_HOME or write permission
 * counts from the next call.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Being local to a function, the string is built on first use and is ready even for a caller that
// runs during static initialisation.
QString& chosenProgramFolder()
{
    static QString folder;
    return folder;
}

QString findHome()
{
    const QString chosen = qEnvironmentVariable("TALVO_HOME");
    if (!chosen.isEmpty())
        return QDir(chosen).absolutePath();
    if (QFileInfo(Paths::programFolder()).isWritable())
        return Paths::programFolder();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

QString Paths::programFolder()
{
    return chosenProgramFolder().isEmpty() ? QCoreApplication::applicationDirPath() : chosenProgramFolder();
}

QString Paths::inProgramFolder(const QString& relativePath)
{
    return QDir::cleanPath(programFolder() + '/' + relativePath);
}

void Paths::setProgramFolder(const QString& folder)
{
    // An empty folder brings back the executable's own.
    chosenProgramFolder() = folder;
}

QString Paths::home()
{
    QString folder = findHome();
    QDir().mkpath(folder);
    return folder;
}

QString Paths::inHome(const QString& relativePath)
{
    return QDir::cleanPath(home() + '/' + relativePath);
}

QString Paths::userFolder(const QString& userName)
{
    return inHome("data/users/" + userName);
}
