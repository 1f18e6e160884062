#include "store/Store.h"

#include <QDir>

namespace halden {

namespace {

QString dataFolderIn(const QString& homeFolder)
{
    return homeFolder + "/data";
}

} // namespace

std::unique_ptr<Store> Store::open(const QString& homeFolder)
{
    const QString folder = dataFolderIn(homeFolder);
    QDir().mkpath(folder);
    auto secrets = std::make_unique<SecretBox>(folder + "/client.key");
    auto database = std::make_unique<Database>(folder + "/client.db");
    if (!secrets->isUsable() || !database->isOpen())
        return nullptr;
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
