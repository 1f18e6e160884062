// Where snapshots and downloads go.
#include "api/Entry.h"
#include "base/Text.h"

#include <QDir>

using namespace halden;

namespace {

constexpr std::size_t kMaxFolderBytes = 511; // what the callers' buffers take

int setFolder(Preferences::Folder folder, const char* path)
{
    const std::string text = argumentText(path);
    if (!QDir::isAbsolutePath(toQt(text)) || text.size() > kMaxFolderBytes)
        return ClientResult::InvalidParam;
    return withClient(
        [&](Client& client) { return storeResult(client.store->preferences.setFolder(folder, toQt(text))); });
}

int getFolder(Preferences::Folder folder, char* path, int size)
{
    if (!path || size <= 0)
        return ClientResult::InvalidParam;
    return withClient([&](Client& client) {
        const QString found = client.store->preferences.folder(folder);
        if (setField(path, size, found.toStdString()))
            return ClientResult::Success;
        path[0] = '\0'; // a part of a path would name another folder
        return ClientResult::InvalidParam;
    });
}

} // namespace

int Halden_Client_SetCapturePath(const char* folder)
{
    return setFolder(Preferences::Folder::Snapshots, folder);
}

int Halden_Client_GetCapturePath(char* folder, int size)
{
    return getFolder(Preferences::Folder::Snapshots, folder, size);
}

int Halden_Client_SetDownloadPath(const char* folder)
{
    return setFolder(Preferences::Folder::Downloads, folder);
}

int Halden_Client_GetDownloadPath(char* folder, int size)
{
    return getFolder(Preferences::Folder::Downloads, folder, size);
}
