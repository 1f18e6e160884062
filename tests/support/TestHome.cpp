#include "TestHome.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>

TestHome::TestHome()
{
    const auto pointAt = [this](const char* variable, const char* folder) {
        const QString path = m_root.filePath(folder);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    };
    pointAt("TALVO_HOME", "home");
    pointAt("XDG_CONFIG_HOME", "config");
    pointAt("XDG_DATA_HOME", "share");
    pointAt("XDG_RUNTIME_DIR", "run");
    // No session bus: Qt would otherwise start one for the private display, and wait on it at the first widget.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("TALVO_DISCOVERY", "lo");
    qunsetenv("TALVO_SITE");

    const QDir testsFolder = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir();
    Paths::setProgramFolder(QDir::cleanPath(testsFolder.filePath("../bin")));
}
