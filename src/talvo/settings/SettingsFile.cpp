#include "SettingsFile.h"

#include "Paths.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QLockFile>
#include <QSettings>

#include <cstdio>
#include <mutex>
#include <optional>

namespace {

constexpr char kFileName[] = "config.ini";

// Nothing when the file is there but cannot be read.
std::optional<QVariantMap> readAll(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    if (file.status() == QSettings::AccessError)
        return std::nullopt;
    QVariantMap values;
    for (const QString& key : file.allKeys())
        values.insert(key, file.value(key));
    return values;
}

// Returns the number of keys that the file should hold.
int writeAll(const QString& path, const QVariantMap& values)
{
    QSettings file(path, QSettings::IniFormat);
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        file.setValue(entry.key(), entry.value());
    return file.allKeys().size();
}

// Each key takes one line, and counts only when that line is whole.
int countKeys(QFile& file)
{
    int count = 0;
    for (QByteArray line; (line = file.readLine()).endsWith('\n');)
        count += line.contains('=');
    return count;
}

// On a full disk QSettings cuts its file short and reports no error. So it only ever writes a draft, which takes the
// place of the file once it has proved whole.
bool replaceWithDraft(const QFileInfo& old, const QVariantMap& values)
{
    const QString path = old.exists() ? old.canonicalFilePath() : old.filePath();
    QFile draft(path + ".new");
    draft.remove();
    const int keyCount = writeAll(draft.fileName(), values);
    if (draft.open(QIODevice::ReadOnly) && countKeys(draft) >= keyCount) {
        if (old.exists()) {
            draft.setPermissions(old.permissions());
            // QSettings answers from its cache for a file of the same size and the same millisecond.
            if (draft.fileTime(QFile::FileModificationTime) <= old.lastModified())
                draft.setFileTime(old.lastModified().addMSecs(1), QFile::FileModificationTime);
        }
        if (std::rename(QFile::encodeName(draft.fileName()), QFile::encodeName(path)) == 0)
            return true;
    }
    draft.remove();
    return false;
}

// QSettings keeps what it read of a file for as long as the file keeps its size and its time. One that reads while the
// file comes into being may keep it empty, with the size and time of the file that came, and then every read and
// merge in this program would miss what the file holds. So in this program no file of these is replaced while one is
// read.
std::mutex& fileAccess()
{
    static std::mutex mutex;
    return mutex;
}

bool merge(const QString& path, const QVariantMap& changes)
{
    QDir().mkpath(QFileInfo(path).path());
    QLockFile lock(path + ".lock"); // the one that QSettings takes in other programs
    if (!lock.lock())
        return false;
    const std::lock_guard held(fileAccess());
    const QFileInfo file(path);
    std::optional<QVariantMap> values = readAll(path);
    if (!values || (file.exists() && !file.isWritable()))
        return false;
    values->insert(changes);
    return replaceWithDraft(file, *values);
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
    const std::lock_guard held(fileAccess());
    return QSettings(m_path, QSettings::IniFormat).value(key, fallback);
}

void SettingsFile::write(const QString& key, const QVariant& value) const
{
    write({{key, value}});
}

void SettingsFile::write(const QVariantMap& values) const
{
    if (!merge(m_path, values))
        qWarning() << "cannot save the settings in" << m_path;
}
