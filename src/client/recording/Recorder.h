#pragma once

#include "base/TaskQueue.h"
#include "recording/Disks.h"
#include "recording/WindowPlans.h"

#include <atomic>

namespace halden {

class Dispatcher;
class Preview;
class Previews;
class Recording;
struct Store;

// Records the live windows whose plans ask for it. All disk work is on one thread, which sleeps while no window with
// a plan shows video. Results are ClientResult codes.
class Recorder {
public:
    Recorder(Store& store, Previews& previews, Dispatcher& messages);
    ~Recorder();

    int setSettings(const RecordSettings& settings);
    CronvidUnit plan(int window) const;
    int setPlan(const CronvidUnit& plan);
    int disableAllPlans();

    // Also true in the moment between a start and the first bytes on the disk.
    bool isRecording(int window) const;

    // To be called when a preview has opened or closed. Does not block.
    void reviewSoon();

private:
    struct Track {
        std::shared_ptr<Preview> preview;
        std::unique_ptr<Recording> recording;
        bool isReported = false;
    };
    using Tracks = std::map<int, Track>;

    // Of the queue.
    std::vector<QString> writtenFiles() const;
    void tryAgainAndReview(std::optional<int> askingWindow);
    void review();
    void tickLater();
    void start(int window, std::shared_ptr<Preview> preview, const CronvidUnit& plan);
    // False when the recording cannot go on.
    bool write(int window, Track& track, bool goesOn = true);
    bool moveOn();
    void recordOn(const QString& disk);
    bool mayLeaveDisk();
    Tracks::iterator stop(Tracks::iterator track);
    Tracks::iterator drop(Tracks::iterator track);
    void reportTrouble(const Disks::Choice& choice);
    void reportBacklog();
    void reportStatus(int window, const Preview& preview, bool isRecording);

    Store& m_store;
    Previews& m_previews;
    Dispatcher& m_messages;
    std::atomic<bool> m_canRecord{true};
    std::atomic<bool> m_isReviewPosted{false};

    // Of the queue.
    Disks m_disks;
    QString m_disk;
    std::chrono::minutes m_fileLength{};
    Tracks m_tracks;
    Disks::Trouble m_reportedTrouble = Disks::Trouble::None;
    RecordingIndex::Backlog m_reportedBacklog = RecordingIndex::Backlog::None;
    bool m_isTickPosted = false;

    WindowPlans m_plans;

    TaskQueue m_queue{"halden-recorder"};
};

} // namespace halden
