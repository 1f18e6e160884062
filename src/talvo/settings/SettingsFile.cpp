#include "SettingsFile.h"

#include "Paths.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace {

constexpr char kFileName[] = "config.ini";

// On a full disk QSettings replaces the file by an empty one, and reports no error.
bool hasRoomToRewrite(const QString& path)
{
    constexpr int kRoomToGrow = 64 * 1024;
    const QFileInfo file(path);
    if (!file.exists())
        return true;
    const QByteArray filler(static_cast<int>(file.size()) + kRoomToGrow, 'x');
    QTemporaryFile probe(path);
    return probe.open() && probe.write(filler) == filler.size() && probe.flush();
}

} // namespace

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
    write({{key, value}});
}

void SettingsFile::write(const QVariantMap& values) const
{
    if (!hasRoomToRewrite(m_path))
        return;
    QSettings file(m_path, QSettings::IniFormat);
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        file.setValue(entry.key(), entry.value());
}
