#include "CAppVersionInfo.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QProcess>

// Exported for libraries that meet a fatal error: starts the crash reporter. Ending the process is the caller's affair.
extern "C" Q_DECL_EXPORT void ThrowFatalError(char* message)
{
    const sVersionInfo& version = CAppVersionInfo::Instance()->versionInfo();
    const QString name = QCoreApplication::applicationName();
    const QString text = QString::fromUtf8(message);

    qDebug("App %s Crashed, Report Error %s", qUtf8Printable(name), qUtf8Printable(text));
    QProcess::startDetached(Paths::inProgramFolder("Crashnote"),
                            {QCoreApplication::applicationFilePath(), name, "20", version.version,
                             QString::number(version.versionNumbers.back()), version.releaseDate.toString("yyyyMMdd"),
                             text});
}
