/*
 * Saves a user's databases, settings and map pictures into an existing folder. Plain files are
 * read whole and then replaced at the target, while the log database goes through an SQLite
 * snapshot. Failures are collected rather than ending the run, and the result is true only if
 * everything was saved.
 */
#include "UserDataBackup.h"

#include "ReplaceFile.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr char kLogFile[] = "logs.db";
constexpr char kMapFolder[] = "maps";

bool copyFile(const QString& source, const QString& target)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contents = file.readAll();
    // readAll() may return part of a file after an error, so the target is replaced only once the
    // error state is known.
    return file.error() == QFile::NoError && replaceFile(target, contents);
}

bool writeSnapshot(QSqlDatabase database, const QString& source, const QString& target)
{
    database.setDatabaseName(source);
    database.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!database.open())
        return false;
    QSqlQuery query(database);
    query.prepare("vacuum into ?");
    query.addBindValue(target);
    return query.exec();
}

// The log is open and being written, and its newest records are not in its main file yet.
bool copyDatabase(const QString& source, const QString& target)
{
    const QTemporaryDir workshop(QFileInfo(target).absolutePath() + "/.backup-XXXXXX");
    if (!workshop.isValid())
        return false;
    // The draft lies beside the target, so the rename stays within one file system. Its path
    // doubles as a unique connection name.
    const QString draft = workshop.filePath(kLogFile);
    const bool written = writeSnapshot(QSqlDatabase::addDatabase("QSQLITE", draft), source, draft);
    // The handle and query ended with writeSnapshot(), so the connection is no longer in use here.
    QSqlDatabase::removeDatabase(draft);
    return written && std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(target).constData()) == 0;
}

// One file that fails does not keep the others from being saved.
bool copyFiles(const QDir& source, const QDir& target, const QStringList& patterns)
{
    bool complete = true;
    for (const QString& name : source.entryList(patterns, QDir::Files | QDir::NoSymLinks)) {
        const auto copy = name == kLogFile ? copyDatabase : copyFile;
        // The copy stands first, because && would skip it after an earlier failure.
        complete = copy(source.filePath(name), target.filePath(name)) && complete;
    }
    return complete;
}

} // namespace

bool backUpUserData(const QString& userFolder, const QString& targetFolder)
{
    const QDir source(userFolder);
    const QDir target(targetFolder);
    // canonicalPath() is empty for a missing folder, so existence is tested first.
    if (!source.exists() || !target.exists() || source.canonicalPath() == target.canonicalPath())
        return false;

    const bool hasData = copyFiles(source, target, {"*.db", "*.ini", "*.xml"});
    const bool hasMaps =
        target.mkpath(kMapFolder)
        && copyFiles(source.filePath(kMapFolder), target.filePath(kMapFolder), {"*.jpg", "*.png", "*.bmp", "*.xpm"});
    return hasData && hasMaps;
}
