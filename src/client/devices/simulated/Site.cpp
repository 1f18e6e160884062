/*
 * Runs the simulated site: one thread ticks the devices, saves their state through the folder and
 * reloads the site file when it changes. The constructor loads the file before the thread starts,
 * and the destructor stops and joins the thread before the members go.
 */
#include "Site.h"

#include <QDebug>
#include <QFileInfo>

namespace halden::sim {

namespace {
constexpr std::chrono::milliseconds kTick{100};
}

Site::Site(QString file, const QString& stateFolder)
    : m_file(std::move(file))
    , m_folder(stateFolder)
    , m_lan(m_folder)
{
    if (m_file.isEmpty())
        return;
    load();
    m_thread = std::thread(&Site::run, this);
}

Site::~Site()
{
    m_stop.raise();
    if (m_thread.joinable())
        m_thread.join();
}

Site::Stamp Site::stamp() const
{
    const QFileInfo info(m_file);
    return {info.lastModified(), info.size()};
}

void Site::load()
{
    // Taken before reading, so a change made during the reading shows as a new stamp.
    m_loaded = stamp();
    if (!m_loaded.first.isValid())
        qWarning() << "There is no site file" << m_file;
    std::vector<Profile> profiles = readSiteFile(m_file);
    withLan([&](Lan& lan) { lan.update(std::move(profiles)); });
}

void Site::run()
{
    Stamp previous = m_loaded;
    while (m_stop.sleepFor(kTick)) {
        // A file that is still being written would seem to have lost devices: wait until it rests.
        const Stamp current = stamp();
        if (current != m_loaded && current == previous)
            load();
        previous = current;
        withLan([](Lan& lan) { lan.tick(); });
        m_folder.flush();
    }
}

} // namespace halden::sim
