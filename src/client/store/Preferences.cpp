#include "store/Preferences.h"

#include "base/Files.h"

#include <QDebug>
#include <QDir>
#include <QUuid>

#include <algorithm>

namespace halden {

namespace {

constexpr char kFluency[] = "live/fluency";
constexpr char kReserve[] = "recording/reserveMB";
constexpr char kFileLength[] = "recording/packetMinutes";
constexpr char kOverwrite[] = "recording/overwrite";
constexpr char kDisks[] = "recording/disks";
constexpr char kMountPoints[] = "recording/mountPoints";
constexpr char kDataFolderId[] = "dataFolder/id";
constexpr char kDataFolderPath[] = "dataFolder/path"; // where its id was last found, to tell a copy of the folder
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

// The recording settings and the data folder's id do not wait for another program's lock, as the windows' plans do
// not: Apply is answered at once, and the start is not held up.
Preferences::Preferences(Database& database, QString homeFolder)
    : m_database(database)
    , m_homeFolder(std::move(homeFolder))
    , m_waiting(
          "recording settings",
          [this](const QString&, const QVariantMap& values) { return write(values, Database::Lock::DoNotWaitFor); })
    , m_dataFolderWaiting("data folder's id", [this](const QString&, const QVariantMap& values) {
        const Database::Outcome outcome = write(values, Database::Lock::DoNotWaitFor);
        m_isDataFolderIdStored =
            m_isDataFolderIdStored || (outcome == Database::Outcome::Done && values.contains(kDataFolderId));
        return outcome;
    })
{
    for (const Database::Row& row : m_database.select("SELECT name, value FROM settings"))
        m_values[row[0].toString()] = row[1];
    m_fluency = value(kFluency, kDefaultFluency).toInt();
    m_dataFolderId = makeDataFolderId();
}

Preferences::~Preferences()
{
    const std::lock_guard lock(m_mutex);
    m_waiting.retryNow();
    if (!m_waiting.waiting().empty())
        qWarning() << "the recording settings could not be stored - the next start follows them as they were stored"
                      " before";
    m_dataFolderWaiting.retryNow();
    if (!m_isDataFolderIdStored)
        qWarning() << "the data folder's id could not be stored - the next start makes another";
}

// The folder where the id was last found still holds the file of that data folder, not this one reached by another
// name: this folder is a copy of it. One that was moved leaves nothing there. A folder of an earlier version has none
// until this start. The id holds at once, and waits to be stored where the data folder cannot be written now.
QString Preferences::makeDataFolderId()
{
    const QString dataFolder = QFileInfo(m_database.path()).absolutePath();
    QString id = value(kDataFolderId, {}).toString();
    const QString lastFolder = value(kDataFolderPath, {}).toString();
    if (!id.isEmpty() && lastFolder == dataFolder)
        return id;
    const QString lastFile = lastFolder + '/' + QFileInfo(m_database.path()).fileName();
    const std::optional<FileIdentity> last = identityOf(lastFile);
    const bool isCopy = last && last != identityOf(m_database.path());
    QVariantMap values{{kDataFolderPath, dataFolder}}; // else found moved again at the next start
    if (id.isEmpty() || isCopy) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        values.insert(kDataFolderId, id);
        m_isDataFolderIdStored = false;
    }
    const std::lock_guard lock(m_mutex);
    if (m_dataFolderWaiting.write(kDataFolderId, values))
        m_values.insert(values);
    return id;
}

bool Preferences::isDataFolderIdStored() const
{
    const std::lock_guard lock(m_mutex);
    return m_isDataFolderIdStored;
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

bool Preferences::wasMountPoint(const QString& disk) const
{
    const std::list<std::string> mountPoints = recordMountPoints();
    return std::any_of(mountPoints.begin(), mountPoints.end(),
                       [folder = withSlash(disk)](const std::string& mountPoint) {
                           return withSlash(QFile::decodeName(mountPoint.c_str())) == folder;
                       });
}

bool Preferences::isUnmounted(const QString& disk) const
{
    return wasMountPoint(disk) && !isMountPoint(QFile::encodeName(disk).toStdString());
}

bool Preferences::storeWaiting()
{
    const std::lock_guard lock(m_mutex);
    const bool areSettingsWaiting = m_waiting.retry();
    return m_dataFolderWaiting.retry() || areSettingsWaiting;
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
