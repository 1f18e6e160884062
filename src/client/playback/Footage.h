#pragma once

#include "playback/Programme.h"
#include "windows/Player.h"

namespace halden {

class Session;

// One recording with the player that plays it. For one thread, which keeps it going by calling advance().
class Footage {
public:
    // What to do after a call of advance().
    enum class Next {
        Wait,   // until the next report is due, or the footage wakes its owner
        Hurry,  // call again at once
        Finish, // all has been shown
    };
    using Wake = std::function<void()>; // called on the player's threads

    static Result<std::unique_ptr<Footage>> openFile(const tagHalden_RecordInfo& record, std::time_t from,
                                                     Player::Outputs outputs, const Wake& wake);
    static Result<std::unique_ptr<Footage>> openOnDevice(Session& session, const tagHalden_RecordInfo& record,
                                                         std::time_t from, Player::Outputs outputs);

    virtual ~Footage() = default;

    const std::shared_ptr<Player>& player() const { return m_player; }

    // The player of a file is started by the footage, once it can begin at the right place.
    virtual bool hasStarted() const { return true; }
    virtual Result<Next> advance(int speedSteps) = 0;
    // False when the footage has to be opened anew for it.
    virtual bool seek(std::time_t) { return false; }
    // Of the picture on show, on the scale of the recording's start and end; 0 when unknown.
    virtual std::time_t time() const { return m_player->pictureTime(); }

protected:
    std::shared_ptr<Player> m_player;
};

} // namespace halden
