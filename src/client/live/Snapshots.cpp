/*
 * Takes still pictures of windows and channels and writes them as BMP files from two task queues.
 * A window's picture comes from what it is showing, a channel's from a main stream opened just
 * long enough to decode one picture. Both end in writeFile, and report posts the outcome when the
 * caller gave no path. The queues are the last members of the class and so are destroyed first,
 * before the scratch folder and the mutex that their tasks use.
 */
#include "live/Snapshots.h"

#include "base/Dispatcher.h"
#include "base/FileNames.h"
#include "connection/Connections.h"
#include "store/Store.h"
#include "windows/Windows.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

namespace halden {

namespace {

constexpr std::size_t kMaxWaiting = std::size_t{2} * kWindowCount;
constexpr int kScratchFilesKept = 4;
constexpr int kNoWindow = -1;
constexpr std::chrono::seconds kFirstPictureWait{10};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // An empty picture or path counts as a failure, so callers can pass on what they got without
    // checking it.
    if (bytes.isEmpty() || path.isEmpty() || !QFileInfo(path).dir().mkpath("."))
        return false;
    // Written beside the target and moved over it on commit, so a failed write leaves an earlier
    // file as it was.
    QSaveFile file(path);
    return file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

// Decodes a stream up to its first picture.
class FirstPicture final : private FrameSink {
public:
    QByteArray bitmapOf(Device& device, int channel)
    {
        {
            // The stream must be gone before m_player is read below, because its thread sets that
            // pointer.
            const auto stream = device.openLive(channel, StreamKind::Main, *this);
            if (!stream)
                return {};
            // The outcome of the wait is not needed: after a timeout or an early end, the bitmap
            // of the player, if there is one, decides.
            m_settled.get_future().wait_for(kFirstPictureWait);
        }
        return m_player ? m_player->bitmap() : QByteArray();
    }

private:
    void onFrame(const Frame& frame) override
    {
        if (!m_player && frame.kind == Frame::Kind::Key)
            m_player = Player::forLive(frame, Preferences::kLeastDelay, {[this](const PictureView&) { settle(); }});
        if (m_player)
            m_player->input(frame);
    }

    void onEnded(Error) override { settle(); }

    void settle()
    {
        // Pictures may keep coming and the end may follow them, but setting a promise twice
        // throws.
        std::call_once(m_once, [this] { m_settled.set_value(); });
    }

    std::once_flag m_once;
    std::promise<void> m_settled;
    // Declared last and so destroyed first, while the promise that its callback sets still exists.
    std::unique_ptr<Player> m_player;
};

} // namespace

Snapshots::Snapshots(Store& store, Windows& windows, Connections& connections, Dispatcher& messages)
    : m_store(store)
    , m_windows(windows)
    , m_connections(connections)
    , m_messages(messages)
{
}

int Snapshots::takeOfWindow(int window, const std::optional<QString>& path)
{
    const std::shared_ptr<Showing> showing = m_windows.find(window);
    // Both refusals are reported alike; only the returned code tells an empty window from a queue
    // that is too full.
    if (!showing || m_ofWindows.waitingCount() > kMaxWaiting) {
        if (!path)
            report(0, 0, window, std::nullopt);
        return showing ? ClientResult::Timeout : ClientResult::NothingPlaying;
    }
    // The task holds the showing, so the window may close meanwhile. The picture is fetched when
    // the task runs, not at the time of the call.
    m_ofWindows.post([this, showing, path] {
        const QString file = path ? *path : nameInFolder(*showing);
        const bool written = writeFile(file, showing->bitmap());
        if (!path)
            report(showing->deviceId(), showing->channel(), showing->window(),
                   written ? file : std::optional<QString>());
    });
    return ClientResult::Success;
}

Status Snapshots::takeOfChannel(long deviceId, int channel, const std::optional<QString>& path)
{
    const auto session = m_connections.session(deviceId);
    if (!session) {
        if (!path)
            report(deviceId, channel, kNoWindow, std::nullopt);
        return session.status();
    }
    // On a queue of its own, as waiting up to ten seconds for a picture would hold up the
    // snapshots of windows.
    m_ofChannels.post([this, session = *session, channel, path] {
        const QString file = path ? *path : nextScratchName();
        const bool written = writeFile(file, FirstPicture().bitmapOf(session->device(), channel));
        if (!path)
            report(session->deviceId(), channel, kNoWindow, written ? file : std::optional<QString>());
    });
    return {};
}

QString Snapshots::nameInFolder(const Showing& showing) const
{
    const QString stem = m_store.preferences.folder(Preferences::Folder::Snapshots) + '/'
                         + channelFileName(m_store.devices.find(showing.deviceId()), showing.channel()) + '_'
                         + QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz");
    return unusedPath(stem, ".bmp");
}

// Each has a new name, as the pages' pictures are cached by their path.
QString Snapshots::nextScratchName()
{
    // Tasks for several channels may ask for a name at the same time.
    const std::lock_guard lock(m_mutex);
    // Created at first use, and tried again if an earlier attempt failed. The empty name returned
    // after a failure makes writeFile refuse.
    if (!m_scratch || !m_scratch->isValid())
        m_scratch.emplace();
    if (!m_scratch->isValid())
        return {};
    const auto nameOf = [&scratch = *m_scratch](int number) {
        return scratch.filePath(QString::number(number) + ".bmp");
    };
    // With the count at 4, 0.bmp is removed and 4.bmp handed out, which leaves 1 to 4. The first
    // few calls name a negative number and find nothing to remove.
    QFile::remove(nameOf(m_scratchCount - kScratchFilesKept));
    return nameOf(m_scratchCount++);
}

void Snapshots::report(long deviceId, int channel, int window, const std::optional<QString>& file)
{
    m_messages.post(PLAY_CAPTURE,
                    {deviceId, channel, window, file ? MessageData::text(file->toStdString()) : MessageData()});
}

} // namespace halden
