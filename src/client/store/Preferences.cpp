#include "store/Preferences.h"

#include <QDir>

namespace halden {

namespace {

constexpr char kFluency[] = "live/fluency";
constexpr char kReserve[] = "recording/reserveMB";
constexpr char kFileLength[] = "recording/packetMinutes";
constexpr char kOverwrite[] = "recording/overwrite";
constexpr char kDisks[] = "recording/disks";
constexpr char kMountPoints[] = "recording/mountPoints";

constexpr int kDefaultFileMinutes = 30;

QString nameOf(Preferences::Folder folder)
{
    return folder == Preferences::Folder::Snapshots ? "pictures" : "downloads";
}

QByteArray joinPaths(const std::list<std::string>& paths)
{
    QByteArray joined;
    for (const std::string& path : paths)
        joined.append(path.c_str()).append('\0');
    return joined;
}

std::list<std::string> splitPaths(const QVariant& joined)
{
    std::list<std::string> paths;
    for (const QByteArray& path : joined.toByteArray().split('\0')) {
        if (!path.isEmpty())
            paths.push_back(path.toStdString());
    }
    return paths;
}

} // namespace

Preferences::Preferences(Database& database, QString homeFolder)
    : m_database(database)
    , m_homeFolder(std::move(homeFolder))
{
    for (const Database::Row& row : m_database.select("SELECT name, value FROM settings"))
        m_values[row[0].toString()] = row[1];
    m_fluency = value(kFluency, kDefaultFluency).toInt();
}

QString Preferences::folder(Folder folder) const
{
    return QDir::cleanPath(QDir(m_homeFolder).filePath(value("folders/" + nameOf(folder), nameOf(folder)).toString()));
}

bool Preferences::setFolder(Folder folder, const QString& path)
{
    // A folder inside the application folder moves with it.
    const QString inside = m_homeFolder + '/';
    const QString clean = QDir::cleanPath(path);
    return setValues({{"folders/" + nameOf(folder), clean.startsWith(inside) ? clean.mid(inside.size()) : clean}});
}

bool Preferences::setFluency(int level)
{
    m_fluency = level;
    return setValues({{kFluency, level}});
}

RecordSettings Preferences::recordSettings() const
{
    RecordSettings settings;
    settings.reserveMB = value(kReserve, settings.reserveMB).toInt();
    settings.packetMinutes = value(kFileLength, kDefaultFileMinutes).toInt();
    settings.overwrite = value(kOverwrite, true).toBool();
    settings.disks = splitPaths(value(kDisks, {}));
    return settings;
}

bool Preferences::setRecordSettings(const RecordSettings& settings, const std::list<std::string>& mountPoints)
{
    return setValues({{kReserve, settings.reserveMB},
                      {kFileLength, settings.packetMinutes > 0 ? settings.packetMinutes : kDefaultFileMinutes},
                      {kOverwrite, settings.overwrite},
                      {kDisks, joinPaths(settings.disks)},
                      {kMountPoints, joinPaths(mountPoints)}});
}

std::list<std::string> Preferences::recordMountPoints() const
{
    return splitPaths(value(kMountPoints, {}));
}

bool Preferences::isFirstTime(const QString& name)
{
    const QString key = "done/" + name;
    return !value(key, false).toBool() && setValues({{key, true}});
}

QVariant Preferences::value(const QString& name, const QVariant& absent) const
{
    const std::lock_guard lock(m_mutex);
    return m_values.value(name, absent);
}

bool Preferences::setValues(const QVariantMap& values)
{
    const std::lock_guard lock(m_mutex);
    const bool stored = m_database.transaction([&] {
        return std::all_of(values.keyValueBegin(), values.keyValueEnd(), [this](const auto& entry) {
            return m_database.run("REPLACE INTO settings VALUES (?, ?)", {entry.first, entry.second});
        });
    });
    if (stored)
        m_values.insert(values);
    return stored;
}

} // namespace halden
