#pragma once

#include "windows/Player.h"

namespace halden {

class Windows;

// What a window shows: live video or a recording. It is closed at once, but its threads are stopped in the background.
class Showing : public std::enable_shared_from_this<Showing> {
public:
    enum class Reason { Stopped, DeviceLost, Ended };

    Showing(Windows& windows, int window, long deviceId, int channel);
    virtual ~Showing();

    int window() const { return m_window; }
    long deviceId() const { return m_deviceId; }
    int channel() const { return m_channel; }

    tagHalden_ColorInfo colour() const;
    void setColour(const tagHalden_ColorInfo& colour);
    bool isSounding() const { return m_sounding; }
    QSize pictureSize() const { return m_screen.size(); }
    // Waits for the decoder.
    QByteArray bitmap() const;

protected:
    // These run under the lock of Windows, and must not block.
    virtual Status start() = 0;
    virtual void onClosed(Reason reason) = 0;
    // Afterwards no thread of the showing runs, and whichever thread lets go of it last may destroy it.
    virtual void stopThreads() = 0;

    // For a new player: pictures go to the window, and sound to the speaker.
    Player::Outputs outputs();
    // The player takes over the window's colour and sound. The one that it replaces stops here.
    void setPlayer(std::shared_ptr<Player> player);
    std::shared_ptr<Player> player() const;

    bool isRendering() const { return m_screen.isRendering(); }
    void blank() { m_screen.blank(m_ticket); }

    Windows& m_windows;

private:
    friend class Windows;

    virtual Sound::Voice voice() const = 0;
    void setSounding(bool on);

    const int m_window;
    const long m_deviceId;
    const int m_channel;
    Screen& m_screen;
    Screen::Ticket m_ticket = 0;
    std::atomic<bool> m_sounding{false};

    mutable std::mutex m_playerMutex;
    std::shared_ptr<Player> m_player;
    tagHalden_ColorInfo m_colour;
};

} // namespace halden
