#include "AutoStart.h"

#include "ReplaceFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString entryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
}

QString entryPath()
{
    return entryFolder() + '/' + QCoreApplication::applicationName() + ".desktop";
}

// The path is escaped twice: as a quoted argument, and as the value of a key.
QByteArray execLine()
{
    QString path = QCoreApplication::applicationFilePath();
    path.replace(QRegularExpression(R"((["`$\\]))"), R"(\\1)");
    path.replace('\\', R"(\\)").replace('\n', R"(\n)").replace('%', "%%");
    return "Exec=\"" + path.toUtf8() + "\"\n";
}

} // namespace

bool AutoStart::isEnabled()
{
    QFile entry(entryPath());
    return entry.open(QIODevice::ReadOnly) && entry.readAll().contains(execLine());
}

void AutoStart::setEnabled(bool enabled)
{
    if (enabled == isEnabled())
        return;
    if (!enabled) {
        QFile::remove(entryPath());
        return;
    }

    QDir().mkpath(entryFolder());
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    if (!replaceFile(entryPath(), "[Desktop Entry]\nType=Application\nName=" + name + '\n' + execLine()))
        qWarning() << "cannot write" << entryPath();
}
