#include "store/Store.h"

#include "base/Files.h"

#include <QDebug>
#include <QDir>
#include <QTemporaryFile>

namespace halden {

namespace {

// As much as the database needs to open: its shared memory and the first pages of its journal.
constexpr qint64 kRoomToOpen = 64 * 1024;

QString dataFolderIn(const QString& homeFolder)
{
    return homeFolder + "/data";
}

// Why the folder takes no file as large as opening the store writes, as when it is full; none where it does. The files'
// own lines say only what SQLite or the system said of them.
std::optional<QString> whyNothingFitsIn(const QString& folder)
{
    QTemporaryFile probe(folder + "/.room-XXXXXX");
    if (!probe.open())
        return probe.errorString();
    return writeAll(probe.handle(), QByteArray(kRoomToOpen, '\0'));
}

} // namespace

std::unique_ptr<Store> Store::open(const QString& homeFolder)
{
    const QString folder = dataFolderIn(homeFolder);
    QDir().mkpath(folder);
    auto secrets = std::make_unique<SecretBox>(folder + "/client.key");
    auto database = std::make_unique<Database>(folder + "/client.db");
    if (!secrets->isUsable() || !database->isOpen()) {
        if (const std::optional<QString> trouble = whyNothingFitsIn(folder))
            qCritical().noquote() << QString("the data folder %1 cannot be written (%2) - the client library cannot"
                                             " start until it can")
                                         .arg(folder, *trouble);
        return nullptr;
    }
    return std::make_unique<Store>(homeFolder, std::move(database), std::move(secrets));
}

Store::Store(const QString& homeFolder, std::unique_ptr<Database> openDatabase,
             std::unique_ptr<SecretBox> usableSecrets)
    : dataFolder(dataFolderIn(homeFolder))
    , database(std::move(openDatabase))
    , secrets(std::move(usableSecrets))
    , preferences(*database, homeFolder)
{
}

} // namespace halden
