#include "TestHome.h"

#include "CachedSetting.h"
#include "Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Points the application folder and the XDG folders into `root`, creating them, and sets the environment that every
// test begins with. What the program kept of the settings file of the folder before is forgotten.
void liveIn(const QDir& root)
{
    const auto pointAt = [&root](const char* variable, const char* folder) {
        const QString path = root.filePath(folder);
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
    CachedSettingBase::forgetAll();
}

} // namespace

TestHome::TestHome()
{
    liveIn(m_root.path());
    const QDir testsFolder = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir();
    Paths::setProgramFolder(QDir::cleanPath(testsFolder.filePath("../bin")));
}

void TestHome::OnTestStart(const testing::TestInfo& /*test*/)
{
    m_test.emplace(m_root.filePath("test-XXXXXX"));
    liveIn(m_test->path());
}

void TestHome::OnTestEnd(const testing::TestInfo& /*test*/)
{
    liveIn(m_root.path());
    m_test.reset();
}
