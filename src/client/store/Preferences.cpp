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

QString withSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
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
    return inHome(value("folders/" + nameOf(folder), nameOf(folder)).toString());
}

bool Preferences::setFolder(Folder folder, const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    return setValues({{"folders/" + nameOf(folder), relativeToHome(clean).value_or(clean)}});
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
    // Older versions kept every disk absolute.
    for (const std::string& disk : splitPaths(value(kDisks, {}))) {
        const bool isAbsolute = disk[0] == '/';
        settings.disks.push_back(
            isAbsolute ? disk : QFile::encodeName(withSlash(inHome(QFile::decodeName(disk.c_str())))).toStdString());
    }
    return settings;
}

bool Preferences::setRecordSettings(const RecordSettings& settings, const std::list<std::string>& mountPoints)
{
    std::list<std::string> disks;
    for (const std::string& disk : settings.disks) {
        const std::optional<QString> relative = relativeToHome(QFile::decodeName(disk.c_str()));
        disks.push_back(relative ? QFile::encodeName(*relative).toStdString() : disk);
    }
    return setValues({{kReserve, settings.reserveMB},
                      {kFileLength, settings.packetMinutes > 0 ? settings.packetMinutes : kDefaultFileMinutes},
                      {kOverwrite, settings.overwrite},
                      {kDisks, joinPaths(disks)},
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

// A folder inside the application folder, or that folder itself, is kept relative to it, so that it moves with the
// folder and a copy of the folder uses its own.
std::optional<QString> Preferences::relativeToHome(const QString& path) const
{
    const QString clean = QDir::cleanPath(path);
    if (clean == m_homeFolder)
        return QStringLiteral(".");
    if (clean.startsWith(withSlash(m_homeFolder)))
        return clean.mid(withSlash(m_homeFolder).size());
    return std::nullopt;
}

QString Preferences::inHome(const QString& path) const
{
    return QDir::cleanPath(QDir(m_homeFolder).filePath(path));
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
