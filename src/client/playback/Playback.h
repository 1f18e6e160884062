#pragma once

#include "base/TaskQueue.h"
#include "playback/Footage.h"
#include "windows/Showing.h"

namespace halden {

class Connections;

// Plays a list of recordings, from the local disk or from a device, in one window. Commands return at once and are
// carried out on the playback's own thread.
class Playback final : public Showing {
public:
    using PositionReport = std::function<void(long position, long time)>;
    static constexpr int kNormalSpeed = 1024;
    static constexpr int kFullPosition = 1000;

    // The programme must not be empty.
    Playback(Windows& windows, Connections& connections, int window, Programme programme, std::time_t start,
             PositionReport report);

    bool isPaused() const { return m_isPaused; }
    void togglePause();
    // Both leave it paused. Only a local file can go back.
    void stepForward();
    bool stepBack();

    int speed() const;
    // Doubles (+1) or halves (-1) the speed; false at eightfold and at an eighth.
    bool changeSpeed(int step);
    void seek(int position);

private:
    Status start() override;
    void onClosed(Reason reason) override;
    void stopThreads() override;
    Sound::Voice voice() const override { return Sound::Voice::Recorded; }

    bool isFromDevice() const { return m_programme.items().front().record.fromDevice != 0; }
    // Queues work that is skipped once the playback is closed, and after which the footage is advanced.
    void command(std::function<void()> work);
    void wake()
    {
        command([] {});
    }
    void step(bool (Player::*direction)());

    void goTo(const Programme::Place& place);
    Result<std::unique_ptr<Footage>> openFootage(const tagHalden_RecordInfo& record, std::time_t from);
    void advance();
    void advanceLater();
    void applyPause();
    void reportPosition();
    void announce();
    void finish(Status status);

    Connections& m_connections;
    const Programme m_programme;
    const std::time_t m_start;
    const PositionReport m_report;
    std::atomic<bool> m_isPaused{false};
    std::atomic<int> m_speedSteps{0};
    std::atomic<int> m_wantedPosition{-1};   // of the latest seek, which overtakes those that wait
    std::atomic<bool> m_awaitsPicture{true}; // since the last jump
    std::atomic<int> m_stillsToShow{0};
    std::atomic<bool> m_wasRendering{true}; // at the last picture
    std::atomic<bool> m_hasShownPicture{false};
    std::atomic<bool> m_isClosed{false};

    // Of the queue.
    std::unique_ptr<Footage> m_footage;
    Programme::Place m_place;
    bool m_isPlayerPaused = false;
    bool m_isAdvancePosted = false;
    std::pair<long, long> m_reported{-1, 0};

    std::mutex m_mutex;
    bool m_isAnnounced = false;

    TaskQueue m_queue{"halden-playback"};
};

} // namespace halden
