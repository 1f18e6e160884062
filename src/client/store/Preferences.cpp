#include "store/Preferences.h"

#include "base/Files.h"

#include <QDebug>
#include <QDir>
#include <QUuid>

#include <sys/stat.h>

namespace halden {

namespace {

constexpr char kFluency[] = "live/fluency";
constexpr char kReserve[] = "recording/reserveMB";
constexpr char kFileLength[] = "recording/packetMinutes";
constexpr char kOverwrite[] = "recording/overwrite";
constexpr char kDisks[] = "recording/disks";
constexpr char kMountPoints[] = "recording/mountPoints";
constexpr char kStoreId[] = "store/id";
constexpr char kStoreFolder[] = "store/folder"; // where its id was last found, to tell a copy of the folder
// The recording settings wait as one, so that all of them are stored or none.
constexpr char kRecordSettings[] = "recording";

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

// The same file under both names, however they are spelled.
bool isSameFile(const QString& one, const QString& other)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0
           && ::stat(QFile::encodeName(other).constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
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

// The recording settings do not wait for another program's lock, as the windows' plans do not: Apply is answered at
// once.
Preferences::Preferences(Database& database, QString homeFolder)
    : m_database(database)
    , m_homeFolder(std::move(homeFolder))
    , m_waiting("recording settings", [this](const QString&, const QVariantMap& values) {
        return write(values, Database::Lock::DoNotWaitFor);
    })
{
    for (const Database::Row& row : m_database.select("SELECT name, value FROM settings"))
        m_values[row[0].toString()] = row[1];
    m_fluency = value(kFluency, kDefaultFluency).toInt();
    m_storeId = storeIdOfFolder();
}

Preferences::~Preferences()
{
    const std::lock_guard lock(m_mutex);
    m_waiting.retryNow();
    if (!m_waiting.waiting().empty())
        qWarning() << "the recording settings could not be stored - the next start follows them as they were stored"
                      " before";
}

// The folder where the id was last found still holds the file of that store, not this one reached by another name:
// this folder is a copy of it. One that was moved leaves nothing there. An id that cannot be stored is none, as the
// next start would make another.
QString Preferences::storeIdOfFolder()
{
    const QString dataFolder = QFileInfo(m_database.path()).absolutePath();
    const QString id = value(kStoreId, {}).toString();
    const QString lastFolder = value(kStoreFolder, {}).toString();
    if (!id.isEmpty() && lastFolder == dataFolder)
        return id;
    const QString lastFile = lastFolder + '/' + QFileInfo(m_database.path()).fileName();
    const bool isCopy = QFileInfo::exists(lastFile) && !isSameFile(lastFile, m_database.path());
    if (!id.isEmpty() && !isCopy) {
        setValues({{kStoreFolder, dataFolder}}); // else found moved again at the next start
        return id;
    }
    const QString newId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return setValues({{kStoreId, newId}, {kStoreFolder, dataFolder}}) ? newId : QString();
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
    const QVariantMap values{{kReserve, settings.reserveMB},
                             {kFileLength, settings.packetMinutes > 0 ? settings.packetMinutes : kDefaultFileMinutes},
                             {kOverwrite, settings.overwrite},
                             {kDisks, joinPaths(disks)},
                             {kMountPoints, joinPaths(mountPoints)}};
    const std::lock_guard lock(m_mutex);
    if (!m_waiting.write(kRecordSettings, values))
        return false;
    m_values.insert(values);
    return true;
}

std::list<std::string> Preferences::recordMountPoints() const
{
    return splitPaths(value(kMountPoints, {}));
}

bool Preferences::isUnmounted(const QString& disk) const
{
    const QString folder = withSlash(disk);
    for (const std::string& mountPoint : recordMountPoints()) {
        if (withSlash(QFile::decodeName(mountPoint.c_str())) == folder)
            return !isMountPoint(mountPoint);
    }
    return false;
}

bool Preferences::storeWaiting()
{
    const std::lock_guard lock(m_mutex);
    return m_waiting.retry();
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
    const bool stored = write(values, Database::Lock::WaitFor) == Database::Outcome::Done;
    if (stored)
        m_values.insert(values);
    return stored;
}

Database::Outcome Preferences::write(const QVariantMap& values, Database::Lock lock) const
{
    std::vector<QVariantList> rows;
    for (auto entry = values.keyValueBegin(); entry != values.keyValueEnd(); ++entry)
        rows.push_back({entry->first, entry->second});
    return m_database.writeAll("REPLACE INTO settings VALUES (?, ?)", rows, lock);
}

} // namespace halden
