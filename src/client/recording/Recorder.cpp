#include "recording/Recorder.h"

#include "base/Dispatcher.h"
#include "base/Notices.h"
#include "live/Previews.h"
#include "recording/Recording.h"
#include "store/Store.h"

#include <QDateTime>
#include <QDebug>

namespace halden {

namespace {

// Also the most that is lost when the program is killed.
constexpr std::chrono::milliseconds kWriteInterval{500};

bool isDueNow(const CronvidUnit& plan)
{
    const QDateTime now = QDateTime::currentDateTime();
    const int second = now.time().msecsSinceStartOfDay() / 1000;
    return plan.enable && (plan.everyDay || plan.weekDays[now.date().dayOfWeek() - Qt::Monday])
           && plan.startSecond < plan.endSecond && second >= plan.startSecond && second <= plan.endSecond;
}

// The record button leaves the times at the whole day; a schedule narrows them.
int recordTypeOf(const CronvidUnit& plan)
{
    const bool isAlways = plan.everyDay && plan.startSecond == 0 && plan.endSecond >= kLastSecondOfDay;
    return isAlways ? ::RecordType::Manual : ::RecordType::Regular;
}

} // namespace

Recorder::Recorder(Store& store, Previews& previews, Dispatcher& messages)
    : m_store(store)
    , m_previews(previews)
    , m_messages(messages)
    , m_disks(store.recordings, store.preferences, [this] { return writtenFiles(); })
    , m_plans(store.windowPlans)
{
    m_queue.post([this] {
        m_store.recordings.recover(Disks::namesOf(m_store.preferences.recordSettings()));
        // So that what is held back again, or the data folder's id that could not be stored, is tried again.
        if (m_store.recordings.backlog() != RecordingIndex::Backlog::None || m_store.preferences.storeWaiting())
            tickLater();
    });
}

Recorder::~Recorder()
{
    m_queue.finish();
    while (!m_tracks.empty())
        stop(m_tracks.begin());
}

int Recorder::setSettings(const RecordSettings& settings)
{
    const auto isUnfit = [](const std::string& disk) {
        return disk.empty() || disk[0] != '/' || disk.size() + (disk.back() != '/') > Recording::kMaxDiskNameBytes;
    };
    if (settings.reserveMB < 0 || std::any_of(settings.disks.begin(), settings.disks.end(), isUnfit))
        return ClientResult::InvalidParam;
    if (!m_store.preferences.setRecordSettings(settings, Disks::mountPointsOf(settings)))
        return ClientResult::UnknownError;
    // Perhaps on other disks, or with other rights: what could not be deleted may be now. What an earlier run kept on
    // a disk that is chosen now is entered before anything is recorded there.
    m_queue.post([this] {
        m_store.recordings.takeKept(Disks::namesOf(m_store.preferences.recordSettings()));
        m_disks.tryAllAgain();
        review();
    });
    return ClientResult::Success;
}

CronvidUnit Recorder::plan(int window) const
{
    if (const std::optional<CronvidUnit> found = m_plans.find(window))
        return *found;
    CronvidUnit absent;
    absent.window = window;
    return absent;
}

int Recorder::setPlan(const CronvidUnit& plan)
{
    if (plan.window >= kLiveWindowCount)
        return ClientResult::InvalidParam;
    const int window = static_cast<int>(plan.window);
    // Held while the data folder is full, as the recordings are.
    if (!m_plans.set(window, plan.valid ? std::optional(plan) : std::nullopt))
        return ClientResult::UnknownError;
    tryAgainAndReview(plan.valid && plan.enable ? std::optional(window) : std::nullopt);
    return ClientResult::Success;
}

int Recorder::disableAllPlans()
{
    int result = ClientResult::Success;
    for (auto [window, plan] : m_plans.enabled()) {
        plan.enable = false;
        result = std::min(result, setPlan(plan));
    }
    return result;
}

std::vector<QString> Recorder::writtenFiles() const
{
    std::vector<QString> files;
    for (const auto& [window, track] : m_tracks)
        files.push_back(track.recording->writing());
    return files;
}

bool Recorder::isRecording(int window) const
{
    return m_canRecord && isDueNow(plan(window)) && m_previews.find(window)
           && !m_store.preferences.recordSettings().disks.empty();
}

void Recorder::reviewSoon()
{
    if (m_isReviewPosted.exchange(true))
        return;
    m_queue.post([this] {
        m_isReviewPosted = false;
        review();
    });
}

// The operator has acted, perhaps on the disks too, and is owed an answer even when it is the same as before. The
// recordings that could not be deleted stay passed over: a window's plan changes nothing for them.
void Recorder::tryAgainAndReview(std::optional<int> askingWindow)
{
    m_queue.post([this, askingWindow] {
        m_disks.tryDisksAgain();
        if (askingWindow) {
            m_reportedTrouble = Disks::Trouble::None;
            if (m_reportedBacklog == RecordingIndex::Backlog::Full)
                m_reportedBacklog = RecordingIndex::Backlog::Some;
        }
        review();
        // The pane's button went down with the click.
        if (askingWindow && !isRecording(*askingWindow)) {
            if (const std::shared_ptr<Preview> preview = m_previews.find(*askingWindow))
                reportStatus(*askingWindow, *preview, false);
        }
    });
}

void Recorder::review()
{
    const RecordSettings settings = m_store.preferences.recordSettings();
    // What an earlier run kept on a disk that has been mounted since, also where nothing is recorded there: playback
    // finds those recordings, and recycling may delete them.
    m_store.recordings.takeKept(Disks::namesOf(settings));
    m_store.recordings.enterHeldBack();
    const bool arePlansWaiting = m_plans.storeWaiting();
    const bool areSettingsWaiting = m_store.preferences.storeWaiting();
    // The rows that it held back, or took, are in the index now, where recycling reads them from.
    if (m_store.recordings.popRevealed())
        m_disks.countAgain();
    m_fileLength = std::chrono::minutes(settings.packetMinutes);

    std::map<int, std::shared_ptr<Preview>> due;
    for (const auto& [window, plan] : settings.disks.empty() ? std::map<int, CronvidUnit>() : m_plans.enabled()) {
        if (const std::shared_ptr<Preview> preview = m_previews.find(window); preview && preview->isOpen()) {
            tickLater();
            if (isDueNow(plan))
                due[window] = preview;
        }
    }

    const bool takesNewFiles = m_store.recordings.backlog() != RecordingIndex::Backlog::Full;
    if (!takesNewFiles)
        due.clear();
    Disks::Choice choice = due.empty() ? Disks::Choice() : m_disks.choose(settings, mayLeaveDisk());
    // The files that the recordings write are never deleted. Finished, they are recordings like the others, which may
    // make the room in their turn: the recordings stop for it no longer than it takes to delete what makes it. So too
    // where a disk that cannot be written has room, which is the trouble told only once they could not make it.
    if (choice.trouble != Disks::Trouble::None && settings.overwrite && !m_tracks.empty()) {
        while (!m_tracks.empty())
            stop(m_tracks.begin());
        choice = m_disks.choose(settings, true);
    }
    if (choice.trouble != Disks::Trouble::None)
        due.clear();
    m_canRecord = takesNewFiles && choice.trouble == Disks::Trouble::None;
    if (!choice.disk.isEmpty())
        recordOn(choice.disk);

    for (auto track = m_tracks.begin(); track != m_tracks.end();) {
        const auto wanted = due.find(track->first);
        track = wanted != due.end() && wanted->second == track->second.preview ? std::next(track) : stop(track);
    }
    for (auto& [window, preview] : due) {
        if (!m_tracks.count(window))
            start(window, std::move(preview), plan(window));
    }
    for (auto track = m_tracks.begin(); track != m_tracks.end();)
        track = write(track->first, track->second) ? std::next(track) : drop(track);
    reportTrouble(choice);
    reportBacklog();
    // Also while nothing is recorded, so that the index, the plans and the settings catch up.
    if (m_store.recordings.backlog() != RecordingIndex::Backlog::None || arePlansWaiting || areSettingsWaiting)
        tickLater();
}

void Recorder::tickLater()
{
    if (std::exchange(m_isTickPosted, true))
        return;
    m_queue.postAfter(kWriteInterval, [this] {
        m_isTickPosted = false;
        review();
    });
}

void Recorder::start(int window, std::shared_ptr<Preview> preview, const CronvidUnit& plan)
{
    RecordingIndex::Entry source;
    source.deviceId = preview->deviceId();
    source.channel = preview->channel();
    source.window = window;
    source.type = recordTypeOf(plan);
    auto recording = std::make_unique<Recording>(m_store.recordings, source);
    preview->setTap([&target = *recording](const Frame& frame) { target.collect(frame); });
    m_tracks[window] = {std::move(preview), std::move(recording)};
}

bool Recorder::write(int window, Track& track, bool goesOn)
{
    const QString writing = track.recording->writing();
    const Recording::Outcome outcome = track.recording->write(m_disk, m_fileLength);
    // The file that it finished on the way, or as a write failed for want of room, may be deleted now, also to make
    // the room that it goes on in.
    if (!writing.isEmpty() && track.recording->writing() != writing)
        m_disks.countAgain();
    switch (outcome) {
    case Recording::Outcome::Written:
        break;
    case Recording::Outcome::NoRoom:
        m_disks.writeFailed(track.recording->disk(), track.recording->failure());
        // With its next key frame, on the disk chosen now.
        if (!goesOn || !moveOn())
            return false;
        break;
    case Recording::Outcome::NotIndexed:
        if (m_store.recordings.backlog() == RecordingIndex::Backlog::Full)
            return false; // the index tells why
        [[fallthrough]];
    case Recording::Outcome::DiskFailed:
        m_disks.writeFailed(track.recording->disk(), outcome == Recording::Outcome::DiskFailed
                                                         ? track.recording->failure()
                                                         : Recording::Failure());
        if (!goesOn) {
            reportTrouble({{}, Disks::Trouble::Unusable, {track.recording->disk()}});
            return false;
        }
        if (!moveOn())
            return false;
        break;
    }
    if (track.recording->hasWritten() && !std::exchange(track.isReported, true)) {
        m_reportedTrouble = Disks::Trouble::None;
        reportStatus(window, *track.preview, true);
        m_messages.post(DEV_RECORD_STARTED,
                        {track.preview->deviceId(), track.preview->channel(), ClientResult::Success});
    }
    return true;
}

// A write has failed, for want of room or as the disk has gone: the recordings go on on a disk that can take them,
// unless there is none. Where recycling may delete the files still written, which may be what could make the room,
// the next review finishes them and counts them before it tells of a stop, whichever it would be.
bool Recorder::moveOn()
{
    const RecordSettings settings = m_store.preferences.recordSettings();
    const Disks::Choice choice = m_disks.choose(settings, true);
    if (choice.trouble == Disks::Trouble::None) {
        recordOn(choice.disk);
        return true;
    }
    m_canRecord = false;
    if (settings.overwrite)
        reviewSoon();
    else
        reportTrouble(choice);
    return false;
}

// The files begun from now on go there. A move is no stop, and is not told as one; recording that begins again after a
// stop does not move.
void Recorder::recordOn(const QString& disk)
{
    if (const QString before = std::exchange(m_disk, disk); !before.isEmpty() && before != disk && !m_tracks.empty())
        qWarning().noquote() << "recording moves from" << before << "to" << disk;
}

// Where nothing is written, or a file ends by its length now, recording may leave the disk being written without
// cutting files short: the others follow from their next key frame.
bool Recorder::mayLeaveDisk()
{
    return std::all_of(m_tracks.begin(), m_tracks.end(),
                       [](const auto& track) { return track.second.recording->writing().isEmpty(); })
           || std::any_of(m_tracks.begin(), m_tracks.end(),
                          [&](auto& track) { return track.second.recording->endsFileByLength(m_fileLength); });
}

Recorder::Tracks::iterator Recorder::stop(Tracks::iterator track)
{
    track->second.preview->setTap(nullptr);
    write(track->first, track->second, false);
    return drop(track);
}

Recorder::Tracks::iterator Recorder::drop(Tracks::iterator track)
{
    Preview& preview = *track->second.preview;
    preview.setTap(nullptr);
    track->second.recording.reset(); // the file is finished before anybody hears of it
    m_disks.countAgain();
    reportStatus(track->first, preview, false);
    if (track->second.isReported)
        m_messages.post(DEV_RECORD_STOPPED, {preview.deviceId(), preview.channel(), ClientResult::Success});
    return m_tracks.erase(track);
}

// Once, until something has been recorded again, in the log too.
void Recorder::reportTrouble(const Disks::Choice& choice)
{
    if (choice.trouble == Disks::Trouble::None
        || std::exchange(m_reportedTrouble, choice.trouble) != Disks::Trouble::None)
        return;
    const QString disks = choice.troubled.join(", ");
    switch (choice.trouble) {
    case Disks::Trouble::None:
        break;
    case Disks::Trouble::Full:
        qWarning().noquote() << "recording stopped - no room beyond the reserve on" << disks;
        m_messages.postNotice(Notices::recordingStopped(Notices::Stop::DiskFull));
        break;
    case Disks::Trouble::Unusable:
        qWarning().noquote() << "recording stopped -" << disks << "missing or cannot be written";
        m_messages.postNotice(Notices::recordingStopped(Notices::Stop::DiskUnusable));
        break;
    }
}

// Once as the index begins to hold back, and again when recording stops for it.
void Recorder::reportBacklog()
{
    const RecordingIndex::Backlog backlog = m_store.recordings.backlog();
    const RecordingIndex::Backlog reported = std::exchange(m_reportedBacklog, backlog);
    if (backlog == RecordingIndex::Backlog::Some && reported == RecordingIndex::Backlog::None)
        m_messages.postNotice(Notices::indexHeldBack());
    else if (backlog == RecordingIndex::Backlog::Full && reported != RecordingIndex::Backlog::Full)
        m_messages.postNotice(Notices::recordingStopped(Notices::Stop::IndexFull));
}

void Recorder::reportStatus(int window, const Preview& preview, bool isRecording)
{
    m_messages.post(PLAY_RECORD_STATUS,
                    {preview.deviceId(), preview.channel(), window, MessageData::number(isRecording)});
}

} // namespace halden
