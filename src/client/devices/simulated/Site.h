// The simulated devices of one site file, kept in step with that file. One thread and one lock serve them all.
#pragma once

#include "Lan.h"
#include "StateFolder.h"
#include "devices/common/StopSignal.h"

#include <QDateTime>

#include <thread>

namespace halden::sim {

class Site {
public:
    // Without a file there are no devices, and no thread.
    Site(QString file, const QString& stateFolder);
    ~Site();

    // The only way to the devices. Work done here holds up all of them, so it is kept short.
    template <typename Work>
    auto withLan(const Work& work)
    {
        const std::lock_guard lock(m_mutex);
        return work(m_lan);
    }

private:
    using Stamp = std::pair<QDateTime, qint64>;

    Stamp stamp() const;
    void load();
    void run();

    const QString m_file;
    Stamp m_loaded;
    StateFolder m_folder;
    StopSignal m_stop;

    std::mutex m_mutex;
    Lan m_lan;

    std::thread m_thread;
};

} // namespace halden::sim
