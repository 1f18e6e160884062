#include "playback/Playback.h"

#include "base/Dispatcher.h"
#include "base/Notices.h"
#include "connection/Connections.h"
#include "windows/Windows.h"

namespace halden {

namespace {

constexpr int kMaxSpeedSteps = 3;
constexpr std::chrono::milliseconds kAdvanceInterval{200};
// A paused player repeats its picture for ever. Only so many pass after a command: enough to include its effect.
constexpr int kStillsPerCommand = 25;

enum PlaybackState { Running = 0, Stopped = 1 };

} // namespace

Playback::Playback(Windows& windows, Connections& connections, int window, Programme programme, std::time_t start,
                   PositionReport report)
    : Showing(windows, window, programme.items().front().record.deviceId, programme.items().front().record.channel)
    , m_connections(connections)
    , m_programme(std::move(programme))
    , m_start(start)
    , m_report(std::move(report))
{
}

Status Playback::start()
{
    command([this] { goTo(m_programme.placeOfTime(m_start)); });
    return {};
}

void Playback::announce()
{
    const std::lock_guard lock(m_mutex);
    if (!m_isClosed && !std::exchange(m_isAnnounced, true)) {
        m_windows.messages.post(PLAY_PLAYBACK_OPEN_RESULT, {deviceId(), channel(), window()});
        m_windows.messages.post(PLAY_PLAYBACK_STOPPED,
                                {deviceId(), channel(), Running, {}, MessageData::number(window()), isFromDevice()});
    }
}

void Playback::onClosed(Reason reason)
{
    const std::lock_guard lock(m_mutex);
    m_isClosed = true;
    Dispatcher& messages = m_windows.messages;
    if (reason == Reason::Ended) {
        messages.postCall([report = m_report] { report(kPlaybackEnded, 0); });
        if (m_speedSteps != 0)
            messages.post(PLAY_PLAYBACK_SPEED, {deviceId(), channel(), kNormalSpeed});
    }
    messages.post(PLAY_PLAYBACK_CLOSE_RESULT, {deviceId(), channel(), window()});
    // The program logs the end of a playback by its last position, and a stop by this.
    if (reason != Reason::Ended && m_isAnnounced)
        messages.post(PLAY_PLAYBACK_STOPPED,
                      {deviceId(), channel(), Stopped, {}, MessageData::number(window()), isFromDevice()});
}

void Playback::stopThreads()
{
    m_queue.finish();
    m_footage.reset();
}

void Playback::togglePause()
{
    m_stillsToShow = kStillsPerCommand;
    m_isPaused = !m_isPaused;
    m_speedSteps = 0; // the page shows normal speed after a pause and after a resume
    wake();
}

void Playback::stepForward()
{
    step(&Player::stepForward);
}

bool Playback::stepBack()
{
    if (!isFromDevice())
        step(&Player::stepBack);
    return !isFromDevice();
}

void Playback::step(bool (Player::*direction)())
{
    m_stillsToShow = kStillsPerCommand;
    m_isPaused = true;
    command([this, direction] {
        applyPause();
        if (m_isPlayerPaused)
            std::invoke(direction, *m_footage->player());
    });
}

int Playback::speed() const
{
    return (kNormalSpeed << kMaxSpeedSteps) >> (kMaxSpeedSteps - m_speedSteps);
}

bool Playback::changeSpeed(int step)
{
    if (std::abs(m_speedSteps + step) > kMaxSpeedSteps)
        return false;
    m_speedSteps += step;
    m_windows.messages.post(PLAY_PLAYBACK_SPEED, {deviceId(), channel(), speed()});
    wake();
    return true;
}

void Playback::seek(int position)
{
    m_stillsToShow = kStillsPerCommand;
    if (m_wantedPosition.exchange(position) >= 0)
        return;
    command([this] {
        const double share = static_cast<double>(m_wantedPosition.exchange(-1)) / kFullPosition;
        if (m_programme.items().front().isTimed()) {
            goTo(m_programme.placeOfShare(share));
        } else {
            m_footage->player()->seekRoughly(share);
            m_awaitsPicture = true;
        }
    });
}

void Playback::command(std::function<void()> work)
{
    m_queue.post([this, work = std::move(work)] {
        if (!m_isClosed)
            work();
        if (!m_isClosed)
            advance();
    });
}

// Leaves the playback with a footage, or closed.
void Playback::goTo(const Programme::Place& place)
{
    if (place.item >= m_programme.items().size())
        return finish(m_footage && !m_hasShownPicture ? Error::OpenFileFailed : Status());
    const bool isSameItem = m_footage && place.item == m_place.item;
    m_place = place;
    if (isSameItem && m_footage->seek(place.time)) {
        m_awaitsPicture = true;
        return;
    }

    setPlayer(nullptr);
    m_footage.reset();
    m_awaitsPicture = true;
    m_isPlayerPaused = false;
    auto footage = openFootage(m_programme.items()[place.item].record, place.time);
    if (!footage)
        return finish(footage.status());
    m_footage = std::move(*footage);
    announce();
    setPlayer(m_footage->player());
}

Result<std::unique_ptr<Footage>> Playback::openFootage(const tagHalden_RecordInfo& record, std::time_t from)
{
    Player::Outputs toWindow = outputs();
    toWindow.picture = [this, show = std::move(toWindow.picture)](const PictureView& picture) {
        // A pane that comes on show during a pause has missed the picture.
        if (const bool rendering = isRendering(); !m_wasRendering.exchange(rendering) && rendering)
            m_stillsToShow = kStillsPerCommand;
        const bool isStill = m_isPaused && !m_awaitsPicture;
        if (isStill && m_stillsToShow <= 0)
            return;
        m_stillsToShow -= isStill;
        m_hasShownPicture = true;
        show(picture);
        if (m_awaitsPicture.exchange(false) || isStill)
            wake();
    };
    if (!record.fromDevice)
        return Footage::openFile(record, from, std::move(toWindow), [this] { wake(); });
    const auto session = m_connections.session(record.deviceId);
    if (!session)
        return session.error();
    return Footage::openOnDevice(**session, record, from, std::move(toWindow));
}

void Playback::advance()
{
    const Result<Footage::Next> next = m_footage->advance(m_speedSteps);
    if (!next)
        return finish(next.status());
    if (*next == Footage::Next::Finish) {
        const std::size_t following = m_place.item + 1;
        const auto& items = m_programme.items();
        goTo({following, following < items.size() ? items[following].begin : 0});
        return wake();
    }

    applyPause();
    if (m_footage->hasStarted() && !m_isPlayerPaused)
        m_footage->player()->setSpeed(m_speedSteps);
    reportPosition();
    if (*next == Footage::Next::Hurry)
        wake();
    else if (!m_isPlayerPaused)
        advanceLater();
}

void Playback::advanceLater()
{
    if (std::exchange(m_isAdvancePosted, true))
        return;
    m_queue.postAfter(kAdvanceInterval, [this] {
        m_isAdvancePosted = false;
        if (!m_isClosed)
            advance();
    });
}

// After a jump a paused playback runs on until the new place is on show.
void Playback::applyPause()
{
    const bool pause = m_isPaused && !m_awaitsPicture;
    if (!m_footage->hasStarted() || pause == m_isPlayerPaused)
        return;
    m_isPlayerPaused = pause;
    if (pause)
        m_footage->player()->pause();
    else
        m_footage->player()->play(m_speedSteps);
}

void Playback::reportPosition()
{
    const Programme::Item& item = m_programme.items()[m_place.item];
    const bool isTimed = item.isTimed();
    // A file that carries no times of its own has none to tell before its first picture.
    if (!isTimed && m_place.time <= 0 && m_awaitsPicture)
        return;
    if (const std::time_t time = m_awaitsPicture ? 0 : m_footage->time(); time > 0)
        m_place.time = isTimed ? std::clamp(time, item.begin, item.end()) : time;
    const double share = isTimed ? m_programme.shareOf(m_place) : m_footage->player()->playedShare();
    const std::pair<long, long> position(std::lround(share * kFullPosition), m_place.time);

    const std::lock_guard lock(m_mutex);
    if (!m_isClosed && std::exchange(m_reported, position) != position && !m_windows.messages.isCongested())
        m_windows.messages.postCall([report = m_report, position] { report(position.first, position.second); });
}

void Playback::finish(Status status)
{
    if (m_windows.close(*this, Reason::Ended) && !status)
        m_windows.messages.postNotice(Notices::playbackFailed(status.error()));
}

} // namespace halden
