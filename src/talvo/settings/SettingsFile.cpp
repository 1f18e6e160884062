#include "SettingsFile.h"

#include "Paths.h"

#include <QSettings>

namespace {
constexpr char kFileName[] = "config.ini";
}

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
{
}

SettingsFile SettingsFile::global()
{
    return SettingsFile(Paths::inHome(kFileName));
}

SettingsFile SettingsFile::ofUser(const QString& userName)
{
    return SettingsFile(Paths::userFolder(userName) + '/' + kFileName);
}

QVariant SettingsFile::read(const QString& key, const QVariant& fallback) const
{
    return QSettings(m_path, QSettings::IniFormat).value(key, fallback);
}

void SettingsFile::write(const QString& key, const QVariant& value) const
{
    QSettings(m_path, QSettings::IniFormat).setValue(key, value);
}
