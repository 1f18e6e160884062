#pragma once

#include "base/TaskQueue.h"
#include "devices/Result.h"

#include <QTemporaryDir>

namespace halden {

class Connections;
class Dispatcher;
class Showing;
class Windows;
struct Store;

// Writes still pictures as BMP files, in the background. Given a path it does so silently; without one it names the
// file and answers with PLAY_CAPTURE.
class Snapshots {
public:
    Snapshots(Store& store, Windows& windows, Connections& connections, Dispatcher& messages);

    // Returns a ClientResult.
    int takeOfWindow(int window, const std::optional<QString>& path);
    // Opens a stream of its own. A file named here lasts until a few more have been taken.
    Status takeOfChannel(long deviceId, int channel, const std::optional<QString>& path);

private:
    QString nameInFolder(const Showing& showing) const;
    QString nextScratchName();
    void report(long deviceId, int channel, int window, const std::optional<QString>& file);

    Store& m_store;
    Windows& m_windows;
    Connections& m_connections;
    Dispatcher& m_messages;

    std::mutex m_mutex;
    std::optional<QTemporaryDir> m_scratch;
    int m_scratchCount = 0;

    TaskQueue m_ofWindows{"halden-snapshot"};
    TaskQueue m_ofChannels{"halden-still", 4};
};

} // namespace halden
